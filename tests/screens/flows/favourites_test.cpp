/*
 * Stores one idiom, one riddle and one saying, restarts the engine, and takes the favourites page
 * through its tabs, a detail pop-up, both ways of deleting, and back. Open starts the screens and
 * pushes the page on `navi`; page, Cells and TapTab then work on the controller held by
 * LoveViewController. Each step relies on what the steps before it left in the store, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include "content/db/favourites/db_love.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/text_width.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/popups/base/ui_game_pop_base.h"
#include "screens/favourites/love_view_controller.h"
#include "screens/router/screens_router.h"
#include "screens_fixture.h"

namespace zilun {
namespace {

class FavouritesTest : public ScreensFixture {
protected:
    void Open() {
        StartScreens();
        navi.Push(&LoveViewController::main());
        RunFrames(3);
    }

    // Valid only between Open and the Back at the end: `ui` is empty once the page is popped, and
    // this would dereference null.
    UILoveController& page() const { return *LoveViewController::main().ui; }

    std::vector<UILoveCellItem*> Cells() const {
        std::vector<UILoveCellItem*> cells;
        for (Object* obj : page().object().Subtree()) {
            auto* cell = obj->Get<UILoveCellItem>();
            // A cell can be active while its content is hidden, so both are checked; otherwise
            // empty rows would count as favourites.
            if (cell && obj->isActiveInScene() && cell->objContent->isActive())
                cells.push_back(cell);
        }
        return cells;
    }

    void TapTab(int index) {
        TapOn(page().uiSegment->GetItem(index)->object());
        RunFrames(2);
    }
};

TEST_F(FavouritesTest, KeptFavouritesSurviveARestartOpenTheirDetailsAndDelete) {
    StartScene();
    auto idiom = std::make_shared<IdiomItemInfo>();
    idiom->id = idiom->title = "画蛇添足";
    // AddItem is given no family, so the GetDB call before it must name the one the item belongs
    // to.
    DBLove::main().GetDB("Idiom");
    DBLove::main().AddItem(idiom);
    auto riddle = std::make_shared<DBInfoRiddle>();
    riddle->head = "千里相逢";
    riddle->end = "重";
    DBLove::main().GetDB("Riddle");
    DBLove::main().AddItem(riddle);
    auto saying = std::make_shared<DBInfoXiehouyu>();
    saying->head = "外甥打灯笼";
    saying->end = "照旧";
    DBLove::main().GetDB("Xiehouyu");
    DBLove::main().AddItem(saying);
    // Ends the run that wrote the items, so the page below can only show what was kept in storage.
    StopEngine();

    Open();
    // One tab per family of the place list: idioms, riddles, sayings.
    ASSERT_EQ(page().uiSegment->GetCount(), 3);
    EXPECT_TRUE(page().uiSegment->object().isActive());
    // The tabs stand side by side, each wide enough for its whole title.
    for (int k = 0; k < 3; ++k) {
        const SegmentItem& tab = *page().uiSegment->GetItem(k);
        EXPECT_LE(TextWidth(*tab.textTitle), tab.textTitle->transform().width()) << k;
        // The first tab has no left neighbour to compare with.
        if (k == 0) continue;
        const SegmentItem& before = *page().uiSegment->GetItem(k - 1);
        // The right edge of one tab may touch the left edge of the next but not pass it.
        EXPECT_LE(before.transform().worldBounds().max().x, tab.transform().worldBounds().min().x)
            << k;
    }
    // The page opens on tab 0, so the idiom is listed without a tap.
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->textTitle->text(), "画蛇添足");
    EXPECT_TRUE(page().btnDeleteAll->object().isActive());
    EXPECT_FALSE(page().textDetail->object().isActive());

    TapTab(2);
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->textTitle->text(), "外甥打灯笼");
    EXPECT_FALSE(Cells()[0]->textPinyin->object().isActive());

    TapTab(1);
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->textTitle->text(), "千里相逢");
    // The cell opens the riddle's detail pop-up.
    TapOn(Cells()[0]->object());
    RunFrames(3);
    const auto popups = PopUpManager::main()->openPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->object().Get<UIDetailBase>());
    popups[0]->Close();
    // Gives the pop-up time to leave, so that it does not take the tap meant for the delete
    // button.
    driver().Wait(0.5);

    // Deleting the last riddle shows the empty text and hides delete-all.
    TapOn(Cells()[0]->btnDelete->object());
    RunFrames(2);
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(page().textDetail->object().isActive());
    EXPECT_FALSE(page().btnDeleteAll->object().isActive());

    // Delete all clears the listed family only.
    TapTab(0);
    TapOn(page().btnDeleteAll->object());
    RunFrames(2);
    EXPECT_TRUE(Cells().empty());
    TapTab(2);
    // The riddles were already deleted one by one, so the saying is what shows that delete-all on
    // the idiom tab left other families alone.
    EXPECT_EQ(Cells().size(), 1u);

    // Back pops the page.
    driver().Back();
    RunFrames(2);
    EXPECT_FALSE(LoveViewController::main().ui);
}

}  // namespace
}  // namespace zilun
