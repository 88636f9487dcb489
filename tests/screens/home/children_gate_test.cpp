/*
 * Checks that in the children's edition the rating, update and share controls lead to the parent
 * gate, and that no outside page opens before a right answer. The first test runs a table of
 * roads: each starts a fresh engine, takes its own steps to the gate, then goes through the same
 * checks and answer. The second follows the shop's rating coins through a refusal and then a pass.
 * A loopback server stands for the store's host.
 */
#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/ui/alert/ui_view_alert.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "framework/ui/widgets/ui_button.h"
#include "game/finish/finish_views.h"
#include "game/flow/game_view_controller.h"
#include "screens/gate/parent_gate_view_controller.h"
#include "screens/home/actions/home_actions.h"
#include "screens/settings/setting_view_controller.h"
#include "screens/shop/shop_view_controller.h"
#include "services/version/app_version.h"
#include "services/version/app_version_base.h"
#include "support/loopback_http.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// The children's edition with its store's host set, so that every rating control shows.
class ChildrenGateTest : public RoadFixture {
protected:
    // The members are constructed before this body runs, so the server's address is known when the
    // file is written. The folder is named here because the game must find the file as soon as a
    // test starts it.
    ChildrenGateTest() {
        assets.Write("GameData/common/services.json",
                     R"({"hosts": {"taptap": ")" + server.Url("") + "\"}}");
        assetsFirst = assets.path();
    }

    /// Taps the shown row of the open shop whose id is `id`.
    void TapShopRow(const char* id) {
        UIShop* shop = ShopViewController::main().ui.get();
        ASSERT_NE(shop, nullptr);
        for (auto* item : shop->object().GetAllInSubtree<UICellItemBase>()) {
            // A cell's index points into the shop's row data. The cast turns a negative index into
            // a huge one, so the single comparison below rejects it along with cells past the end
            // of the list.
            const auto index = static_cast<std::size_t>(item->index);
            if (item->object().isActiveInScene() && index < shop->listItem.size() &&
                shop->listItem[index]->id == id) {
                TapOn(item->object());
                return;
            }
        }
        FAIL() << "the shop shows no row " << id;
    }

    /// The last level's pop-up, as the game shows it, with one of its buttons tapped.
    void TapOnTheFinish(Handle<Button> UIGameFinish::*button) {
        // The pop-up is made straight from its template under the home, so no level has to be
        // played. The button comes as a pointer to member, which lets one helper serve both the
        // rating and the share.
        Object& finish = PrefabCache::main()
                             .Load("AppCommon/Prefab/Game/UIGameFinish")
                             ->Instantiate(Shown("UIHomeDefault"));
        Wait(0.1f);
        const UIGameFinish* view = finish.Get<UIGameFinish>();
        ASSERT_NE(view, nullptr);
        Button* tapped = (view->*button).get();
        ASSERT_NE(tapped, nullptr);
        ASSERT_TRUE(tapped->object().isActiveInScene());
        TapOn(tapped->object());
        // The pop-up goes once its button has been tapped; the gate it opened is looked for
        // afterwards by the caller.
        finish.Destroy();
    }

    /// Taps the yes of the alert on screen.
    void SayYes() {
        Object* alert = Shown("UIViewAlert");
        ASSERT_NE(alert, nullptr);
        TapOn(alert->Get<UIViewAlert>()->btnYes->object());
    }

    testing::LoopbackHttp server;
    TemporaryFolder assets;
};

