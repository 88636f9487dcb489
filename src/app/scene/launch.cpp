#include "app/main/launch.h"

#include <algorithm>

#include "app/scene/app_scene.h"
#include "app/scene/app_wiring.h"
#include "engine/audio/sound.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/java/java_registry.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "engine/system/application.h"
#include "engine/text/font.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/consts/app_common.h"
#include "framework/app/scene/scene_setup.h"
#include "framework/app/sound/audio_play.h"
#include "host/ads/ad_host.h"
#include "host/host.h"
#include "host/image_util/image_util_host.h"
#include "host/share/share_host.h"
#include "host/tts/tts_host.h"
#include "host/webview/html_web_view_host.h"
#include "services/http/service_settings.h"

namespace zilun {
namespace {

/// The distribution channel that the installed package would report.
std::string PackagedChannel() {
    constexpr const char* file = "GameData/common/channel.json";
    const auto bytes = AssetFolder::main().Read(file);
    if (!bytes) return "xiaomi";
    return Json::Parse(AsText(*bytes), file).GetString("channel_android", "xiaomi");
}

/// The publisher's Google Play origin, which a phone's store intents reach. Read from the asset
/// folder, as the channel is: the game's own file access needs the host it is given to.
std::string PlayStoreOrigin() {
    const auto bytes = AssetFolder::main().Read(ServiceSettings::FILE);
    return bytes ? ServiceSettings::Parse(AsText(*bytes)).Host("gp") : "";
}

HostInfo HostInfoOf(const EngineOptions& options) {
    return {.appName = options.productName,
            .version = options.version,
            .package = options.identifier,
            .channel = PackagedChannel(),
            .playStore = PlayStoreOrigin()};
}

}  // namespace

TexturePtr WindowIcon() {
    // Large enough for any task switcher, and small enough for every window manager to take.
    constexpr int kSide = 256;
    // Decoded here, not taken from the shared pictures, which give a blank for a file that holds
    // no picture: a window keeps the system's own icon rather than show a transparent one.
    const auto file = ResourceStore::main().Find("App/UI/Home/Logo", ResourceKind::Picture);
    if (!file) return nullptr;
    const auto bytes = ReadFile(*file);
    TexturePtr logo =
        bytes ? Texture::Decode(*bytes, PixelFormat::ARGB32, file->string()) : nullptr;
    if (!logo) {
        LOG_WARNING("{}: {}; the window keeps the system's icon", file->string(),
                    Texture::WhyNotAPicture(bytes));
        return nullptr;
    }
    // A picture damaged further on is told as it is decoded.
    if (!logo->DecodeNow()) return nullptr;
    if (logo->width() <= kSide && logo->height() <= kSide) return logo;
    const float scale =
        static_cast<float>(kSide) / static_cast<float>(std::max(logo->width(), logo->height()));
    return logo->Resized(
        {std::max(1, static_cast<int>(static_cast<float>(logo->width()) * scale)),
         std::max(1, static_cast<int>(static_cast<float>(logo->height()) * scale))});
}

void Launch(const LaunchOptions& options) {
    Font::main().Open();
    RegisterHost(HostInfoOf(Application::main().options()));
    JavaRegistry& registry = JavaRegistry::main();
    RegisterAdHost(registry, options.testAds);
    RegisterShareHost(registry);
    RegisterHtmlWebViewHost(registry);
    RegisterImageUtilHost(registry);
    RegisterTTSHost(registry);
    ConnectLayers();

    // The music player is part of the scene, there before anything asks for music.
    Object::Create("MusicBgPlay").Add<MusicBgPlay>();
    BuildSceneRoot(std::make_unique<AppScene>());
}

}  // namespace zilun
