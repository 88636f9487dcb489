/*
 * Checks the text of the children's won pop-up in both languages against the shipped strings. The
 * test walks from the home screen into the first level, then for each language opens the pop-up
 * directly, without solving the level, reads its text and closes it.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/levels/place/level_manager.h"
#include "engine/scene/object.h"
#include "engine/system/system_language.h"
#include "framework/app/language/language.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "framework/ui/widgets/ui_text_view.h"
#include "game/flow/game_view_controller.h"
#include "game/popups/won/ui_game_win.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// What the shipped texts say where a level has just been won.
class WonTextsTest : public RoadFixture {
protected:
    /// Home, play, then the first item of each list on the way: the game of level 0.
    void OpenFirstLevel() {
        TapNamed("BtnPlay");
        for (const char* page : {"UIPlaceController", "UIGuankaController"}) {
            if (UICellItemBase* first = ShownItem(page, 0)) TapOn(first->object());
        }
        ASSERT_TRUE(GameViewController::main().isActive);
    }
};

TEST_F(WonTextsTest, TheChildrensWonPopupPraisesTheLevelJustWonNotTheWholeGame) {
    StartGame("kids");
    OpenFirstLevel();
    ASSERT_GT(LevelManager::main().maxGuankaNum(), 1) << "the first level is not the last";
    struct Case {
        SystemLanguage language;
        const char* body;
    };
    for (const Case& c : {Case{SystemLanguage::ChineseSimplified, "答对啦，继续加油！"},
                          Case{SystemLanguage::English, "Solved! Keep it up!"}}) {
        // The language is set before Show, so that the pop-up is built with the texts of that
        // language.
        Language::main().SetLanguage(static_cast<int>(c.language), true);
        PopUpManager::main()->Show<UIViewPop>("App/Prefab/Game/GameFinish/UIGameWin", nullptr,
                                              nullptr);
        Wait(1);
        // Show is asked only for the base type, so the children's component is looked up on the
        // objects of the open pop-ups.
        UIGameWinKids* won = nullptr;
        for (UIViewPop* pop : PopUpManager::main()->openPopups()) {
            if (auto* kids = pop->object().Get<UIGameWinKids>()) won = kids;
        }
        ASSERT_NE(won, nullptr);
        EXPECT_EQ(won->textView->text(), c.body);
        // Closing and waiting clears this pop-up away, so the next pass finds its own.
        won->Close();
        Wait(1);
    }
}

}  // namespace
}  // namespace zilun
