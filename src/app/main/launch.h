#pragma once

#include <string>

namespace zilun {

struct LaunchOptions {
    std::string edition;
    bool tablet = false;
    bool testAds = false;
};

/// Builds the scene root and the host's plug-in classes for this run. Defined in app/.
void Launch(const LaunchOptions& options);

}  // namespace zilun
