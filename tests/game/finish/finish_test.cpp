/*
 * Checks what a player meets around the end of a game: restarting from the fail pop-up, the coin
 * bar with the shop behind it, and the text for sharing. A navigation controller holding one blank
 * page gives these something to open over. Progress, levels and coins sit in shared managers, so
 * each test sets them up before it opens or reads anything.
 */
#include <gtest/gtest.h>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/storage/preferences.h"
#include "engine/world/camera.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/finish/finish_views.h"
#include "screens/flows/screens_fixture.h"
#include "screens/router/screens_router.h"
#include "screens/shop/shop_view_controller.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

// A page with nothing on it but a stretched root view. The coin bar test hangs its bar under that
// view.
class Blank : public UIViewController {
public:
    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        Object& root = Object::Create("Page", objController.get());
        root.transform().Stretch();
        root.Add<UIView>().SetController(*this);
    }
};

class FinishTest : public UIKitFixture {
protected:
    void SetUp() override {
        StartScene();
        RegisterScreens();
        sceneRoot().SetRootViewController(&navi);
        navi.Push(&page);
        RunFrames(2);
    }
    void TearDown() override {
        // Drops the services a test may have installed, so that they do not carry over into the
        // next one.
        ScreenServices::Set(nullptr);
        UIKitFixture::TearDown();
    }

    // The pop-up arrives through the callback, which writes to a local captured by reference. The
    // pointer is therefore read only after the two frames have run.
    UIGameFail& OpenFail() {
        UIGameFail* fail = nullptr;
        PopUpManager::main()->Show<UIGameFail>("AppCommon/Prefab/Game/UIGameFail",
                                               [&](UIGameFail& pop) { fail = &pop; }, {});
        RunFrames(2);
        EXPECT_NE(fail, nullptr);
        return *fail;
    }

    // The scene root and the controller are given the addresses of these two, so they are fixture
    // members that outlast TearDown.
    NaviViewController navi;
    Blank page;
};

TEST_F(FinishTest, RestartStartsTheFirstPlaceAgainWithItsOwnLevels) {
    LevelManager& levels = LevelManager::main();
    const ItemList firstPlace = levels.GetGuankaListOfPlace(0);
    ASSERT_FALSE(firstPlace.empty());
    // The place is set first because level and finished level are stored per place: 7 and 6 end up
    // under keys that end in "3".
    levels.placeLevel = 3;
    levels.SetGameLevel(7);
    levels.SetGameLevelFinish(6);
    levels.ParseGuanka();
    const std::string placeThreeFirst = GameLevelParse::main().GetGuankaItemInfo(0)->id;
    // If both places began with the same level, the last id check could not tell whether the
    // restart had loaded new levels.
    ASSERT_NE(placeThreeFirst, firstPlace[0]->id);

    UIGameFail& fail = OpenFail();
    TapOn(fail.btnRestart->object());
    EXPECT_TRUE(fail.isClosing());
    EXPECT_EQ(levels.placeLevel, 0);
    EXPECT_EQ(levels.gameLevel(), 0);
    EXPECT_EQ(levels.gameLevelFinish(), -1);
    // The levels now held are the first place's, not those of place 3.
    EXPECT_EQ(GameLevelParse::main().GetGuankaItemInfo(0)->id, firstPlace[0]->id);
    // The restart moves to place 0 but must leave the progress saved for place 3 untouched.
    EXPECT_EQ(Preferences::main().GetInt(std::string(LevelManager::KEY_GAME_LEVEL_PLACE) + "3"), 7);
    EXPECT_EQ(
        Preferences::main().GetInt(std::string(LevelManager::KEY_GAME_LEVEL_PLACE_FINISH) + "3"),
        6);
}

TEST_F(FinishTest, CoinBarIsAsWideAsItsCountAndShowsCoinsEarnedInTheShop) {
    Common::SetGold(1234);
    // A review page to rate on, so that the shop has its rating row.
    ScreenServices::Set(std::make_unique<RatableStore>());
    UIGoldBar& bar = *PrefabCache::main()
                          .Load("AppCommon/Prefab/Game/UIGoldBar")
                          ->Instantiate(&page.view->object())
                          .Get<UIGoldBar>();
    RunFrames(1);
    EXPECT_EQ(bar.textGold->text(), "1234");
    // The label must be as wide as its digits measure at its own font size, so a longer count
    // makes a wider bar.
    EXPECT_FLOAT_EQ(
        bar.textGold->transform().width(),
        static_cast<float>(Common::GetStringLength("1234", "Arial", bar.textGold->fontSize())));

    TapOn(bar.object());
    RunFrames(3);
    UIShop* shop = ShopViewController::main().ui.get();
    ASSERT_NE(shop, nullptr);
    // The rating row pays its 5 coins; the bar learns of them when the shop closes.
    ASSERT_EQ(shop->listItem[1]->id, UIShop::ID_GOLD_COMMENT);
    Object* ratingRow = nullptr;
    // Picks the second visible cell, to match listItem[1]. The counter comes last in the
    // condition, so hidden cells and other objects do not advance it.
    int k = 0;
    for (Object* obj : shop->object().Subtree()) {
        if (obj->Get<UICellItemBase>() && obj->isActiveInScene() && k++ == 1) ratingRow = obj;
    }
    ASSERT_NE(ratingRow, nullptr);
    TapOn(*ratingRow);
    // The 5 coins are already earned, but the bar still shows the old count while the shop is
    // open.
    EXPECT_EQ(bar.textGold->text(), "1234");
    driver().Back();
    RunFrames(2);
    // The shop is gone once Back has run, so the raw shop pointer must not be used from here on.
    // The bar then shows 1234 + 5 = 1239.
    EXPECT_FALSE(ShopViewController::main().ui);
    EXPECT_EQ(bar.textGold->text(), "1239");
}

TEST_F(FinishTest, ShareDetailNamesTheLevelOrASpace) {
    // Called for its effect: it fills the level list that the next lines read.
    LevelManager::main().GetGuankaListOfPlace(0);
    const ItemInfoPtr level =
        GameLevelParse::main().GetGuankaItemInfo(LevelManager::main().gameLevel());
    ASSERT_TRUE(level);
    EXPECT_NE(UIGameFinish::ShareDetail().find(level->title), std::string::npos);
    // With the list empty there is no title to name, so a single space takes the place of "xxx" in
    // the text.
    GameLevelParse::main().CleanGuankaList();
    EXPECT_EQ(UIGameFinish::ShareDetail(),
              Language::main().GetReplaceString("UIGAME_SHARE_DETAIL", "xxx", " "));
}

}  // namespace
}  // namespace zilun
