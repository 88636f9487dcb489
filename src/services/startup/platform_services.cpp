/*
 * Connects the start-up steps of the scene root to the services that do the work, mostly by
 * forwarding to their main instances. AddServiceComponents should come before InitAd, which skips
 * the insert adverts when no AdKitCommon is there. StartVersionCheck reports back through the
 * function it is given.
 */
#include "services/startup/platform_services.h"

#include "engine/base/error.h"
#include "engine/scene/object.h"
#include "services/adconfig/ad_config.h"
#include "services/adconfig/source.h"
#include "services/ads/ad_kit_common.h"
#include "services/bridge/ad_bridge.h"
#include "services/bridge/device_services.h"
#include "services/bridge/share.h"
#include "services/http/ip_info.h"
#include "services/speech/tts.h"
#include "services/version/app_version.h"
#include "services/version/app_version_base.h"

namespace zilun {

void PlatformServices::StartCountryLookup() { IPInfo::main().StartParserInfo(); }

void PlatformServices::InitAdvertConfig() {
    AdConfig& config = AdConfig::main();
    // Tested before InitSDK, so the advert SDKs don't start from a configuration that failed to
    // load.
    if (!config.readError.empty()) throw Error("{}", config.readError);
    config.InitSDK();
}

void PlatformServices::InitAnalytics(const std::string& appKey) { Tongji::Init(appKey); }

void PlatformServices::AddServiceComponents(Object& root) {
    root.Add<AdKitCommon>();
    root.Add<ShareCommon>();
    root.Add<TTSCommon>();
}

void PlatformServices::StartVersionCheck(std::function<void()> finished) {
    AppVersion& version = AppVersion::main();
    // Set before the start, because a checker that sends no request, such as the Windows one,
    // finishes inside StartParseVersion.
    version.callbackFinished = [finished = std::move(finished)](AppVersion& /*app*/) {
        if (finished) finished();
    };
    version.StartParseVersion();
}

void PlatformServices::InitAd() {
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    for (const char* source :
         {Source::ENGINE_ADS, Source::MOBVISTA, Source::VUNGLE, Source::ADMOB}) {
        AdVideo::PreLoad(source);
    }
    if (const Handle<AdKitCommon>& front = AdKitCommon::main()) front->InitAdInsert();
}

void PlatformServices::OnWebViewDidFinish(const std::string& html) {
    AppVersionHuawei::main().OnWebViewDidFinish(html);
}

void PlatformServices::OnWebViewDidFail(const std::string& html) {
    AppVersionHuawei::main().OnWebViewDidFail(html);
}

}  // namespace zilun
