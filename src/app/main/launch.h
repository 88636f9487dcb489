#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace zilun {

struct LaunchOptions {
    std::string edition;
    bool tablet = false;
    bool testAds = false;
};

/// Builds the scene root and the host's plug-in classes for this run. Defined in app/.
void Launch(const LaunchOptions& options);

/// The edition's logo, sized for a window's title bar and task switcher; null when the edition has
/// none. Reads the resource store, so the engine must be running.
TexturePtr WindowIcon();

}  // namespace zilun
