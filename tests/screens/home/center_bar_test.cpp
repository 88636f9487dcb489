#include <gtest/gtest.h>

#include "screens/home/bars/ui_home_bars.h"

namespace zilun {
namespace {

// The seal is 340 across, each companion 240, 40 apart.
constexpr Vec2 kSeal{340, 340};
constexpr Vec2 kCompanion{240, 240};
constexpr float kGap = 40;

TEST(CenterBarTest, TheSealStaysCentredOverItsCompanionsOrBetweenThem) {
    struct Case {
        int companions;
        bool landscape;
        Vec2 size;
        Vec2 play;
        std::vector<Vec2> others;
    };
    const Case cases[] = {
        {0, false, {340, 340}, {0, 0}, {}},
        {0, true, {340, 340}, {0, 0}, {}},
        // Beneath the seal, in a row centred under it.
        {1, false, {340, 620}, {0, 140}, {{0, -190}}},
        {2, false, {520, 620}, {0, 140}, {{-140, -190}, {140, -190}}},
        // On its side two flank it; one alone still stands beneath, keeping the group centred.
        {2, true, {900, 340}, {0, 0}, {{-330, 0}, {330, 0}}},
        {1, true, {340, 620}, {0, 140}, {{0, -190}}},
    };
    for (const Case& c : cases) {
        const CenterBarPlacement p =
            PlaceCenterBar(kSeal, kCompanion, c.companions, c.landscape, kGap);
        const std::string label =
            std::to_string(c.companions) + (c.landscape ? " landscape" : " portrait");
        EXPECT_EQ(p.size, c.size) << label;
        EXPECT_EQ(p.play, c.play) << label;
        EXPECT_EQ(p.companions, c.others) << label;
        // Nothing leaves the bar.
        for (const Vec2& at : p.companions) {
            EXPECT_LE(std::abs(at.x) + kCompanion.x / 2, p.size.x / 2) << label;
            EXPECT_LE(std::abs(at.y) + kCompanion.y / 2, p.size.y / 2) << label;
        }
    }
}

}  // namespace
}  // namespace zilun
