#pragma once

#include <filesystem>

// Absolute, which `__FILE__` is not when a compiler cache rewrites it.
std::filesystem::path source_dir();
std::filesystem::path build_dir();
