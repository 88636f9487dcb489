#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "host/host_classes.h"

namespace zilun {

namespace {

/// The engine's cache folder, made when missing. A folder that cannot be made is still the one
/// asked for: what is written there fails and is fetched again, and the game plays on.
std::string CachePath() {
    Path folder = Application::main().options().cacheFolder;
    if (folder.empty()) folder = std::filesystem::temp_directory_path() / "zilun" / "cache";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        LOG_DEBUG("the cache folder {} cannot be made: {}", folder.string(), error.message());
    return folder.string();
}

/// A desktop has no sensor to follow, so the screen is turned to the orientation asked for.
void SetOrientation(int orientation) {
    if (orientation < 0 || orientation > 5) throw Error("no orientation {}", orientation);
    MutableHost().orientation = orientation;
    const auto wanted = static_cast<Orientation>(orientation);
    const bool portrait =
        wanted == Orientation::Portrait || wanted == Orientation::PortraitUpsideDown;
    const bool landscape =
        wanted == Orientation::LandscapeLeft || wanted == Orientation::LandscapeRight;
    if (!portrait && !landscape) return;  // Unknown, or automatic rotation.

    Screen& screen = Screen::main();
    const Size size = screen.size();
    const bool isPortrait = size.y >= size.x;
    screen.isFlipped =
        wanted == Orientation::PortraitUpsideDown || wanted == Orientation::LandscapeRight;
    if (portrait != isPortrait) screen.Resize({size.y, size.x});
}

}  // namespace

void RegisterCommonUtils(JavaRegistry& registry) {
    registry.Define("com.keltra.common.CommonUtils")
        .Static("getAppName", [] { return Host().info.appName; })
        .Static("getAppVersion", [] { return Host().info.version; })
        .Static("getPackage", [] { return Host().info.package; })
        .Static("getChannelName", [] { return Host().info.channel; })
        .Static("getCachePath", [] { return CachePath(); })
        .Static("SetIpInChina",
                [](bool isInChina) {
                    MutableHost().isIpInChina = isInChina;
                    LOG_DEBUG("host: in China {}", isInChina);
                })
        .Static("setOrientation", [](int orientation) { SetOrientation(orientation); });
}

}  // namespace zilun
