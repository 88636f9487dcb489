#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/place/level_manager.h"
#include "engine/scene/object.h"
#include "framework/app/scene/screen_router.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/ui_cell_word.h"
#include "screens/howtoplay/how_to_play_view_controller.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

class HowToPlaySampleTest : public RoadFixture {
protected:
    /// Starts the edition on a screen of `shape` with the first place's levels read (word lists,
    /// where the second page has its rows) and opens how to play; its panel, or null.
    UIHowToPlayController* OpenHelp(const char* edition, Size shape, SystemLanguage language) {
        StartGame(edition, shape, language);
        LevelManager::main().ParseGuanka();
        ScreenRouter::main().ShowHowToPlay();
        Wait(1);
        return HowToPlayViewController::main().uiController.get();
    }
};

// The page's sample wheel shows the kind of letters the edition's own wheel holds, in the
// language in use, as the built edition's page draws them.
TEST_F(HowToPlaySampleTest, TheSampleWheelShowsTheEditionsLetters) {
    const struct {
        const char* edition;
        SystemLanguage language;
        std::vector<std::string> letters;
    } cases[] = {
        {"words", SystemLanguage::English, {"A", "T", "C"}},
        {"idiom", SystemLanguage::ChineseSimplified, {"字", "轮", "游"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        ASSERT_TRUE(OpenHelp(c.edition, {1080, 1920}, c.language));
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

// The fill-in page's sample rows are spelled with the same letters: the open row with the two that
// the first page's line joins, the locked row with all three.
TEST_F(HowToPlaySampleTest, TheSampleRowsShowTheEditionsLetters) {
    const struct {
        const char* edition;
        SystemLanguage language;
        std::vector<std::string> open;
    } cases[] = {
        {"poem", SystemLanguage::ChineseSimplified, {"字", "轮"}},
        {"poem", SystemLanguage::English, {"字", "轮"}},
        {"words", SystemLanguage::English, {"A", "T"}},
        {"words", SystemLanguage::ChineseSimplified, {"A", "T"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) +
                     (c.language == SystemLanguage::English ? " en" : " zh"));
        ASSERT_TRUE(OpenHelp(c.edition, {1080, 1920}, c.language));
        const UIHowToPlayPage1* page = HowToPlayViewController::main().uiController->uiPage1.get();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->cellItem0 && page->cellItem1) << "a word-list level shows two rows";
        std::vector<std::string> open;
        for (int k = 0; k < page->cellItem0->count(); ++k) {
            const UILetterItem& cell = page->cellItem0->GetItem(k);
            EXPECT_EQ(cell.GetStatus(), UILetterItem::Status::UNLOCK);
            open.push_back(cell.wordDisplay);
        }
        EXPECT_EQ(open, c.open);
        ASSERT_EQ(page->cellItem1->count(), 3);
        EXPECT_EQ(page->cellItem1->GetItem(2).GetStatus(), UILetterItem::Status::LOCK);
        StopEngine();
    }
}

// On every shape of screen, the sample wheel and the sample rows stand between the page's title
// and its text, as a phone on its side leaves them little room.
TEST_F(HowToPlaySampleTest, TheSamplesKeepClearOfTheTitleAndTheTextAtEveryShape) {
    for (const Size& shape :
         {Size{1080, 1920}, Size{1920, 1080}, Size{942, 530}, Size{2048, 1536}, Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
        ASSERT_TRUE(OpenHelp("words", shape, SystemLanguage::English));
        const UIHowToPlayController& panel = *HowToPlayViewController::main().uiController;
        for (const char* page : {"Page0", "Page1"}) {
            const Object* at = panel.object().FindDescendant(page);
            ASSERT_NE(at, nullptr);
            const Rect sample = at->FindChild(std::string(page) == "Page0" ? "Guide" : "Cells")
                                    ->transform()
                                    .worldBounds();
            for (const char* neighbour : {"Plaque", "DetailPlaque"}) {
                EXPECT_FALSE(Overlap(sample, at->FindChild(neighbour)->transform().worldBounds()))
                    << page << "'s sample over its " << neighbour;
            }
        }
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
