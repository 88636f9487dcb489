/*
 * Checks the list rules as plain functions, from values in to values out, with no game started.
 */
#include <gtest/gtest.h>

#include "game/lists/rules/list_rules.h"

namespace zilun {
namespace {

TEST(ListRulesTest, LevelsUpToTheOneAfterTheLastWonAreOpen) {
    struct Case {
        int index;
        int finished;
        LevelState state;
    };
    // `finished` is the index of the last level won, or -1 for none. With 4, levels 0 to 4 are
    // unlocked, 5 is playable and 6 is locked.
    for (const Case& c : {Case{0, -1, LevelState::Playable}, Case{1, -1, LevelState::Locked},
                          Case{0, 4, LevelState::Unlocked}, Case{4, 4, LevelState::Unlocked},
                          Case{5, 4, LevelState::Playable}, Case{6, 4, LevelState::Locked}}) {
        EXPECT_EQ(LevelStateOf(c.index, c.finished), c.state) << c.index << " after " << c.finished;
    }
}

TEST(ListRulesTest, ItemSizesFollowTheCellAndTheAppType) {
    EXPECT_EQ(PlaceCellBaseSize("ZezeRazizez"), 360);
    EXPECT_EQ(PlaceCellBaseSize("paint"), 400);
    EXPECT_EQ(PlaceCellBaseSize("Kids"), 512);
    // A first argument of 0 means that the cell has no size of its own, and the app type then
    // decides.
    EXPECT_EQ(GuankaCellBaseSize(512, "ZezeRazizez"), 512) << "the cell's own wish comes first";
    EXPECT_EQ(GuankaCellBaseSize(0, "xiehanzi"), 320);
    EXPECT_EQ(GuankaCellBaseSize(0, "ZezeRazizez"), 192);
}

TEST(ListRulesTest, ANumberFillsEveryPlaceholderOrFollowsTheText) {
    EXPECT_EQ(NumberedTitle("第xxx章", 3), "第3章");
    EXPECT_EQ(NumberedTitle("xxx/xxx", 1), "1/1");
    EXPECT_EQ(NumberedTitle("Chapter ", 12), "Chapter 12");
}

TEST(ListRulesTest, ThePoemRingStartsAtTheTopAndGoesClockwise) {
    const Vec2 item{200, 200};
    // Radius: half the smaller side, less a tenth, less half a letter.
    const float r = 200 * 0.5f * 0.9f - 20 * 0.5f;
    // Here r is 100 * 0.9 - 10 = 80. Letter 0 of 4 stands at (0, 80), and a quarter turn clockwise
    // puts letter 1 at (80, 0), with y growing upwards.
    const Vec2 first = RingPosition(0, 4, item, 20);
    const Vec2 second = RingPosition(1, 4, item, 20);
    EXPECT_NEAR(first.x, 0, 1e-3);
    EXPECT_NEAR(first.y, r, 1e-3);
    EXPECT_NEAR(second.x, r, 1e-3) << "the second stands to the right";
    EXPECT_NEAR(second.y, 0, 1e-3);
}

}  // namespace
}  // namespace zilun
