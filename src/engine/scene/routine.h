#pragma once

#include <coroutine>
#include <utility>

/// What a routine waits for. Made by the four functions below.
struct Wait {
    enum class Kind { game_time, real_time, next_frame, end_of_frame };
    Kind kind = Kind::next_frame;
    double seconds = 0;
};

// Timed waits in a row count from the moment the last one fell due, several in one frame if need be, so
// their sum does not depend on the frame rate. A wait of zero lasts until its clock next moves.
constexpr Wait game_seconds(double seconds) { return {Wait::Kind::game_time, seconds}; }
constexpr Wait real_seconds(double seconds) { return {Wait::Kind::real_time, seconds}; }
constexpr Wait next_frame() { return {Wait::Kind::next_frame}; }
constexpr Wait end_of_frame() { return {Wait::Kind::end_of_frame}; }

/// A function that waits. It does nothing until given to `Component::start`, so it can be stored and
/// passed around. Take its parameters by value: references would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        static void return_void() {}
        static void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started routine or a delayed call. Dropping it leaves the routine running.
class RoutineHandle {
public:
    bool is_running() const;
    /// Ends the routine at its current or next wait. Harmless when it has already ended.
    void stop() const;

private:
    friend class Scheduler;
    unsigned long long id_ = 0;
};
