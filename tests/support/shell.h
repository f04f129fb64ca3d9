#pragma once

#include <chrono>
#include <string>

struct ShellResult {
    int status = 0;      ///< The exit status, or 128 and the signal that ended it.
    std::string output;  ///< Standard output and standard error together.
};

/// Runs a bash script in a fresh directory, for tests of whole programs. It finds the source tree in
/// $source and the executables in $build. It starts with no input and with every signal at its default,
/// whatever the test runner ignores, so a program under test hears a hang-up or an interrupt as a player's
/// would. A script still running after `bound` is ended with everything it started, and fails with a word.
ShellResult run_shell(const std::string& script, std::chrono::seconds bound = std::chrono::seconds(240));
