#pragma once

#include <functional>
#include <string>

namespace zilun {

class Object;

/// What the scene root needs from the platform services, which lie above the framework. The app
/// supplies the real ones; these defaults have no services behind them and run the app at once.
class AppServices {
public:
    virtual ~AppServices() = default;

    /// Asks which country the player is in.
    virtual void StartCountryLookup() {}
    /// Reads the advert configuration and registers the advert networks.
    virtual void InitAdvertConfig() {}
    virtual void InitAnalytics(const std::string& /*appKey*/) {}
    /// Adds the advert front, the share front and the speech component to the scene root's object,
    /// in that order.
    virtual void AddServiceComponents(Object& /*root*/) {}
    /// Starts the store version check while the store-review gate is closed. `finished` runs once,
    /// when the check ends, whatever it found.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the real check keeps `finished`.
    virtual void StartVersionCheck(std::function<void()> finished) { finished(); }
    /// Preloads the rewarded videos and prepares the interstitial advert.
    virtual void InitAd() {}
    /// The web view's answers to the store page check.
    virtual void OnWebViewDidFinish(const std::string& /*html*/) {}
    virtual void OnWebViewDidFail(const std::string& /*html*/) {}
};

}  // namespace zilun
