#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The game keeps its state in statics, so each trial gets a process of its own. A trial fails by throwing,
// which prints the message, or by crashing.

/// The most that run at once. One for each core unless it is set.
void set_process_limit(unsigned limit);

/// Each job fills its own slice of `results`, and what it wrote there arrives however it ended. Gives the
/// jobs' wait statuses: 0 for success.
std::vector<int> run_forked(std::size_t jobs, std::span<std::byte> results,
                            const std::function<void(std::size_t job, void* result)>& run);

/// False when it failed, or was still running after `bound`, when it is ended.
bool in_own_process(const std::function<void()>& trial,
                    std::chrono::seconds bound = std::chrono::minutes(10));

/// The results of `run` for each case; empty where it failed.
template <class Case, class Run, class Result = std::invoke_result_t<Run, const Case&>>
std::vector<std::optional<Result>> try_in_parallel(const std::vector<Case>& cases, const Run& run) {
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<std::optional<Result>> results(cases.size());
    const std::vector<int> statuses = run_forked(
        cases.size(), std::as_writable_bytes(std::span(results)),
        [&](std::size_t job, void* result) { new (result) std::optional<Result>(run(cases[job])); });
    for (std::size_t job = 0; job < cases.size(); ++job) {
        if (statuses[job] != 0) results[job].reset();
    }
    return results;
}

/// The same, but throws when one of them fails.
template <class Case, class Run, class Result = std::invoke_result_t<Run, const Case&>>
std::vector<Result> in_parallel(const std::vector<Case>& cases, const Run& run) {
    std::vector<Result> results;
    for (const std::optional<Result>& result : try_in_parallel(cases, run)) {
        if (!result) throw std::runtime_error("A trial could not be run");
        results.push_back(*result);
    }
    return results;
}
