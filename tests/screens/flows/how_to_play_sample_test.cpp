#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "framework/app/scene/screen_router.h"
#include "framework/ui/widgets/ui_text.h"
#include "screens/howtoplay/how_to_play_view_controller.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

class HowToPlaySampleTest : public RoadFixture {};

// The page's sample wheel shows the kind of letters the edition's own wheel holds, in the
// language in use, as the built edition's page draws them.
TEST_F(HowToPlaySampleTest, TheSampleWheelShowsTheEditionsLetters) {
    const struct {
        const char* edition;
        SystemLanguage language;
        std::vector<std::string> letters;
    } cases[] = {
        {"words", SystemLanguage::English, {"C", "A", "T"}},
        {"idiom", SystemLanguage::ChineseSimplified, {"字", "轮", "游"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        StartGame(c.edition, {1080, 1920}, c.language);
        ScreenRouter::main().ShowHowToPlay();
        Wait(1);
        ASSERT_TRUE(HowToPlayViewController::main().uiController);
        const Object& page = HowToPlayViewController::main().uiController->object();
        std::vector<std::string> shown;
        for (const char* name : {"Letter0", "Letter1", "Letter2"}) {
            const Object* letter = page.FindDescendant(name);
            ASSERT_NE(letter, nullptr) << name;
            EXPECT_TRUE(letter->isActiveInScene()) << name;
            const UIText* text = letter->Get<UIText>();
            ASSERT_NE(text, nullptr) << name;
            shown.push_back(text->text());
        }
        EXPECT_EQ(shown, c.letters);
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
