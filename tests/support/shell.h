#pragma once

#include <string>

struct ShellResult {
    int status = 0;
    std::string output;  ///< Standard output and standard error together.
};

/// Runs a bash script in a fresh directory, for tests of whole programs. It finds the source tree in
/// $source and the executables in $build.
ShellResult run_shell(const std::string& script);
