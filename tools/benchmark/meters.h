#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

// What the floor and the game are both measured with. Times are milliseconds.

inline double read_clock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The same in every process, so a parent can tell its child when it was launched.
inline double wall_ms() { return read_clock(CLOCK_MONOTONIC); }

inline double peak_megabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

inline double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Hands one figure to the parent process.
inline void report(const std::string& name, double value) { std::printf("%s %f\n", name.c_str(), value); }

/// The cost of a stretch of frames. What the main thread does between them is left out.
class FrameMeter {
public:
    template <class Frame>
    void measure(const Frame& frame) {
        const double before = read_clock(CLOCK_THREAD_CPUTIME_ID);
        frame();
        const double after = read_clock(CLOCK_THREAD_CPUTIME_ID), now = wall_ms();
        const double others = read_clock(CLOCK_PROCESS_CPUTIME_ID) - after;
        if (last_end_ != 0) {
            intervals_.push_back(now - last_end_);
            main_thread_ += after - before;
            other_threads_ += others - last_others_;
        }
        last_end_ = now;
        last_others_ = others;
    }

    double main_thread_cpu() const { return main_thread_ / frames(); }
    double process_cpu() const { return (main_thread_ + other_threads_) / frames(); }
    double slow_interval() const { return percentile(intervals_, 0.99); }

private:
    double frames() const { return static_cast<double>(intervals_.size()); }

    std::vector<double> intervals_;
    double main_thread_ = 0, other_threads_ = 0, last_end_ = 0, last_others_ = 0;
};
