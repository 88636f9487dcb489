/*
 * Loads the home prefab for the app type, builds the view from it and starts the run's first
 * advert. Init has to load the prefab before ViewDidLoad builds from it. The controller keeps a
 * handle to the view, which LayOutView tests before use.
 */
#include "screens/home/controller/home_view_controller.h"

#include "engine/base/log.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/screen_view.h"
#include "game/lists/rules/list_rules.h"
#include "services/bridge/ad_bridge.h"
#include "services/version/app_version_base.h"

namespace zilun {

void HomeViewController::Init() {
    // An app type of "ZezeRazizez" asks for "AppCommon/Prefab/Home/UIHomeZezeRazizez";
    // kPrefabCommon is the fallback.
    uiHomePrefab = LoadPrefabOr(kPrefabDir + GetPrefabName(), kPrefabCommon);
}

std::string HomeViewController::GetPrefabName() {
    // More than a getter: it also renames the controller.
    name = "UIHome" + Common::appType();
    return name;
}

void HomeViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateUI();
    LOG_DEBUG("HomeViewController ViewDidLoad runCount={}", runCount);
    // Tested before the increment below, so a home built again in the same run neither takes the
    // callback back nor asks for another advert.
    if (runCount == 0) {
        if (AdKitCommon* ads = AdKitCommon::main().get()) {
            // Kept until another screen takes the advert answers over.
            ads->callbackFinish = [this](AdKitCommon::AdType type, AdKitCommon::AdStatus status,
                                         const std::string* str) {
                OnAdKitCallBack(type, status, str);
            };
        }
        ShowAdInsert();
    }
    ++runCount;
    // In the editor each home also tries the huawei store's check, which a device never does
    // from here.
    if (Common::isEditor()) AppVersionHuawei::main().StartParseVersion();
}

void HomeViewController::ViewDidUnLoad() { UIViewController::ViewDidUnLoad(); }

void HomeViewController::CreateUI() {
    if (naviController) naviController->HideNavibar(true);
    UIHomeBase* home = CreateScreenView(*this, uiHomePrefab);
    uiHome = home;
    if (home) home->Init();
}

void HomeViewController::LayOutView() {
    UIViewController::LayOutView();
    if (UIHomeBase* home = uiHome.get()) home->LayOut();
}

void HomeViewController::ShowAdInsert() {
    AdInsert::InitAd("gdt");
    if (AdKitCommon* ads = AdKitCommon::main().get()) ads->ShowAdInsert(100);
}

void HomeViewController::OnAdKitCallBack(AdKitCommon::AdType type, AdKitCommon::AdStatus status,
                                         const std::string* /*str*/) {
    // A failed interstitial does not match, so it is not asked for again from here.
    if (type == AdKitCommon::AdType::NATIVE && status == AdKitCommon::AdStatus::FAIL) {
        ShowAdInsert();
    }
}

}  // namespace zilun
