// Pictures of every app screen, for looking at by eye; run with
//   screens_tests --gtest_also_run_disabled_tests --gtest_filter='*Gallery*'
// and find them in $ZILUN_SHOTS (default /tmp/zilun_screens).

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "game/finish/finish_views.h"
#include "screens/favourites/love_view_controller.h"
#include "screens/gate/parent_gate_view_controller.h"
#include "screens/howtoplay/how_to_play_view_controller.h"
#include "screens/progress/learn_view_controller.h"
#include "screens/router/screens_router.h"
#include "screens/settings/setting_view_controller.h"
#include "screens/share/picker_views.h"
#include "screens/shop/shop_view_controller.h"
#include "screens_fixture.h"

namespace zilun {
namespace {

// The parameter pairs a screen size with a language number.
class ScreensGallery : public ScreensFixture,
                       public ::testing::WithParamInterface<std::tuple<Size, int>> {};

TEST_P(ScreensGallery, DISABLED_Shots) {
    // Plain variables, not a structured binding: the lambdas below capture them.
    const Size size = std::get<0>(GetParam());
    const int language = std::get<1>(GetParam());
    StartScreens(size);
    // As the scene root does on a first run.
    Preferences::main().SetInt("STR_KEY_LANGUAGE", language);
    Language::main().SetLanguage(language, true);
    const char* env = std::getenv("ZILUN_SHOTS");
    const Path dir = env ? env : "/tmp/zilun_screens";
    std::filesystem::create_directories(dir);
    // The wait of 1.2 lets a view finish opening before it is saved. The name carries the size and
    // language, so "shop" at 1080 by 1920 in language 6 becomes shop_1080x1920_cn.png.
    auto shot = [&](const std::string& name) {
        driver().Wait(1.2);
        Driver::SaveScreenshot(dir /
                               (name + "_" + std::to_string(size.x) + "x" + std::to_string(size.y) +
                                (language == 10 ? "_en" : "_cn") + ".png"));
    };
    // For pop-ups that need no further steps. The two frames after Close let the view go before
    // the next one is opened.
    auto show = [&](PopViewController& c, const std::string& name) {
        c.Show(nullptr, nullptr);
        shot(name);
        c.Close();
        RunFrames(2);
    };
    ShowParentGate([] {});
    shot("gate");
    // The gate was opened by a function of its own and not by Show, so it is closed through its
    // controller here.
    ParentGateViewController::main().Close();
    show(ShopViewController::main(), "shop");
    show(ShareViewController::main(), "share");
    show(SettingViewController::main(), "settings");
    // The language list belongs to the settings view, which `show` has closed again, so it is
    // opened once more. The frames come before `uiSetting` is used.
    SettingViewController::main().Show(nullptr, nullptr);
    RunFrames(2);
    SettingViewController::main().uiSetting->ShowLanguage(true);
    shot("language");
    // Closes every pop-up still open, so that none covers the next picture.
    for (UIViewPop* pop : PopUpManager::main()->openPopups()) pop->Close();
    SettingViewController::main().Close();
    RunFrames(2);
    HowToPlayViewController::main().Show(nullptr, nullptr);
    shot("howtoplay");
    // Any value turns the dump on, even an empty one, since only the presence of the variable is
    // tested.
    if (std::getenv("ZILUN_DUMP")) {
        for (Object* obj : HowToPlayViewController::main().uiController->object().Subtree()) {
            std::printf("%s active=%d bounds=%s\n", obj->name.c_str(), obj->isActiveInScene(),
                        fmt::format("{}", obj->transform().worldBounds()).c_str());
        }
    }
    HowToPlayViewController::main().Close();
    RunFrames(2);
    navi.Push(&LoveViewController::main());
    shot("favourites");
    // Pages pushed on `navi` are popped after their picture, so the next one starts again from the
    // home view.
    navi.Pop();
    navi.Push(&LearnViewController::main());
    shot("progress");
    navi.Pop();
    // The finish view and the gold bar are placed straight under the home view, so no game has to
    // be played to its end.
    Object& finish = PrefabCache::main()
                         .Load("AppCommon/Prefab/Game/UIGameFinish")
                         ->Instantiate(&home.view->object());
    Object& gold = PrefabCache::main()
                       .Load("AppCommon/Prefab/Game/UIGoldBar")
                       ->Instantiate(&home.view->object());
    // Moves the bar 800 units up from its anchor.
    gold.transform().anchoredPosition = {0, 800};
    shot("finish");
    // Both were created by hand, so no controller removes them; left in place they would show
    // behind the "fail" picture.
    finish.Destroy();
    gold.Destroy();
    PopUpManager::main()->Show<UIGameFail>("AppCommon/Prefab/Game/UIGameFail", {}, {});
    shot("fail");
    if (std::getenv("ZILUN_DUMP")) {
        // Besides the bounds, this dump prints each object's opacity, which tells a faded object
        // from one that is out of place.
        for (UIViewPop* pop : PopUpManager::main()->openPopups()) {
            for (Object* obj : pop->object().Subtree()) {
                std::printf("%s active=%d bounds=%s opacity=%f\n", obj->name.c_str(),
                            obj->isActiveInScene(),
                            fmt::format("{}", obj->transform().worldBounds()).c_str(),
                            obj->look.opacity);
            }
        }
    }
}

// Three sizes by two languages give six runs. The file name knows only 10 as "_en" and calls any
// other number "_cn", so a third language would overwrite the pictures of language 6.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensGallery,
                         ::testing::Combine(::testing::Values(Size{1080, 1920}, Size{2048, 1536},
                                                              Size{1242, 2688}),
                                            ::testing::Values(6, 10)));

}  // namespace
}  // namespace zilun
