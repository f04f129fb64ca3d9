/*
 * Runs scenes frame by frame on an EmptyStage and checks which hooks, waits, tweens and scene
 * loads happen, and in what order. Probe and Polite components append a line per hook to the
 * shared list `calls`, which tests compare with the sequence they expect. The list outlives a
 * test, so leftovers stay in it until take_calls() empties it, usually right before the part being
 * measured. Tests move time on themselves, by a frame, a wait or an engine step.
 */
#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "engine/scene/tween.h"
#include "support/empty_stage.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> take_calls() { return std::exchange(calls, {}); }

/// Writes down its hooks, and runs `action` in the one named `acts_in`.
class Probe : public Component {
public:
    explicit Probe(std::string probe_name) : name(std::move(probe_name)) {}

    std::string name, acts_in;
    // Has to be set whenever `acts_in` is, since calling an empty std::function throws. An empty
    // `acts_in` matches no hook.
    std::function<void()> action;
    Ref<Object> other;

private:
    void note(const std::string& hook) const {
        // Recorded before the action runs, so whatever the action sets off is listed after the
        // hook that caused it.
        calls.push_back(name + " " + hook);
        if (hook == acts_in) action();
    }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_fixed_step() override { note("step"); }
    void on_frame() override { note("frame"); }
    void on_late_frame() override { note("late"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
};

class Plain : public Component {};

/// Calls the base hooks from its overrides, which must not take it off their phases.
class Polite : public Component {
public:
    explicit Polite(std::string polite_name) : name(std::move(polite_name)) {}
    std::string name;

private:
    void on_fixed_step() override {
        Component::on_fixed_step();
        calls.push_back(name + " step");
    }
    void on_frame() override {
        Component::on_frame();
        calls.push_back(name + " frame");
    }
    void on_late_frame() override {
        Component::on_late_frame();
        calls.push_back(name + " late");
    }
};

/// Overrides nothing itself, so its phases are those of the class it comes from.
class PoliteHeir : public Polite {
public:
    using Polite::Polite;
};

// The coroutine holds its own copy of `wait`, but `count` points at the caller's variable, which
// has to outlive the routine. With `times` 2 it waits, counts 1, waits, counts 2 and ends; with 0
// it ends without waiting.
Routine count_waits(int* count, int times, Wait wait) {
    while (*count < times) {
        co_await wait;
        ++*count;
    }
}

TEST(Geometry, AStraightenedLineKeepsItsEndsAndStaysWithinItsLimits) {
    // A flat with a bump of 0.02 at x = 5, then a curve that turns a quarter of a degree every half unit.
    std::vector<Vec2> line;
    // Makes 61 points from x = 0 to 30; the curve ends at a height of 20 * 20 / 200 = 2.
    for (int i = 0; i <= 60; ++i) {
        const float x = static_cast<float>(i) / 2;
        line.push_back({x, x == 5 ? 0.02f : x > 10 ? (x - 10) * (x - 10) / 200 : 0});
    }
    const auto has_bump = [](const std::vector<Vec2>& kept) {
        return std::ranges::any_of(kept, [](Vec2 point) { return point.x == 5; });
    };
    // The bump of 0.02 is above the tolerance of `strict` and below that of `loose`, so the first
    // must keep it and the second must drop it. `bent` shares the tolerance of `strict` but limits
    // the turn instead of the length.
    const Straightening strict{.tolerance = 0.01f, .longest = 4}, loose{.tolerance = 0.05f},
        bent{.tolerance = 0.01f, .max_turn = 0.25f};
    std::vector<std::size_t> sizes;
    for (const Straightening& limits : {strict, loose, bent}) {
        const std::vector<Vec2> kept = simplified_line(line, limits);
        ASSERT_GE(kept.size(), 2U);
        EXPECT_EQ(kept.front(), line.front());
        EXPECT_EQ(kept.back(), line.back());
        auto point = line.begin();
        for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
            const std::array<Vec2, 2> chord{kept[k], kept[k + 1]};
            EXPECT_LE(chord[1].x - chord[0].x, limits.longest);
            // The search goes on from where the last chord ended, so kept points must also come in
            // the order of the line.
            point = std::ranges::find(point, line.end(), chord[0]);
            ASSERT_NE(point, line.end()) << "only points of the line are kept";
            for (; *point != chord[1]; ++point) {
                EXPECT_LE(std::abs(height_at(chord, point->x) - point->y), limits.tolerance + 1e-6f);
                EXPECT_LE(
                    std::abs(signed_angle((point[1] - point[0]).angle() - (chord[1] - chord[0]).angle())),
                    limits.max_turn + 1e-3f);
            }
        }
        sizes.push_back(kept.size());
    }
    EXPECT_TRUE(has_bump(simplified_line(line, strict)));
    EXPECT_FALSE(has_bump(simplified_line(line, loose)));
    // 61 / 3 is 20, so at most 19 points may stay. The length limit of 4 alone needs 8 chords over
    // 30 units, which is 9 points.
    EXPECT_LT(sizes[0], line.size() / 3);
    EXPECT_GT(sizes[2], sizes[0]) << "bends are kept";
}

TEST(Scene, RunsHooksInPhasesAndInTheOrderOfAdding) {
    // At this rate each frame holds exactly one fixed step, which the exact lists count on.
    EmptyStage game(50);
    EmptyStage::make("root", [](Object& root) {
        root.add_child("child").add<Probe>("a");
        root.add<Probe>("b");
        // No hook runs until the function that builds the tree has returned.
        EXPECT_THAT(calls, IsEmpty());
    });
    EXPECT_THAT(take_calls(), ElementsAre("a create", "b create", "a enable", "b enable"));
    game.frame();
    EXPECT_THAT(take_calls(), ElementsAre("a start", "b start", "a step", "b step", "a frame", "b frame",
                                          "a late", "b late"));
}

TEST(Scene, AHookThatCallsTheBaseKeepsItsPhaseAndSoDoesItsCopy) {
    EmptyStage game(50);
    Object& original = Scenes::root().add_child("original");
    original.add<PoliteHeir>("a");
    original.add<Plain>();
    Object& copy = duplicate(original, Scenes::root());
    // The copy is called "a" like its original, so it gets a new name to tell their lines apart.
    copy.require<Polite>().name = "b";
    // One frame would not do: a component that its base call took off a phase would still have
    // recorded its line in the first frame, and be missing only from the second.
    for (int frame = 0; frame < 2; ++frame) {
        take_calls();
        game.frame();
        EXPECT_THAT(calls, ElementsAre("a step", "b step", "a frame", "b frame", "a late", "b late"))
            << "frame " << frame;
    }
}

TEST(Scene, StartsWhatAStartAddsWithinTheSameFrame) {
    EmptyStage game(50);
    auto& first = Scenes::root().add_child("first").add<Probe>("a");
    first.acts_in = "start";
    first.action = [&] { first.object().add<Probe>("b"); };
    take_calls();
    game.frame();
    // Only the order up to the first step matters here. A list that was too short would be padded
    // with empty strings and fail the comparison.
    calls.resize(5);
    EXPECT_THAT(calls, ElementsAre("a start", "b create", "b enable", "b start", "a step"));
}

TEST(Scene, DestroysAtOnceAndNeverHandsAnOldRefANewObject) {
    EmptyStage game;
    Object& parent = Scenes::root().add_child("parent");
    const Ref<Probe> killer = parent.add<Probe>("a"), victim = parent.add_child("child").add<Probe>("b");
    game.frame();
    killer->acts_in = "frame";
    killer->action = [&] {
        // Drops everything up to and including "a frame", so the final list also proves that
        // neither probe gets another hook of this frame after its destruction.
        take_calls();
        destroy(parent);
        EXPECT_FALSE(victim);
        EXPECT_EQ(Scenes::find_by_name("child"), nullptr);
    };
    game.frame();
    EXPECT_THAT(calls, ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
    // New objects may take over the places of the destroyed ones; the old refs must stay empty
    // even then.
    for (int i = 0; i < 8; ++i) Scenes::root().add_child("new").add<Plain>();
    EXPECT_FALSE(killer || victim);
    EXPECT_THROW(victim->object(), std::logic_error);
}

TEST(Scene, EndsTheOldSceneWhileItCanBeReadAndKeepsWhatWasKept) {
    EmptyStage game;
    const Ref<Object> kept = Scenes::root().add_child("kept"), early = Scenes::root().add_child("early");
    Scenes::keep_across_loads(*kept);
    auto& late = Scenes::root().add_child("late").add<Probe>("old");
    late.acts_in = "destroy";
    late.action = [&] { calls.push_back(early->name()); };
    // Its disable line is thus recorded before take_calls(), and the load itself adds only "old
    // destroy".
    late.set_enabled(false);
    Scenes::add("Next", [](Object& scene) { scene.add_child("new").add<Probe>("new"); });
    Scenes::on_loaded().add([](const std::string& name) { calls.push_back(name); });
    take_calls();

    Scenes::load_async("Next");
    game.frame();
    // The load is not done by the first frame after the request, but by the second.
    EXPECT_EQ(game.scene(), "Empty");
    game.frame();
    EXPECT_THAT(calls, ElementsAre("old destroy", "early", "new create", "new enable", "Next"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(early);
}

TEST(Scene, ACopyRefersToItsOwnPartsAndToTheSameOutside) {
    EmptyStage game;
    Object& outside = Scenes::root().add_child("outside");
    Object& card = Scenes::root().add_child("card");
    auto& first = card.add<Probe>("a");
    Object& face = card.add_child("face");
    // This ref points inside the copied tree, so the copy's must lead to the copy's own face. The
    // ref to `outside` must stay as it is.
    first.other = face;
    first.action = bind(face, &Object::set_active, false);
    face.add<Probe>("b").other = outside;

    Object& copy = duplicate(card, Scenes::root());
    EXPECT_EQ(copy.name(), "card(copy)");
    EXPECT_EQ(copy.require<Probe>().other.get(), &copy.child(0));
    EXPECT_EQ(copy.child(0).require<Probe>().other.get(), &outside);
    copy.require<Probe>().action();
    EXPECT_FALSE(copy.child(0).is_active());
    EXPECT_TRUE(face.is_active());
}

TEST(Scene, AnExceptionEndsOnlyItsOwnCallback) {
    EmptyStage game;
    auto& thrower = Scenes::root().add_child("top").add_child("thrower").add<Probe>("a");
    Scenes::root().add_child("other").add<Probe>("b");
    thrower.acts_in = "frame";
    thrower.action = [] { throw std::runtime_error("boom"); };
    game.frame();
    // A superset, because the list also holds create, enable and start lines. "a late" shows that
    // the thrower itself goes on with its later hooks.
    EXPECT_THAT(calls, testing::IsSupersetOf({"b frame", "a late"}));
    EXPECT_THAT(game.errors(), ElementsAre(AllOf(HasSubstr("top/thrower"), HasSubstr("boom"))));
}

TEST(Event, LetsAListenerReplaceTheListAndForgetsDeadOwners) {
    EmptyStage game;
    take_calls();
    Event<> event;
    auto& owner = Scenes::root().add_child("owner").add<Plain>();
    // Replaces the list while it is being run. The running call still finishes the old list, so
    // "old" is heard in the first call and "new" only in the second.
    event.add([&] { event.set([] { calls.emplace_back("new"); }); });
    event.add([] { calls.emplace_back("old"); });
    event();
    event.add(owner, [] { calls.emplace_back("owned"); });
    destroy(owner);
    event();
    EXPECT_THAT(calls, ElementsAre("old", "new"));
}

TEST(Routine, ChainedWaitsTakeTheSameTimeAtAnyFrameRate) {
    struct Case {
        int fps, times;
        double wait;
    };
    // At 30 frames a second 0.22 s is 6.6 frames. Rounding each wait up to 7 would end 286 of them
    // at 66.7 s instead of 62.9 s, so the remainder has to carry over. In the last case five waits
    // fit in one frame, and 30 of them take 6 frames.
    for (const auto [fps, times, wait] :
         {Case{30, 286, 0.22}, {60, 286, 0.22}, {144, 286, 0.22}, {30, 30, 0.2 / 30}}) {
        EmptyStage game(fps);
        int count = 0;
        const double start = Time::now();
        Scenes::root().add_child("owner").add<Plain>().start(count_waits(&count, times, game_seconds(wait)));
        ASSERT_TRUE(game.wait_until([&count, expected = times] { return count == expected; }, 70));
        // The end may fall from the exact time to one frame later; the extra hundredth of a frame
        // allows for rounding.
        EXPECT_NEAR(Time::now() - start, times * wait + 0.5 / fps, 0.51 / fps) << fps << " frames a second";
    }
}

TEST(Routine, StopsWithItsObjectButNotWithItsComponent) {
    EmptyStage game;
    auto& owner = Scenes::root().add_child("owner").add<Plain>();
    int count = 0;
    const RoutineHandle handle = owner.start(count_waits(&count, 100, next_frame()));
    owner.set_enabled(false);
    game.frame();
    game.frame();
    EXPECT_EQ(count, 2);
    // Switching the object off ends the routine for good, even when it is on again before the next
    // frame.
    owner.object().set_active(false);
    owner.object().set_active(true);
    game.frame();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.is_running());
}

TEST(Time, APauseHoldsGameWaitsAndTweensButNotRealOnes) {
    EmptyStage game;
    auto& owner = Scenes::root().add_child("owner").add<Plain>();
    Object &paused = Scenes::root().add_child("paused"), &free = Scenes::root().add_child("free");
    int game_waits = 0, real_waits = 0;
    Time::set_scale(0);
    // Even a wait of no length must not end while game time stands still.
    owner.start(count_waits(&game_waits, 1, game_seconds(0)));
    owner.start(count_waits(&real_waits, 1, real_seconds(0.5)));
    tween_scale(paused, 2, {0.2f});
    tween_scale(free, 2, {0.5f, Ease::easeOutBack, true});
    game.wait(0.3);
    // At 0.3 of 0.5 s this easing has overshot its target, to about 2.1, so the tween is seen
    // running during the pause.
    EXPECT_GT(free.scale().x, 2);
    game.wait(0.3);
    EXPECT_EQ(std::tuple(game_waits, real_waits, paused.scale().x, free.scale().x), std::tuple(0, 1, 1, 2));

    Time::set_scale(1);
    const double before = Time::now();
    // Five seconds in a single step move game time by only 0.1 s, yet that is enough to end the
    // waiting `game_seconds(0)`.
    game.engine().step(5);
    EXPECT_NEAR(Time::now() - before, 0.1, 1e-9) << "a stall is cut short";
    EXPECT_EQ(game_waits, 1);
}

}  // namespace
