#pragma once

/// Adds the game's scenes and templates to the engine and asks for the first scene. Throws a `DataError`
/// when the game's data is missing or malformed.
void load_content();
