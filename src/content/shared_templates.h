#pragma once

/// Adds the templates that every scene uses: the loading popup, the receipt, the reward pieces with their
/// "+N" text, and the development overlay.
void add_shared_templates();
