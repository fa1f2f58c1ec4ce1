/*
 * Surveys small levels built from boxes and checks whether the route map finds a finish and
 * whether it reports a leak. The fixture lays down the side walls and the finish line, and a test
 * adds its own boxes before it surveys, since the map is built from the boxes present.
 */
#include "playtest/route_map.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/kit_test.h"

namespace {

class RouteMapTest : public KitTest {
protected:
    RouteMapTest() {
        Launch();
        // Centred at 6.7 and 3 wide, the walls have their inner faces at x = -5.2 and 5.2, so the
        // finish line of 10.4 spans the whole gap.
        SpawnBox("Wall", {-6.7F, 0}, {3, 40});
        SpawnBox("Wall", {6.7F, 0}, {3, 40});
        SpawnBox("FinishLine", {0, 15}, {10.4F, 0.2F});
    }

    void SpawnBox(std::string_view tag, Vec2 center, Vec2 size) {
        Spawn(fmt::format("{{tag: {}, position: [{}, {}, 0], BoxCollider: {{size: [{}, {}]}}}}",
                          tag, center.x, center.y, size.x, size.y));
    }

    static Playtest::RouteMap SurveyFrom(Vec2 start) { return {{{-16, -16}, {16, 31}}, start}; }
};

TEST_F(RouteMapTest, APlayerBetweenAWallAndABlockFindsTheWayOut) {
    // The block leaves the width of two cells beside the wall, on the grid's lines.
    SpawnBox("Wall", {-2.8F, 7.5F}, {3.2F, 1.1F});
    // The wall ends at x = -5.2 and the block begins at -4.4. Both starts lie in that gap of 0.8,
    // the first 0.01 from the block and the second 0.01 from the wall.
    EXPECT_TRUE(SurveyFrom({-4.41F, 7.72F}).Finish().has_value());
    EXPECT_TRUE(SurveyFrom({-5.19F, 7.63F}).Finish().has_value());
}

TEST_F(RouteMapTest, APlayerWalledInFindsNoFinishAndAnOpenLevelLeaks) {
    SpawnBox("Wall", {0, 4}, {4, 0.5F});
    SpawnBox("Wall", {0, 0}, {4, 0.5F});
    SpawnBox("Wall", {-2, 2}, {0.5F, 4.5F});
    SpawnBox("Wall", {2, 2}, {0.5F, 4.5F});
    EXPECT_FALSE(SurveyFrom({0, 2}).Finish().has_value());
    EXPECT_FALSE(SurveyFrom({0, 2}).Leaks());
    EXPECT_TRUE(SurveyFrom({0, 10}).Leaks());
}

}  // namespace
