/*
 * Tries small scripts one at a time, each on objects made for it in a Sandbox: a countdown, a
 * button, stars and a bar, scripts that end or keep objects, and one that changes a mass. A test
 * sets a value or an input, lets a frame or some time pass where the script needs it, and reads
 * the result from the object.
 */
#include "frontend/util/small_components.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/sandbox.h"

namespace {

TEST(SmallComponents, CountsDownToMidnight) {
    Sandbox game;
    for (const auto& [now, left] :
         {std::pair{"2026-03-01 23:59:30", "0h 0m 30s"}, {"2026-12-31 18:20:00", "5h 40m 0s"}}) {
        game.set_date(now);
        EXPECT_EQ(tomorrow_wait::tomorrow_wait_str(), left);
    }
}

TEST(SmallComponents, AButtonShrinksWhileHeldAndClicksOnlyWithSoundOn) {
    Sandbox game;
    const Object& key = make_button(game.add_object("key")).object();
    game.frame();
    for (const bool has_sound : {false, true}) {
        game.set_sound(has_sound);
        game.press("key");
        game.frame();
        EXPECT_FLOAT_EQ(key.scale().x, 0.94f);
        game.release("key");
        game.frame();
        EXPECT_FLOAT_EQ(key.scale().x, 1);
        EXPECT_EQ(game.sounds(), has_sound ? Texts{"click"} : Texts{});
    }
}

TEST(SmallComponents, AButtonHiddenWhileHeldStaysHidden) {
    Sandbox game;
    Object& key = make_button(game.add_object("key")).object();
    game.frame();
    game.press("key");
    game.frame();
    // Something else hides the button during the press. Letting go must not put its scale back to
    // 1.
    key.set_scale(0);
    game.release("key");
    game.frame();
    EXPECT_EQ(key.scale().x, 0);
}

TEST(SmallComponents, LightsStarsAndNeverShowsAnEmptyBar) {
    Sandbox game;
    stars_3& stars = three_stars(helper::GUI(), "stars", at({}, {300, 100}));
    // Numbers out of range are clamped: -1 lights no star and 7 lights all three.
    for (const auto& [given, lit] : {std::pair{-1, 0}, {2, 2}, {7, 3}}) {
        stars.set_stars(given);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(stars.object().child(i).is_active(), i < lit);
    }

    progress_bar& bar = progress_track(helper::GUI(), "bar", at({}, {1000, 32}));
    // The track is 1000 wide. A share of 0.05 would give 50 but is drawn as a stub of 30, while
    // 0.051 is drawn to scale.
    for (const auto& [percent, width] : {std::pair{0.05f, 30}, {0.051f, 51}, {1.0f, 1000}}) {
        bar.percent = percent;
        game.frame();
        EXPECT_NEAR(bar.object().child(0).size().x, width, 0.01);
    }
}

TEST(SmallComponents, EndOrProlongTheLivesOfTheirObjects) {
    Sandbox game;
    // A Ref turns false once its object is destroyed, which is how the checks below tell.
    const Ref<Object> timed = game.add_object(), hidden = game.add_object(), second = game.add_object();
    const Ref<Object> kept = Scenes::root().add_child("kept");
    timed->add<destroy_after_seconds>().seconds_wait = 0.25f;
    hidden->add<destroy_when_inactive>();
    kept->add<dont_destroy>();
    kept->add<GUI_manager>();
    second->add<GUI_manager>();
    // The first GUI_manager stays, and the object of the second is destroyed at once, before a
    // frame has passed.
    EXPECT_FALSE(second);

    game.wait(0.2);
    EXPECT_TRUE(timed && hidden);
    hidden->set_active(false);
    // This takes the time to 0.3 seconds, past the 0.25 of the timed object, and gives the hidden
    // one a chance to notice.
    game.wait(0.1);
    EXPECT_FALSE(timed || hidden);

    // This object is still active when its scene is torn down, so the reload covers that case too.
    game.add_object().add<destroy_when_inactive>();
    game.reload();
    EXPECT_TRUE(kept);
}

TEST(SmallComponents, DoublesTheMassThatTheCollidersGive) {
    Sandbox game;
    Object& crate = Scenes::root().add_child("crate");
    const Body& body = crate.add<Body>();
    crate.add<BoxCollider>();
    crate.add<double_auto_mass>();
    game.wait(0.1);
    // The box alone would give a mass of 1.
    EXPECT_NEAR(body.mass(), 2, 1e-3);
}

}  // namespace
