/*
 * Answers with two directories fixed by macros at compile time.
 */
#include "support/paths.h"

std::filesystem::path source_dir() { return GRITWHEEL_SOURCE_DIR; }
std::filesystem::path build_dir() { return GRITWHEEL_BUILD_DIR; }
