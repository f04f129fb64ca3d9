#include "support/shell.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

ShellResult run_shell(const std::string& script) {
    setenv("source", GRITWHEEL_SOURCE_DIR, 1);
    setenv("build", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
    setenv("script", script.c_str(), 1);
    FILE* pipe =
        popen(R"(dir=$(mktemp -d) && trap 'rm -rf "$dir"' EXIT && cd "$dir" && bash -c "$script" 2>&1)", "r");
    ShellResult result;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) result.output += static_cast<char>(c);
    const int status = pclose(pipe);
    result.status = WEXITSTATUS(status);
    return result;
}
