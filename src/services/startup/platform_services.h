#pragma once

#include "framework/app/scene/app_services.h"

namespace zilun {

/// The platform services behind the scene root's start-up: the country lookup, the advert
/// configuration and front, sharing, speech and the store version check.
class PlatformServices : public AppServices {
public:
    void StartCountryLookup() override;
    /// A configuration that cannot be read ends the start-up, naming the file.
    void InitAdvertConfig() override;
    void InitAnalytics(const std::string& appKey) override;
    void AddServiceComponents(Object& root) override;
    void StartVersionCheck(std::function<void()> finished) override;
    void InitAd() override;
    void OnWebViewDidFinish(const std::string& html) override;
    void OnWebViewDidFail(const std::string& html) override;
};

}  // namespace zilun
