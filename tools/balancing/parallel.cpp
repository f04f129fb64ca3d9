/*
 * Plays jobs in forked processes, no more at a time than there are cores, and gathers their
 * results through memory shared with the parent. Children write to the shared mapping, and the
 * parent copies it out once they have all ended.
 */
#include "balancing/parallel.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

// _exit skips the exit handlers and static destructors inherited from the parent.
[[noreturn]] void finish_child(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(1);
    }
    _exit(0);
}

bool next_child_succeeds() {
    int status = 0;
    return wait(&status) > 0 && status == 0;
}

}  // namespace

void run_forked(std::size_t jobs, std::span<std::byte> results,
                const std::function<void(std::size_t job, void* result)>& run) {
    if (jobs == 0) return;
    void* shared = mmap(nullptr, results.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("There is no memory for the results");
    // Text still in a buffer would be copied into the children and could be printed again.
    std::fflush(nullptr);

    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    unsigned running = 0;
    bool is_sound = true;
    for (std::size_t job = 0; job < jobs && is_sound; ++job) {
        const pid_t child = fork();
        if (child == 0) {
            // 80 bytes for 4 jobs make slices of 20, and job 3 starts at byte 60.
            finish_child([&] { run(job, static_cast<std::byte*>(shared) + results.size() / jobs * job); });
        }
        is_sound = child > 0;
        if (is_sound && ++running == cores) {
            is_sound = next_child_succeeds();
            --running;
        }
    }
    // Waits for the remaining children even after a failure.
    for (; running > 0; --running) is_sound &= next_child_succeeds();

    std::memcpy(results.data(), shared, results.size());
    munmap(shared, results.size());
    if (!is_sound) throw std::runtime_error("A trial could not be run");
}
