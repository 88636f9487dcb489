#include "app/scene/app_scene.h"

#include "app/scene/app_wiring.h"
#include "app/scene/main_view_controller.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"

namespace zilun {

ZILUN_COMPONENT(AppScene, AppSceneBase) {}

std::unique_ptr<AppServices> AppScene::MakeServices() { return MakeAppServices(); }

void AppScene::RunApp() {
    AppSceneBase::RunApp();
    InitAd();
    if (Common::isDesktopPlayer()) {
        // The desktop player runs the capture tool, which has a scene root of its own.
        LOG_WARNING("AppScene: the desktop player shows no game");
        return;
    }
    SetRootViewController(&MainViewController::main());
}

void AppScene::InitAd() { services().InitAd(); }

}  // namespace zilun
