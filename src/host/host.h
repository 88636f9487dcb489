#pragma once

#include <string>

namespace zilun {

/// What the app tells the host before it starts: on a phone these come from the installed package.
struct HostInfo {
    std::string appName;
    std::string version;
    std::string package;
    std::string channel;
    /// The web origin of Google Play, where a store intent with no store app named leads, as on a
    /// phone with Google Play; blank when the publisher has set none.
    std::string playStore;
    /// The system bars of the phone that the window plays, in screen pixels; 0 for none.
    int statusBarHeight = 0;
    int navigationBarHeight = 0;
};

/// What the game has told the host since it started.
struct HostState {
    HostInfo info;
    bool isIpInChina = false;  ///< Until the game says otherwise, whether the locale is Chinese.
    int orientation = 0;  ///< The last one asked for, numbered as Orientation, 5 for automatic.
    bool startUpFinished = false;
};

/// Makes the host's Java classes and its activity known to the bridge. Call it once after the
/// engine has started; the classes end with the engine.
void RegisterHost(HostInfo info);

/// Valid from RegisterHost until the engine ends.
const HostState& Host();

}  // namespace zilun
