/*
 * Lays out a small made-up plan and compares the track's height at chosen points with values
 * worked out by hand, then looks at the gorge under its bridge.
 */
#include "content/world/track.h"

#include <gtest/gtest.h>

#include "content/world/track_plan.h"

namespace {

TrackPlan plan_with_first_flag_at(int x) {
    return TrackPlan::read(DataNode::parse(R"({"flags": [)" + std::to_string(x) + R"(, 200, 300],
        "sections": {
          "hump": [{"shape": "hill", "length": 40, "height": 3, "rise": 1}],
          "gap": [{"shape": "line", "length": 10}, {"shape": "bridge", "length": 12}, {"shape": "line", "length": 8}],
          "bumps": [{"shape": "dome", "length": 9, "height": 1, "repeat": 3, "vary": 0.4}],
          "descent": [{"shape": "climb", "length": 60, "rise": -6}]},
        "course": [{"section": "hump", "height": 2}, {"section": "gap"}, {"section": "bumps", "until": 700},
                   {"section": "descent"}]})",
                                           "track"));
}

// The hump covers 0 to 40 and its height of 2 is a factor, so it peaks at 3 * 2 = 6 and ends at 1
// * 2 = 2. The gap runs on to 70 with its bridge from 50 to 62, and the descent takes 700 to 760
// from 2 down to -4.
TEST(Track, LaysSectionsEndToEndAndCutsAGorgeUnderEachBridge) {
    const Track track(plan_with_first_flag_at(100));
    for (Vec2 expected : {Vec2{-20, 0}, {20, 6}, {45, 2}, {66, 2}, {704, 1.9f}, {730, -1}, {759, -4}}) {
        EXPECT_NEAR(track.point_at(expected.x).y, expected.y, 0.06f) << "at x = " << expected.x;
    }
    ASSERT_EQ(track.gorges.size(), 1u);
    EXPECT_NEAR(track.gorges[0].near_edge.x, 50, 0.5f);
    EXPECT_NEAR(track.gorges[0].far_edge.x, 62, 0.5f);
    EXPECT_LT(track.point_at(56).y, -8);
    // A flag at 56 would stand over the gorge.
    EXPECT_THROW(plan_with_first_flag_at(56), DataError);
}

}  // namespace
