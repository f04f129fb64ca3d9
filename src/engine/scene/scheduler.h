#pragma once

#include <memory>

#include "engine/scene/component.h"

/// Keeps the started routines and resumes those that are due. Only the engine uses it.
class Scheduler {
    struct Task {
        unsigned long long id;
        Ref<Component> owner;
        unsigned epoch;
        Routine routine;
        Wait::Kind waits_for = Wait::Kind::next_frame;
        double due = 0;
        long long resumed_in_frame = 0;
        bool is_over = false;
    };

public:
    /// One for each engine.
    struct State {
        std::vector<std::unique_ptr<Task>> tasks;
        unsigned long long last_id = 0;
    };

    static RoutineHandle start(Component& owner, Routine routine);
    /// Timed waits and waits for the next frame.
    static void run_due();
    static void run_end_of_frame();
    /// Must come before destroyed components are freed: a routine's locals may still refer to its owner.
    static void drop_finished();

private:
    friend class RoutineHandle;
    struct Task;

    static std::vector<std::unique_ptr<Task>>& tasks();
    /// Routines that are started meanwhile wait for the next pass.
    template <class Visit>
    static void for_each_task(const Visit& visit);
    static Task* find(const RoutineHandle& handle);
    static bool is_live(const Task& task);
    static void resume(Task& task);
};
