/*
 * Runs coroutines as tasks that belong to a component. `start` runs a routine up to its first
 * wait, the two passes resume it whenever that wait is over, and `drop_finished` frees it in the
 * end. A task is live until its coroutine finishes, it is stopped, its owner is destroyed, or the
 * owner's `routine_epoch_` moves past the value noted at the start.
 */
#include "engine/scene/scheduler.h"

#include "engine/engine_state.h"
#include "engine/scene/game_time.h"
#include "engine/scene/guard.h"
#include "engine/scene/object.h"

namespace {

/// Forgives the rounding in a sum of frame times, so that 30 frames of 1/60 s end a wait of 0.5 s.
constexpr double tolerance = 1e-6;

bool is_timed(Wait::Kind kind) { return kind == Wait::Kind::game_time || kind == Wait::Kind::real_time; }

double clock_of(Wait::Kind kind) { return kind == Wait::Kind::game_time ? Time::now() : Time::real_now(); }

}  // namespace

std::vector<std::unique_ptr<Scheduler::Task>>& Scheduler::tasks() { return engine_state().scheduler.tasks; }

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!routine) return handle;
    handle.id_ = ++engine_state().scheduler.last_id;
    // Held by pointer, so `task` stays valid when the routine starts others and the vector grows.
    Task& task = *tasks().emplace_back(new Task{handle.id_, owner, owner.routine_epoch_, std::move(routine)});
    resume(task);
    // Checked after the first stretch has run: under an inactive object, a routine gets that far
    // and no further.
    if (!owner.object().is_active_in_hierarchy()) task.is_over = true;
    return handle;
}

bool Scheduler::is_live(const Task& task) {
    const Component* owner = task.owner.get();
    return !task.is_over && owner && owner->routine_epoch_ == task.epoch;
}

void Scheduler::resume(Task& task) {
    const Routine::Handle coroutine = task.routine.handle_;
    guarded(task.owner.get(), [&] { coroutine.resume(); });
    // Also true after an exception left the body, since rethrowing from `unhandled_exception`
    // leaves a coroutine at its final suspension.
    if (coroutine.done()) {
        task.is_over = true;
        return;
    }
    const Wait wait = coroutine.promise().wait;
    if (is_timed(wait.kind)) {
        const bool is_chained = wait.kind == task.waits_for && wait.seconds > 0;
        // Two waits of 0.5 s begun at 10 fall due at 10.5 and 11, even if the first was noticed at
        // 10.51. A zero wait counts from the clock instead, and its minimum of 0.00001 s exceeds
        // the tolerance, so it cannot fall due at once.
        task.due = (is_chained ? task.due : clock_of(wait.kind)) + std::max(wait.seconds, 10 * tolerance);
    }
    task.waits_for = wait.kind;
    task.resumed_in_frame = Time::frame();
}

template <class Visit>
void Scheduler::for_each_task(const Visit& visit) {
    // The count is fixed beforehand and the tasks are reached by index, because a visit may append
    // to the vector.
    const std::size_t count = tasks().size();
    for (std::size_t i = 0; i < count; ++i) visit(*tasks()[i]);
}

void Scheduler::run_due() {
    const auto is_due = [](const Task& task) {
        if (is_timed(task.waits_for)) return task.due <= clock_of(task.waits_for) + tolerance;
        return task.waits_for == Wait::Kind::next_frame && task.resumed_in_frame < Time::frame();
    };
    // Repeats for chained waits: when the clock jumps by 0.1 s, waits of 0.03 s resume three
    // times, at 0.03, 0.06 and 0.09.
    for_each_task([&](Task& task) {
        while (is_due(task) && is_live(task)) resume(task);
    });
}

void Scheduler::run_end_of_frame() {
    for_each_task([](Task& task) {
        if (task.waits_for == Wait::Kind::end_of_frame && is_live(task)) resume(task);
    });
}

void Scheduler::drop_finished() {
    // Ending a routine runs the destructors of its locals, which may start others: keep the list whole.
    std::vector<std::unique_ptr<Task>> finished;
    for (auto& task : tasks()) {
        if (!is_live(*task)) finished.push_back(std::move(task));
    }
    // Takes out the emptied entries while `finished` still holds the tasks; their destructors run
    // on return.
    if (!finished.empty()) std::erase(tasks(), nullptr);
}

// Ids start at 1, so the 0 of a default handle matches no task.
Scheduler::Task* Scheduler::find(const RoutineHandle& handle) {
    for (const auto& task : tasks()) {
        if (task->id == handle.id_) return task.get();
    }
    return nullptr;
}

bool RoutineHandle::is_running() const {
    const Scheduler::Task* task = Scheduler::find(*this);
    return task && Scheduler::is_live(*task);
}

void RoutineHandle::stop() const {
    if (Scheduler::Task* task = Scheduler::find(*this)) task->is_over = true;
}
