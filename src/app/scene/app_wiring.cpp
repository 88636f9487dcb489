#include "app/scene/app_wiring.h"

#include "engine/template/template.h"
#include "framework/app/caches/image_res.h"

namespace zilun {

void ConnectLayers() {
    // View templates may name the colours of the colour table.
    Template::SetColorNames([](const std::string& key) { return ColorConfig::main().Find(key); });
}

std::unique_ptr<AppServices> MakeAppServices() {
    // The platform services (country lookup, adverts, sharing, speech, store version check) are
    // not part of the game yet; until they are, the start-up runs without them.
    return std::make_unique<AppServices>();
}

}  // namespace zilun
