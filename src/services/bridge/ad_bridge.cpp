/*
 * Carries advert requests from static facades to the plug-in's Java classes. A facade call builds
 * a new platform wrapper, runs one of its slots and drops it; on Android an overridden slot makes
 * one static Java call, elsewhere the base's empty body runs. No wrapper outlives its call, so
 * nothing set through InitAd is kept on this side for a later ShowAd. Setting the network of a
 * banner, interstitial or video through its facade also points that kind's fallback walk in
 * AdConfig at the network, whatever the platform.
 */
#include "services/bridge/ad_bridge.h"

#include "engine/base/log.h"
#include "services/adconfig/ad_config.h"

namespace zilun {

namespace {

/// The plug-in's call that sets the network of the banner or the interstitial.
void SetNetwork(const char* javaClass, const char* method, const std::string& source) {
    LOG_DEBUG("AndroidWrapper:InitAd");
    LOG_DEBUG("AndroidWrapper:InitAd CallStatic");
    CallPlugin(javaClass, method, source);
}

/// The kinds with a fallback walk start it at the network they are given.
template <class PlatformWrapper>
void InitAdOfKind(int kind, const std::string& source) {
    // The walk is set first, so it already stands at `source` when the platform is told of the
    // network. This step also runs where the wrapper's InitAd is empty.
    AdConfig::main().InitPriority(source, kind);
    PlatformWrapper::platform()->InitAd(source);
}

}  // namespace

// Banner.

void AdBannerAndroidWrapper::InitAd(const std::string& source) {
    // JAVA_CLASS_AD is looked up in the wrapper's own class: the same name gives AdBannerCommon
    // here and AdInsertCommon in the interstitial's wrapper.
    SetNetwork(JAVA_CLASS_AD, "adBanner_setAd", source);
}

void AdBannerAndroidWrapper::ShowAd(bool isShow) {
    CallPlugin(JAVA_CLASS_AD, "adBanner_show", isShow, 0);
}

void AdBanner::InitAd(const std::string& source) {
    LOG_DEBUG("AdBanner:InitAd");
    InitAdOfKind<AdBannerPlatformWrapper>(AdConfigParser::SOURCE_TYPE_BANNER, source);
}

void AdBanner::ShowAd(bool isShow) { AdBannerPlatformWrapper::platform()->ShowAd(isShow); }

// The Android wrapper does not override this slot, so there the call ends in the base's empty
// body.
void AdBanner::SetScreenSize(int w, int h) {
    AdBannerPlatformWrapper::platform()->SetScreenSize(w, h);
}

void AdBanner::SetScreenOffset(int x, int y) {
    AdBannerPlatformWrapper::platform()->SetScreenOffset(x, y);
}

// Interstitial. The plug-in's method names are spelled so.

void AdInsertAndroidWrapper::InitAd(const std::string& source) {
    SetNetwork(JAVA_CLASS_AD, "adIndsert_setAd", source);
}

void AdInsertAndroidWrapper::ShowAd() { CallPlugin(JAVA_CLASS_AD, "adIndsert_show"); }

void AdInsert::SetObjectInfo(const std::string& objName) {
    AdInsertPlatformWrapper::platform()->SetObjectInfo(objName);
}

void AdInsert::InitAd(const std::string& source) {
    LOG_DEBUG("AdInsert:InitAd");
    InitAdOfKind<AdInsertPlatformWrapper>(AdConfigParser::SOURCE_TYPE_INSERT, source);
}

void AdInsert::ShowAd() { AdInsertPlatformWrapper::platform()->ShowAd(); }

// Rewarded video and offer wall.

void AdPlayAndroidWrapper::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    // `javaClass_` is the name the concrete wrapper gave the constructor, so these bodies serve
    // two bridges: AdVideo::ShowAd ends in "show" on AdVideoCommon, AdOfferWall::ShowAd in "show"
    // on AdOfferWallCommon. Only the pointer is kept, so the name must outlive the wrapper, as the
    // class constants do.
    CallPlugin(javaClass_, "setObjectInfo", objName, objMethod);
}
void AdPlayAndroidWrapper::SetType(int type) { CallPlugin(javaClass_, "setType", type); }
void AdPlayAndroidWrapper::InitAd(const std::string& source) {
    CallPlugin(javaClass_, "setAd", source);
}
void AdPlayAndroidWrapper::PreLoad(const std::string& source) {
    CallPlugin(javaClass_, "PreLoad", source);
}
void AdPlayAndroidWrapper::ShowAd() { CallPlugin(javaClass_, "show"); }
void AdPlayAndroidWrapper::OnClickAd() { CallPlugin(javaClass_, "onClick"); }

// Hides the InitAd of the facade template, which reaches the platform without touching the walk.
// The offer wall keeps the template's.
void AdVideo::InitAd(const std::string& source) {
    InitAdOfKind<AdVideoPlatformWrapper>(AdConfigParser::SOURCE_TYPE_VIDEO, source);
}

// Native.

void AdNativeAndroidWrapper::SetObjectInfo(const std::string& objName,
                                           const std::string& objMethod) {
    CallPlugin(JAVA_CLASS_AD, "adNative_SetObjectInfo", objName, objMethod);
}
void AdNativeAndroidWrapper::InitAd(const std::string& source) {
    CallPlugin(JAVA_CLASS_AD, "adNative_setAd", source);
}
void AdNativeAndroidWrapper::ShowAd() { CallPlugin(JAVA_CLASS_AD, "adNative_show"); }
void AdNativeAndroidWrapper::OnClickAd() { CallPlugin(JAVA_CLASS_AD, "adNative_onClick"); }

void AdNative::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    AdNativePlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
// Goes straight to the platform; no fallback walk is pointed at `source` here.
void AdNative::InitAd(const std::string& source) {
    AdNativePlatformWrapper::platform()->InitAd(source);
}
void AdNative::ShowAd() { AdNativePlatformWrapper::platform()->ShowAd(); }
void AdNative::ShowSplash(const std::string& source) {
    AdNativePlatformWrapper::platform()->ShowSplash(source);
}
void AdNative::OnClickAd() { AdNativePlatformWrapper::platform()->OnClickAd(); }

// Configuration.

void AdConfigAndroidWrapper::InitPlatform(const std::string& source, int type,
                                          const std::string& appId, const std::string& appKey,
                                          const std::string& adKey) {
    // Four of the five arguments are strings, so two swapped ones would still compile; the Java
    // method receives them in exactly this order.
    CallPlugin(JAVA_CLASS_ADConfig, "InitPlatform", source, type, appId, appKey, adKey);
}
void AdConfigAndroidWrapper::SetEnableAdSplash(bool enable) {
    CallPlugin(JAVA_CLASS_ADConfig, "SetEnableAdSplash", enable);
}
void AdConfigAndroidWrapper::SetNoAdDay(int day) {
    CallPlugin(JAVA_CLASS_ADConfig, "SetNoAdDay", day);
}
void AdConfigAndroidWrapper::AdSplashSetConfig(const std::string& source, const std::string& appId,
                                               const std::string& appKey,
                                               const std::string& /*type*/) {
    CallPlugin(JAVA_CLASS_ADConfig, "AdSplash_SetConfig", source, appId, appKey);
}

}  // namespace zilun
