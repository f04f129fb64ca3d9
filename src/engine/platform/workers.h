#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

/// The engine's threads for slow work beside the frame: reading pictures and sound, writing files, copying
/// the save's log. Each worker takes the oldest work that may begin.
///
/// Work may hold bytes, from when it begins until its job is let go: a picture that is read and not yet
/// handed to the renderer. Such work begins in the order it was handed over, and only while it fits under
/// the bound with the bytes already held, or when none are, so a larger piece goes alone. Other work passes
/// it meanwhile.
///
/// Waiting for work that has not begun does it on the waiting thread, so work that waits for other work
/// never waits for a worker to come free, and one worker kept waiting on the disk holds up nothing else.
/// Work that the bound holds back is the exception: its waiter waits until enough bytes are let go, so a
/// thread that holds jobs with bytes must let go of them before it waits for such work, or it waits for ever.
///
/// A worker is started for work that may begin, up to the most, and ends when none is left that it may
/// take. The C library keeps freed blocks at hand for each thread, and a thread that stayed would keep its
/// share for good, a little more with each turn that it takes.
class Workers {
    struct Task;
    struct Queue;
    template <class Result>
    struct Outcome;

public:
    template <class Result>
    class Job;

    /// Of pictures being read or waiting for the renderer. A level's come to tens of megabytes.
    static constexpr std::size_t most_picture_bytes = 2'000'000;

    explicit Workers(std::size_t most_bytes_held = most_picture_bytes,
                     unsigned most_threads = std::max(2U, std::thread::hardware_concurrency()));
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Does all the work that it was handed, however much that holds, and then joins its threads.
    ~Workers();

    /// Letting go of the job takes the work off the queue if it has not begun.
    template <class Work>
    [[nodiscard]] Job<std::invoke_result_t<Work&>> run(Work work) {
        return run_holding(0, std::move(work));
    }
    template <class Work>
    [[nodiscard]] Job<std::invoke_result_t<Work&>> run_holding(std::size_t bytes, Work work);

    std::size_t most_bytes_held() const;
    /// Until every worker has ended, and joins them. For tools that count memory, since a thread that has
    /// ended keeps a little of its own until it is joined, which would otherwise be the next work's to do.
    void settle();

private:
    void hand_over(const std::shared_ptr<Task>& task);

    std::shared_ptr<Queue> queue_;
};

/// The engine's workers.
Workers& workers();

struct Workers::Task {
    explicit Task(std::size_t bytes) : bytes(bytes) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;
    /// Keeps what it throws for the waiter.
    virtual void work() noexcept = 0;

    const std::size_t bytes;
    std::exception_ptr failure;
    /// These three under the queue's lock.
    bool has_begun = false, is_done = false, holds_bytes = false;
};

template <class Result>
struct Workers::Outcome : Task {
    using Task::Task;
    std::optional<Result> result;
};

template <>
struct Workers::Outcome<void> : Task {
    using Task::Task;
};

/// Shared with every job, so that a job may outlive the workers.
struct Workers::Queue {
    Queue(std::size_t most_bytes_held, unsigned most_threads)
        : most_bytes_held(most_bytes_held), most_threads(most_threads) {}

    /// Does the task here if it has not begun and may begin. Returns once it is done, or false at the
    /// deadline if there is one.
    bool wait(Task& task, std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt);
    bool is_done(const Task& task);
    /// Takes the task off the queue if it has not begun, waits for it if it has, and lets go of its bytes.
    void let_go(Task& task);

    // The rest under the lock.
    /// Starts a worker for each task that may begin and that no worker is free to take.
    void staff();
    void serve();
    std::shared_ptr<Task> take_next();
    bool may_begin(const Task& task) const;
    void begin(Task& task);
    void finish(Task& task);

    const std::size_t most_bytes_held;
    const unsigned most_threads;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Task>> tasks;
    std::size_t bytes_held = 0;
    bool is_ending = false;
    std::vector<std::thread> threads;
    std::vector<std::thread::id> ended;
    /// Workers started and not yet ended, and those of them that are looking for a task.
    unsigned live = 0, looking = 0;
};

/// What waiting for work gives. Like a future, and letting go of one whose work has begun waits for it.
template <class Result>
class Workers::Job {
public:
    Job() = default;
    Job(Job&& other) noexcept
        : queue_(std::move(other.queue_)), task_(std::move(other.task_)), is_taken_(other.is_taken_) {}
    Job& operator=(Job&& other) noexcept {
        if (this == &other) return *this;
        let_go();
        queue_ = std::move(other.queue_);
        task_ = std::move(other.task_);
        is_taken_ = other.is_taken_;
        return *this;
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job() { let_go(); }

    /// False once `get` has given the result, though the bytes that the work holds stay held until the
    /// job is let go, so that the result can be handed on before more is read.
    bool valid() const { return task_ && !is_taken_; }
    /// These three throw std::future_error for a job that was never handed work, or was moved from.
    bool is_ready() const { return queue().is_done(*task_); }
    void wait() const { queue().wait(*task_); }
    /// False if the work is not done by `deadline`.
    bool wait_until(std::chrono::steady_clock::time_point deadline) const {
        return queue().wait(*task_, deadline);
    }

    /// Throws what the work threw, and std::future_error once the result is taken.
    Result get() {
        if (!valid()) throw std::future_error(std::future_errc::no_state);
        wait();
        is_taken_ = true;
        if (task_->failure) std::rethrow_exception(task_->failure);
        if constexpr (!std::is_void_v<Result>) return std::move(*task_->result);
    }

private:
    friend class Workers;
    Job(std::shared_ptr<Queue> queue, std::shared_ptr<Outcome<Result>> task)
        : queue_(std::move(queue)), task_(std::move(task)) {}

    /// That of a job that has work, which is asked first.
    Queue& queue() const {
        if (!task_) throw std::future_error(std::future_errc::no_state);
        return *queue_;
    }

    void let_go() {
        if (task_) queue_->let_go(*task_);
        task_.reset();
    }

    std::shared_ptr<Queue> queue_;
    std::shared_ptr<Outcome<Result>> task_;
    bool is_taken_ = false;
};

template <class Work>
Workers::Job<std::invoke_result_t<Work&>> Workers::run_holding(std::size_t bytes, Work work) {
    using Result = std::invoke_result_t<Work&>;
    struct Doing final : Outcome<Result> {
        Doing(std::size_t bytes, Work work) : Outcome<Result>(bytes), what(std::move(work)) {}
        void work() noexcept override {
            try {
                if constexpr (std::is_void_v<Result>) {
                    what();
                } else {
                    this->result.emplace(what());
                }
            } catch (...) {
                this->failure = std::current_exception();
            }
        }
        Work what;
    };
    auto task = std::make_shared<Doing>(bytes, std::move(work));
    hand_over(task);
    return Job<Result>(queue_, std::move(task));
}
