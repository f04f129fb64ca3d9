/*
 * Hands a component's requests on to the stage and the scheduler, and sorts the exceptions that
 * `guarded` catches into logged and thrown on.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/storage/data_node.h"

namespace {

// Takes `action` by value, so the coroutine's own frame keeps it through the wait, long after
// `call_after` has returned.
Routine wait_then_call(double seconds, std::function<void()> action) {
    co_await game_seconds(seconds);
    action();
}

}  // namespace

void Component::set_enabled(bool enabled) {
    enabled_ = enabled;
    // Without an object only the flag changes.
    if (object_) Stage::refresh(*this);
}

RoutineHandle Component::start(Routine routine) { return Scheduler::start(*this, std::move(routine)); }

RoutineHandle Component::call_after(double seconds, std::function<void()> action) {
    return start(wait_then_call(seconds, std::move(action)));
}

void destroy(Component& component) { Stage::destroy(component); }

void report_exception(const Component* source, const std::exception& error) {
    if (const auto* data_error = dynamic_cast<const DataError*>(&error)) throw DataError(*data_error);
    Log::error("Exception in {}: {}", source ? source->object().path() : "a listener", error.what());
}
