#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

/// Runs each job in a process of its own, since the game keeps its state in statics. A job fills its own
/// slice of `results`. Throws when one of them fails.
void run_forked(std::size_t jobs, std::span<std::byte> results,
                const std::function<void(std::size_t job, void* result)>& run);

/// The results of `run` for each case, worked out on all cores.
template <class Case, class Result>
std::vector<Result> in_parallel(const std::vector<Case>& cases, Result (*run)(const Case&)) {
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(cases.size());
    run_forked(cases.size(), std::as_writable_bytes(std::span(results)),
               [&](std::size_t job, void* result) { new (result) Result(run(cases[job])); });
    return results;
}