TEST_F(ChildrenGateTest, EveryRoadOutAsksTheParentGateFirst) {
    // One record serves every road. The application holds only its address, so it has to outlive
    // each run of the loop.
    AppVersionBase update;  // A store check that found a newer version.
    update.appNeedUpdate = true;
    update.strUpdateNote = "1.1";
    update.strUrlAppstore = WebLink(server.Url("/app/zilun-kids-phone"));
    struct Road {
        const char* name;
        std::function<void()> take;
    };
    const Road roads[] = {
        {"the settings' rating row",
         [&] {
             TapNamed("BtnSetting");
             Object* row = nullptr;
             for (auto* item : Shown("UISettingController")->GetAllInSubtree<UISettingCellItem>())
                 if (item->tagValue == TAG_SETTING_COMMENT) row = &item->object();
             ASSERT_NE(row, nullptr);
             TapOn(*row);
         }},
        {"the settings' update",
         [&] {
             TapNamed("BtnSetting");
             for (auto* item : Shown("UISettingController")->GetAllInSubtree<UISettingCellItem>())
                 if (item->tagValue == TAG_SETTING_VERSION) TapOn(item->object());
             SayYes();
         }},
        {"the home's update",
         [&] {
             home_actions::OfferUpdate();
             Wait(0.5f);
             SayYes();
         }},
        {"the shop's rating row",
         [&] {
             ScreenRouter::main().ShowShop();
             Wait(0.5f);
             TapShopRow(UIShop::ID_GOLD_COMMENT);
         }},
        {"the shop's share row",
         [&] {
             ScreenRouter::main().ShowShop();
             Wait(0.5f);
             TapShopRow(UIShop::ID_GOLD_SHARE);
         }},
        {"the last level's rating", [&] { TapOnTheFinish(&UIGameFinish::btnComment); }},
        {"the last level's share", [&] { TapOnTheFinish(&UIGameFinish::btnShare); }},
        {"the rating prompt's yes",
         [&] {
             Object& shown = Object::Create("Alert");
             UIViewAlert& alert = shown.Add<UIViewAlert>();
             // The key name tells the handler which alert was answered, so an alert made by hand
             // can stand for the real rating prompt, with true as its yes.
             alert.keyName = GameViewController::STR_KEYNAME_VIEWALERT_COMMENT;
             GameViewController::main().OnUIViewAlertFinished(alert, true);
             shown.Destroy();
             Wait(0.5f);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        StartGame("kids");
        // Set after the start and before the road is taken, so the update roads find a newer
        // version to offer.
        AppVersion::main().appVersionBase = &update;
        road.take();
        Wait(0.5f);
        ASSERT_NE(Shown("UIParentGate"), nullptr);
        // Showing the gate is not enough: nothing may have been opened behind it either.
        EXPECT_TRUE(Application::main().opened().empty());
        // A grown-up's right answer lets the road go on: out, or to the share picker.
        UIParentGate& gate = *ParentGateViewController::main().ui;
        // The question is fixed at 3 times 4, so keys 1 and 2 give the right answer, 12. The key
        // handler is called directly, as the taps themselves are not what is tested here.
        gate.NewQuestion({3, 4});
        gate.OnClickImageNum(1);
        gate.OnClickImageNum(2);
        Wait(0.6f);
        // The share roads end at the picker inside the app and open no page, so either outcome
        // counts as going on.
        EXPECT_TRUE(!Application::main().opened().empty() || Shown("UIShare"));
        // The address of the local record is taken back before the engine stops, and the next road
        // sets it again on a fresh start.
        AppVersion::main().appVersionBase = nullptr;
        StopEngine();
    }
}

// The rating row's coins are for rating: a child who turns back at the gate has not rated.
TEST_F(ChildrenGateTest, TheShopsRatingRowPaysOnlyOnceTheGateIsPassed) {
    StartGame("kids");
    // The balance is read and not assumed, since the edition may start with coins of its own.
    const int before = Common::gold();
    ScreenRouter::main().ShowShop();
    Wait(0.5f);
    TapShopRow(UIShop::ID_GOLD_COMMENT);
    Wait(0.5f);
    ASSERT_NE(Shown("UIParentGate"), nullptr);
    EXPECT_EQ(Common::gold(), before) << "nothing is paid before the gate";
    ParentGateViewController::main().ui->OnClickBtnBack();
    Wait(0.6f);
    EXPECT_EQ(Common::gold(), before) << "nor when the child turns back";

    // Turning back must not use up the day's reward, so the same row is tapped again and still has
    // its coins to give.
    TapShopRow(UIShop::ID_GOLD_COMMENT);
    Wait(0.5f);
    UIParentGate& gate = *ParentGateViewController::main().ui;
    gate.NewQuestion({3, 4});
    gate.OnClickImageNum(1);
    gate.OnClickImageNum(2);
    Wait(0.6f);
    EXPECT_FALSE(Application::main().opened().empty());
    // The 5 coins come only with the review page opened, and both checks together tie the payment
    // to passing the gate.
    EXPECT_EQ(Common::gold(), before + 5) << "a grown-up opened the review page";
    StopEngine();
}

}  // namespace
}  // namespace zilun
