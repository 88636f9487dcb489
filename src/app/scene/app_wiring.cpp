#include "app/scene/app_wiring.h"

#include "app/scene/main_view_controller.h"
#include "engine/scene/dispatcher.h"
#include "engine/storage/files.h"
#include "engine/template/template.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/language/language.h"
#include "screens/home/controller/home_view_controller.h"
#include "screens/router/screens_router.h"
#include "services/bridge/notice.h"
#include "services/startup/platform_services.h"

namespace zilun {

namespace {

constexpr const char* STR_PROGRESS_NOT_SAVED = "STR_PROGRESS_NOT_SAVED";

}  // namespace

void ConnectLayers() {
    // The storage only reports that the player's folder refused a write; the game tells the
    // player, over whatever it shows then: at start that is the first frame.
    OnRefusedWrite([] {
        Dispatcher::Post([] { ShowNotice(Language::main().GetString(STR_PROGRESS_NOT_SAVED)); });
    });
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
