/*
 * Runs jobs in forked children, so that neither a crash nor changed statics reach the parent.
 * `run_forked` keeps up to `process_limit` children going and collects their results through
 * shared memory, and `in_own_process` runs a single one against a deadline.
 */
#include "playtest/parallel.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

namespace {

// `hardware_concurrency` may give 0 when it can't tell.
unsigned process_limit = std::max(1u, std::thread::hardware_concurrency());

/// Ends by `exit`, which is when the leak checker looks.
[[noreturn]] void finish_child(const std::function<void()>& job) {
    int status = 0;
    try {
        job();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    std::exit(status);
}

}  // namespace

void set_process_limit(unsigned limit) { process_limit = limit; }

std::vector<int> run_forked(std::size_t jobs, std::span<std::byte> results,
                            const std::function<void(std::size_t job, void* result)>& run) {
    if (jobs == 0) return {};
    // Shared, since writes to private memory would stay in the child.
    void* shared = mmap(nullptr, results.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("There is no memory for the results");
    // Output still in the buffers would be copied into each child and printed again when it exits.
    std::fflush(nullptr);

    std::vector<int> statuses(jobs, -1);
    std::map<pid_t, std::size_t> running;
    for (std::size_t job = 0; job < jobs || !running.empty();) {
        if (job < jobs && running.size() < process_limit) {
            // With 800 bytes for 4 jobs, each gets 200, and job 3 starts at 600.
            void* result = static_cast<std::byte*>(shared) + results.size() / jobs * job;
            const pid_t child = fork();
            if (child == 0) finish_child([&] { run(job, result); });
            // A job whose fork failed keeps its status of -1, and so counts as failed.
            if (child > 0) running[child] = job;
            ++job;
        } else if (int status = 0; const auto ended = running.extract(wait(&status))) {
            statuses[ended.mapped()] = status;
        }
    }
    std::memcpy(results.data(), shared, results.size());
    munmap(shared, results.size());
    return statuses;
}

bool in_own_process(const std::function<void()>& trial, std::chrono::seconds bound) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) finish_child(trial);
    if (child < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, &status, 0);
            std::fprintf(stderr, "The trial was still running after %lld s, and was ended\n",
                         static_cast<long long>(bound.count()));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status == 0;
}
