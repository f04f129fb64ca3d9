/*
 * Checks the helper functions for number texts, random draws, base64, colours, logging and
 * sprites. Most need nothing but a table of inputs and results. Draws and the log depend on state
 * that EngineState holds, and the last two tests need a Sandbox with a scene.
 */
#include "frontend/util/helper.h"

#include <climits>

#include "engine/engine_state.h"
#include "engine/platform/application.h"
#include "engine/platform/journal.h"
#include "engine/render/drawable.h"
#include "support/sandbox.h"

namespace {

TEST(Helper, ShortensMoneyFromAMillionOn) {
    // Whole numbers are rounded with halves going up, so 2 500 000 gives 3M, and 999 500 already
    // counts as 1M. From 1e15 on, a doubled letter stands for three more powers of ten and two
    // decimals are kept: aa is 1e15, bb 1e18 and zz, 25 steps after aa, 1e90.
    const std::pair<double, std::string> cases[] = {
        {0, "0"},          {-0.2, "0"},       {-3000, "-3000"},      {999'499, "999499"}, {999'500, "1M"},
        {1'500'000, "2M"}, {2'500'000, "3M"}, {999'499'999, "999M"}, {999'500'000, "1B"}, {INT_MAX, "2B"},
        {7e12, "7T"},      {1e15, "1.00aa"},  {2.5e18, "2.50bb"},    {1e90, "1.00zz"},    {1e96, "error"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(helper::format_short_money(number), text);
}

TEST(Helper, GroupsThousandsWithSpaces) {
    // Rounding comes before grouping, so 999.5 gains a space as 1 000, and -0.4 loses its minus
    // sign.
    const std::pair<double, std::string> cases[] = {
        {0, "0"},   {999, "999"}, {999.5, "1 000"}, {1'234'567, "1 234 567"}, {-123'456, "-123 456"},
        {-0.4, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(helper::format_thousand_space(number), text);
}

TEST(Helper, DrawsTheLowestValueTwiceAsOften) {
    const EngineState engine;  // The generator is the engine's.
    std::map<int, int> counts;
    for (int i = 0; i < 10'000; ++i) ++counts[helper::random(1, 4)];
    ASSERT_EQ(counts.size(), 4u);
    // The shares are those of five equal slots of which the lowest value has two: 4000 + 3 * 2000
    // = 10 000.
    for (int value = 1; value <= 4; ++value) EXPECT_NEAR(counts[value], value == 1 ? 4000 : 2000, 200);
}

TEST(Helper, NeverRepeatsADrawUnlessItHasNoChoice) {
    const EngineState engine;
    // With two values to choose from, each draw must be the other one. The first is 1, as if 0 had
    // been drawn before it.
    for (const int expected : {1, 0, 1, 0}) EXPECT_EQ(helper::random_not_duplicate(0, 1), expected);
    EXPECT_EQ(helper::random_not_duplicate(0, 0), 0);
}

TEST(Helper, EncodesAndDecodesBase64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"日本語?", "5pel5pys6KqePw=="}};
    for (const auto& [text, base64] : cases) {
        EXPECT_EQ(helper::encode64(text), base64);
        EXPECT_EQ(helper::decode64(base64), text);
    }
    // In turn: a length that is no multiple of four, one digit whose 6 bits cannot fill a byte,
    // padding in the middle, and a character outside the alphabet.
    for (const char* bad : {"Zg", "Z===", "Z=g=", "Zm9!"}) {
        EXPECT_THROW(helper::decode64(bad), std::invalid_argument) << bad;
    }
}

TEST(Helper, GivesGreyForABadColour) {
    // The digits run red, green, blue, alpha, so this is a fully transparent red. The next has
    // seven digits and falls back to opaque grey.
    EXPECT_EQ(helper::color_from_hex("#FF000000"), (Color{1, 0, 0, 0}));
    EXPECT_EQ(helper::color_from_hex("#FFFFFFA"), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Helper, WritesTheDevelopmentLogOnlyInDevelopment) {
    const EngineState engine;  // Which keeps the journal and the development flag.
    Journal::set_enabled(true);
    // The journal is on already, so only the development flag can keep this line out.
    helper::LOG_EDITOR("unseen");
    Application::set_development(true);
    helper::LOG_EDITOR("seen");
    EXPECT_EQ(Journal::take(Journal::Topic::log), std::vector<std::string>{"seen"});
}

TEST(Helper, FindsCornersOfASpriteAndTheWayBack) {
    Sandbox game;
    Object& object = Scenes::root().add_child("sign");
    object.add<SpriteRenderer>().sprite = Sprite::load("ui/pictures/logo");
    object.set_position({10, 20});
    // Seen from the position (10, 20), the corners lie 4.5 to the left and 1.5 up or down, so the
    // sprite is 9 by 3 around its position.
    EXPECT_EQ(helper::get_corner_top_left(object), (Vec3{5.5f, 21.5f}));
    EXPECT_EQ(helper::get_corner_bottom_left(object), (Vec3{5.5f, 18.5f}));
    for (int corner = 0; corner <= 4; ++corner) {
        EXPECT_EQ(helper::position_from_corner(object, helper::get_corner(object, corner), corner),
                  (Vec3{10, 20}));
    }
}

TEST(Helper, ReplacesAnObjectByACopyOnTopThatLooksTheSame) {
    Sandbox game;
    Object& parent = game.add_object();
    const Ref<Object> original = label(parent, "first", whole_parent, "text").object();
    parent.add_child("second");
    original->set_active(false);

    Object& copy = helper::GUI_top(*original);
    EXPECT_FALSE(original);
    // The original is gone, which moves the second child to index 0 and leaves the copy last.
    EXPECT_EQ(&parent.child(1), &copy);
    EXPECT_EQ(helper::get_child_contains(parent, "irs"), &copy);
    EXPECT_EQ(game.text("first"), "text");
    EXPECT_EQ(copy.get_all<Shadow>().size(), 2u);
}

}  // namespace
