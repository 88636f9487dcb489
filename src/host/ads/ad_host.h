#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/java/java_registry.h"

namespace zilun {

/// What the advert classes of the host have been told, and what they play. A desktop reaches no
/// advert network: by default every request fails, as a network with no advert to give does. With
/// test adverts on, each network has one, labelled as a test, unless a test makes it fail.
struct AdHostState {
    bool testAds = false;
    std::set<std::string> failingNetworks;

    /// Network to kind to unit key, as registered.
    std::map<std::string, std::map<int, std::string>> registered;
    int noAdDay = 0;
    bool enableAdSplash = false;

    std::string bannerSource;
    std::string insertSource;
    std::string videoSource;
    std::string nativeSource;
    int videoType = 0;
    std::set<std::string> preloadedVideos;
    bool isBannerShown = false;
};

/// The scene object that the plug-in sends its advert messages to.
inline constexpr const char* kAdReceiver = "AppScene";
/// How long the test video plays before it counts as watched.
inline constexpr int kTestVideoSeconds = 5;

/// Makes the plug-in's advert classes known to the bridge: "com.keltra.common.CommonAd",
/// "AdBannerCommon", "AdInsertCommon", "AdVideoCommon", "AdNativeCommon" and "AdOfferWallCommon".
void RegisterAdHost(JavaRegistry& registry, bool testAds);

const AdHostState& AdHost();
/// For tests: the networks whose adverts fail even with test adverts on.
void SetFailingAdNetworks(std::set<std::string> networks);

}  // namespace zilun
