#include "app/scene/app_wiring.h"

#include "engine/template/template.h"
#include "framework/app/caches/image_res.h"
#include "services/startup/platform_services.h"

namespace zilun {

void ConnectLayers() {
    // View templates may name the colours of the colour table.
    Template::SetColorNames([](const std::string& key) { return ColorConfig::main().Find(key); });
}

std::unique_ptr<AppServices> MakeAppServices() {
    // Country lookup, adverts, sharing, speech and the store version check.
    return std::make_unique<PlatformServices>();
}

}  // namespace zilun
