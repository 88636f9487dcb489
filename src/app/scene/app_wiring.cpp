#include "app/scene/app_wiring.h"

#include "app/scene/main_view_controller.h"
#include "engine/template/template.h"
#include "framework/app/caches/image_res.h"
#include "screens/home/controller/home_view_controller.h"
#include "screens/router/screens_router.h"
#include "services/startup/platform_services.h"

namespace zilun {

void ConnectLayers() {
    // View templates may name the colours of the colour table.
    Template::SetColorNames([](const std::string& key) { return ColorConfig::main().Find(key); });
    // The shop, the pickers, the parent gate and how-to-play, for the game and the services.
    RegisterScreens();
    MainViewController::SetHomePage([] { return &HomeViewController::main(); });
}

std::unique_ptr<AppServices> MakeAppServices() {
    // Country lookup, adverts, sharing, speech and the store version check.
    return std::make_unique<PlatformServices>();
}

}  // namespace zilun
