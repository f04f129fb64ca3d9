/*
 * Runs queued tasks on threads that start when there is work and end when there is none, within a
 * limit on the bytes that tasks hold. Handing over a task staffs the queue, and workers take
 * whatever may begin. A caller that waits may run its task itself. Bytes stay held until `let_go`,
 * which makes room for the next. The queue's mutex guards all of this, and is released while a
 * task works.
 */
#include "engine/platform/workers.h"

#include "engine/engine_state.h"

Workers::Workers(std::size_t most_bytes_held, unsigned most_threads)
    : queue_(std::make_shared<Queue>(most_bytes_held, most_threads)) {}

Workers::~Workers() {
    {
        const std::lock_guard lock(queue_->mutex);
        // Lifts the limit on bytes, so that the tasks still queued are run rather than waited for
        // in vain.
        queue_->is_ending = true;
        queue_->staff();
    }
    settle();
}

void Workers::settle() {
    std::unique_lock lock(queue_->mutex);
    queue_->changed.wait(lock, [this] { return queue_->live == 0; });
    // The ids in `ended` must go together with the threads, because `staff` expects to find a
    // thread for each id.
    std::vector<std::thread> threads = std::exchange(queue_->threads, {});
    // And gives back what the lists grew to, so that a count of the heap finds them as they began.
    queue_->ended = decltype(queue_->ended)();
    if (queue_->tasks.empty()) queue_->tasks = decltype(queue_->tasks)();
    lock.unlock();
    for (std::thread& thread : threads) thread.join();
}

std::size_t Workers::most_bytes_held() const { return queue_->most_bytes_held; }

void Workers::hand_over(const std::shared_ptr<Task>& task) {
    const std::lock_guard lock(queue_->mutex);
    queue_->tasks.push_back(task);
    queue_->staff();
}

bool Workers::Queue::may_begin(const Task& task) const {
    if (task.bytes == 0 || is_ending) return true;
    const auto first_holding =
        std::ranges::find_if(tasks, [](const auto& queued) { return queued->bytes > 0; });
    // Only the first byte-holding task in line may begin, so that small ones cannot keep
    // overtaking a large one.
    if (first_holding == tasks.end() || first_holding->get() != &task) return false;
    // With a limit of 100 and 70 held, a task of 30 begins and one of 31 waits. One of 150 begins
    // only when nothing is held.
    return bytes_held == 0 || bytes_held + task.bytes <= most_bytes_held;
}

void Workers::Queue::staff() {
    for (const std::thread::id id : std::exchange(ended, {})) {
        const auto thread = std::ranges::find(threads, id, &std::thread::get_id);
        // The thread listed its id under the lock and needs it no more, so joining it with the
        // lock held cannot deadlock.
        thread->join();
        threads.erase(thread);
    }
    // As `take_next` would take them, one after another.
    unsigned ready = 0;
    std::size_t bytes = bytes_held;
    bool is_holding_blocked = false;
    // With a limit of 100 and nothing held, tasks of 60, 50, 0 and 30 bytes make two ready: 60
    // fits, 50 does not and blocks 30, and 0 is free to pass.
    for (const auto& task : tasks) {
        if (task->bytes > 0 && !is_ending) {
            if (is_holding_blocked) continue;
            if (bytes > 0 && bytes + task->bytes > most_bytes_held) {
                is_holding_blocked = true;
                continue;
            }
            bytes += task->bytes;
        }
        ++ready;
    }
    // New threads count as looking at once, so that another call before they run does not start
    // more for the same tasks.
    for (; looking < ready && live < most_threads; ++live, ++looking) {
        threads.emplace_back([this] { serve(); });
    }
}

std::shared_ptr<Workers::Task> Workers::Queue::take_next() {
    for (auto queued = tasks.begin(); queued != tasks.end(); ++queued) {
        if (!may_begin(**queued)) continue;
        std::shared_ptr<Task> task = std::move(*queued);
        tasks.erase(queued);
        begin(*task);
        return task;
    }
    return nullptr;
}

void Workers::Queue::begin(Task& task) {
    task.has_begun = true;
    if (task.bytes == 0) return;
    task.holds_bytes = true;
    bytes_held += task.bytes;
}

void Workers::Queue::finish(Task& task) {
    task.is_done = true;
    changed.notify_all();
}

void Workers::Queue::serve() {
    std::unique_lock lock(mutex);
    while (const std::shared_ptr<Task> task = take_next()) {
        // A busy thread no longer counts as looking, so `staff` may start another beside it.
        --looking;
        lock.unlock();
        task->work();
        lock.lock();
        ++looking;
        finish(*task);
    }
    --looking;
    --live;
    // A thread cannot join itself, so it leaves its id for `staff`, or its handle for `settle`.
    ended.push_back(std::this_thread::get_id());
    changed.notify_all();
}

bool Workers::Queue::wait(Task& task, std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::unique_lock lock(mutex);
    while (!task.is_done) {
        if (!task.has_begun && may_begin(task)) {
            // Taken off the queue before the lock is released, so that no worker runs it as well.
            std::erase_if(tasks, [&task](const auto& queued) { return queued.get() == &task; });
            begin(task);
            lock.unlock();
            task.work();
            lock.lock();
            finish(task);
        } else if (!deadline) {
            // Any change wakes this, not just the end of this task: freed bytes may let the caller
            // run it after all.
            changed.wait(lock);
        } else if (changed.wait_until(lock, *deadline) == std::cv_status::timeout) {
            // The task may have finished just as the time ran out.
            return task.is_done;
        }
    }
    return true;
}

bool Workers::Queue::is_done(const Task& task) {
    const std::lock_guard lock(mutex);
    return task.is_done;
}

void Workers::Queue::let_go(Task& task) {
    std::unique_lock lock(mutex);
    // A task that has not begun is dropped and never runs. One that has begun cannot be stopped,
    // so its end is awaited.
    if (!task.has_begun) {
        std::erase_if(tasks, [&task](const auto& queued) { return queued.get() == &task; });
    } else {
        changed.wait(lock, [&task] { return task.is_done; });
    }
    if (task.bytes == 0) return;
    // Bytes are given back only once, and only if the task had begun. Even one that had not may
    // have been blocking those behind it.
    if (std::exchange(task.holds_bytes, false)) bytes_held -= task.bytes;
    // The work that holds bytes next may begin now, here or on a worker.
    staff();
    changed.notify_all();
}

Workers& workers() { return engine_state().workers; }
