/*
 * Runs a bash script as a child process and gathers what it prints through one pipe. `run_shell`
 * prepares the environment, the directory and the pipe, `start_bash` spawns the child, and a loop
 * then polls and reads until end of file or the deadline. The child is reaped after that, so its
 * status joins output that is already complete.
 */
#include "support/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "playtest/scratch_directory.h"

extern char** environ;

namespace {

/// Starts bash on `script` in `directory`, its output into `output`, in a process group of its own.
pid_t start_bash(const std::string& script, const std::string& directory, int output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made here lose the close-on-exec flag that the pipe was opened with, so bash
    // keeps its two outputs but neither original end of the pipe.
    posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, output, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&files, directory.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    // An ignored signal stays ignored across an exec and a blocked one stays blocked, so the
    // dispositions and the mask both have to be reset.
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    // Zero makes the child's own pid the number of its new group, which the kill at the deadline
    // relies on.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::array<char*, 4> arguments{const_cast<char*>("bash"), const_cast<char*>("-c"),
                                   const_cast<char*>(script.c_str()), nullptr};
    pid_t child = -1;
    const int failure = posix_spawn(&child, "/bin/bash", &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw std::runtime_error("bash cannot be started");
    return child;
}

}  // namespace

ShellResult run_shell(const std::string& script, std::chrono::seconds bound) {
    using Clock = std::chrono::steady_clock;
    setenv("source", GRITWHEEL_SOURCE_DIR, 1);
    setenv("build", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
    const ScratchDirectory directory;
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the script's output");
    const pid_t child = start_bash(script, directory.path(), pipe[1]);
    // While this process held a writing end, the read below would never come to end of file.
    close(pipe[1]);

    // Until every program that the script started has let go of its output, as a pipe in the shell waits.
    ShellResult result;
    const Clock::time_point deadline = Clock::now() + bound;
    bool is_late = false;
    std::array<char, 4096> bytes{};
    for (pollfd reading{pipe[0], POLLIN, 0};;) {
        // Worked out afresh on each pass, so neither steady output nor an interrupted poll
        // stretches the bound.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            is_late = true;
            break;
        }
        const int ready = poll(&reading, 1, static_cast<int>(left.count()));
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        const ssize_t count = ready < 0 ? -1 : read(pipe[0], bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        result.output.append(bytes.data(), static_cast<std::size_t>(count));
    }
    close(pipe[0]);
    if (is_late) {
        // A negative number addresses the whole group, so background children go too.
        kill(-child, SIGKILL);
        result.output += "\n[the script was still running after " + std::to_string(bound.count()) +
                         " s, and was ended with all that it had started]\n";
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 7 gives 7, and an end by SIGKILL, which is 9, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
