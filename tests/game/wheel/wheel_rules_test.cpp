#include <cmath>

#include <gtest/gtest.h>

#include "game/wheel/wheel_rules.h"

namespace zilun {
namespace {

TEST(WheelSlotPosition, SlotsGoCounterClockwiseFromTheRightJustInsideTheDisc) {
    // 4 slots on a 10 x 10 wheel with letters 1 wide: radius 10 / 2 x 0.9 - 0.5 = 4.
    const struct {
        int slot;
        Vec2 expected;
    } cases[] = {{0, {4, 0}}, {1, {0, 4}}, {2, {-4, 0}}, {3, {0, -4}}};
    for (const auto& c : cases) {
        const Vec3 p = WheelSlotPosition(c.slot, 4, {10, 10}, 1);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << "slot " << c.slot;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << "slot " << c.slot;
    }
    // The smaller side sets the radius.
    EXPECT_NEAR(WheelSlotPosition(0, 3, {20, 6}, 0.4f).x, 6 * 0.45f - 0.2f, 1e-4);
    EXPECT_EQ(WheelSlotPosition(0, 0, {10, 10}, 1), Vec3(0));
}

TEST(IndexOfAnswer, MatchesWholeAnswersWithoutCaseFirstOneWins) {
    const std::vector<std::string> answers = {"Sol", "明月", "SOL", "明"};
    EXPECT_EQ(IndexOfAnswer("sOL", answers), 0);
    EXPECT_EQ(IndexOfAnswer("明月", answers), 1);
    EXPECT_EQ(IndexOfAnswer("明", answers), 3);
    EXPECT_EQ(IndexOfAnswer("月明", answers), -1);
    EXPECT_EQ(IndexOfAnswer("", answers), -1);
    EXPECT_EQ(IndexOfAnswer("", {""}), -1);
}

TEST(WheelPath, FollowsTheFinger) {
    // Each case starts at `start` (-1: beside the letters) on a wheel of `letters` letters, then
    // enters the letters listed.
    const struct {
        const char* name;
        int letters;
        int start;
        std::vector<int> entered;
        std::vector<int> path;
    } cases[] = {
        {"a letter re-entered at once counts once", 5, 0, {0, 1, 1}, {0, 1}},
        {"back onto the letter before takes the last back", 5, 0, {1, 2, 1}, {0, 1}},
        {"stepping back twice", 5, 0, {1, 2, 1, 0}, {0}},
        {"an earlier letter may come again", 5, 0, {1, 2, 0}, {0, 1, 2, 0}},
        {"never more entries than letters", 3, 0, {1, 2, 0}, {0, 1, 2}},
        {"a full path still steps back", 3, 0, {1, 2, 0, 1}, {0, 1}},
        {"a press beside the letters starts empty", 5, -1, {3, 4}, {3, 4}},
        {"the start letter is not added twice", 5, 2, {2, 2}, {2}},
    };
    for (const auto& c : cases) {
        WheelPath path;
        path.Start(c.start);
        for (int letter : c.entered) path.Enter(letter, c.letters);
        EXPECT_EQ(path.letters(), c.path) << c.name;
    }
}

TEST(WheelPath, ReportsWhatEachLetterDid) {
    WheelPath path;
    path.Start(0);
    EXPECT_EQ(path.Enter(1, 3), WheelPath::Step::Added);
    EXPECT_EQ(path.Enter(1, 3), WheelPath::Step::None);
    EXPECT_EQ(path.Enter(2, 3), WheelPath::Step::Added);
    EXPECT_EQ(path.Enter(0, 3), WheelPath::Step::Refused);
    EXPECT_EQ(path.Enter(1, 3), WheelPath::Step::Undone);
    EXPECT_EQ(path.undone(), 2);
    EXPECT_FALSE(path.Holds(2));
}

TEST(RandomLetterTilt, StaysWithinThirtyDegreesInStepsOfSixTenths) {
    for (int i = 0; i < 200; ++i) {
        const float t = RandomLetterTilt();
        EXPECT_GE(t, -30.0f);
        EXPECT_LE(t, 29.4f + 1e-4f);
        const float steps = (t + 30) / 0.6f;
        EXPECT_NEAR(steps, std::round(steps), 1e-3);
    }
}

TEST(ShiftClearOf, MovesAsLittleAsClearsTheBarsSidewaysElseDown) {
    // A screen 1000 wide with a bar at each top corner; boxes 200 × 100, gap 10.
    const std::vector<Rect> bars = {{0, 900, 300, 100}, {700, 900, 300, 100}};
    struct Case {
        Rect box;
        Vec2 shift;
    };
    const Case cases[] = {
        {{400, 880, 200, 100}, {0, 0}},    // between the bars: stays
        {{400, 700, 200, 100}, {0, 0}},    // under them: stays
        {{560, 880, 200, 100}, {-70, 0}},  // over the right bar: to its left
        {{250, 880, 200, 100}, {60, 0}},   // over the left bar: to its right
        {{350, 880, 400, 100}, {0, -90}},  // too wide for the gap: under the bars
    };
    for (const Case& c : cases) {
        const Vec2 shift = ShiftClearOf(c.box, bars, 10, {0, 0, 1000, 1000});
        EXPECT_NEAR(shift.x, c.shift.x, 1e-3) << c.box.x << " " << c.box.width;
        EXPECT_NEAR(shift.y, c.shift.y, 1e-3) << c.box.x << " " << c.box.width;
    }
}

TEST(BesideDisc, AButtonOnTheDiagonalKeepsItsGapFromTheRim) {
    const Vec2 at = BesideDisc({-1, 1}, 600, 100, 20);
    EXPECT_LT(at.x, 0);
    EXPECT_GT(at.y, 0);
    EXPECT_NEAR(std::hypot(at.x, at.y), 300 + 50 + 20, 1e-3);
}

}  // namespace
}  // namespace zilun
