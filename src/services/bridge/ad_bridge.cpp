#include "services/bridge/ad_bridge.h"

#include "engine/base/log.h"
#include "services/adconfig/ad_config.h"
#include "services/bridge/plugin_call.h"

namespace zilun {

namespace {
using Banner = AdBannerAndroidWrapper;
using Insert = AdInsertAndroidWrapper;
using Video = AdVideoAndroidWrapper;
using Native = AdNativeAndroidWrapper;
using OfferWall = AdOfferWallAndroidWrapper;
using ConfigWrapper = AdConfigAndroidWrapper;
}  // namespace

// Banner.

void Banner::InitAd(const std::string& source) {
    LOG_DEBUG("AndroidWrapper:InitAd");
    LOG_DEBUG("AndroidWrapper:InitAd CallStatic");
    CallPlugin(JAVA_CLASS_AD, "adBanner_setAd", source);
}

void Banner::ShowAd(bool isShow) { CallPlugin(JAVA_CLASS_AD, "adBanner_show", isShow, 0); }

std::unique_ptr<AdBannerBasePlatformWrapper> AdBannerPlatformWrapper::platform() {
    return PlatformOf<AdBannerBasePlatformWrapper, Banner>();
}

void AdBanner::InitAd(const std::string& source) {
    LOG_DEBUG("AdBanner:InitAd");
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_BANNER);
    AdBannerPlatformWrapper::platform()->InitAd(source);
}

void AdBanner::ShowAd(bool isShow) { AdBannerPlatformWrapper::platform()->ShowAd(isShow); }

void AdBanner::SetScreenSize(int w, int h) {
    AdBannerPlatformWrapper::platform()->SetScreenSize(w, h);
}

void AdBanner::SetScreenOffset(int x, int y) {
    AdBannerPlatformWrapper::platform()->SetScreenOffset(x, y);
}

// Interstitial. The plug-in's method names are spelled so.

void Insert::InitAd(const std::string& source) {
    LOG_DEBUG("AndroidWrapper:InitAd");
    LOG_DEBUG("AndroidWrapper:InitAd CallStatic");
    CallPlugin(JAVA_CLASS_AD, "adIndsert_setAd", source);
}

void Insert::ShowAd() { CallPlugin(JAVA_CLASS_AD, "adIndsert_show"); }

std::unique_ptr<AdInsertBasePlatformWrapper> AdInsertPlatformWrapper::platform() {
    return PlatformOf<AdInsertBasePlatformWrapper, Insert>();
}

void AdInsert::SetObjectInfo(const std::string& objName) {
    AdInsertPlatformWrapper::platform()->SetObjectInfo(objName);
}

void AdInsert::InitAd(const std::string& source) {
    LOG_DEBUG("AdInsert:InitAd");
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_INSERT);
    AdInsertPlatformWrapper::platform()->InitAd(source);
}

void AdInsert::ShowAd() { AdInsertPlatformWrapper::platform()->ShowAd(); }

// Rewarded video.

void Video::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallPlugin(JAVA_CLASS_AD, "setObjectInfo", objName, objMethod);
}
void Video::SetType(int type) { CallPlugin(JAVA_CLASS_AD, "setType", type); }
void Video::InitAd(const std::string& source) { CallPlugin(JAVA_CLASS_AD, "setAd", source); }
void Video::PreLoad(const std::string& source) { CallPlugin(JAVA_CLASS_AD, "PreLoad", source); }
void Video::ShowAd() { CallPlugin(JAVA_CLASS_AD, "show"); }
void Video::OnClickAd() { CallPlugin(JAVA_CLASS_AD, "onClick"); }

std::unique_ptr<AdVideoBasePlatformWrapper> AdVideoPlatformWrapper::platform() {
    return PlatformOf<AdVideoBasePlatformWrapper, Video>();
}

void AdVideo::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    AdVideoPlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdVideo::SetType(int type) { AdVideoPlatformWrapper::platform()->SetType(type); }
void AdVideo::InitAd(const std::string& source) {
    AdConfig::main().InitPriority(source, AdConfigParser::SOURCE_TYPE_VIDEO);
    AdVideoPlatformWrapper::platform()->InitAd(source);
}
void AdVideo::PreLoad(const std::string& source) {
    AdVideoPlatformWrapper::platform()->PreLoad(source);
}
void AdVideo::ShowAd() { AdVideoPlatformWrapper::platform()->ShowAd(); }
void AdVideo::OnClickAd() { AdVideoPlatformWrapper::platform()->OnClickAd(); }

// Native.

void Native::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallPlugin(JAVA_CLASS_AD, "adNative_SetObjectInfo", objName, objMethod);
}
void Native::InitAd(const std::string& source) {
    CallPlugin(JAVA_CLASS_AD, "adNative_setAd", source);
}
void Native::ShowAd() { CallPlugin(JAVA_CLASS_AD, "adNative_show"); }
void Native::OnClickAd() { CallPlugin(JAVA_CLASS_AD, "adNative_onClick"); }

std::unique_ptr<AdNativeBasePlatformWrapper> AdNativePlatformWrapper::platform() {
    return PlatformOf<AdNativeBasePlatformWrapper, Native>();
}

void AdNative::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    AdNativePlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdNative::InitAd(const std::string& source) {
    AdNativePlatformWrapper::platform()->InitAd(source);
}
void AdNative::ShowAd() { AdNativePlatformWrapper::platform()->ShowAd(); }
void AdNative::ShowSplash(const std::string& source) {
    AdNativePlatformWrapper::platform()->ShowSplash(source);
}
void AdNative::OnClickAd() { AdNativePlatformWrapper::platform()->OnClickAd(); }

// Offer wall.

void OfferWall::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    CallPlugin(JAVA_CLASS_AD, "setObjectInfo", objName, objMethod);
}
void OfferWall::SetType(int type) { CallPlugin(JAVA_CLASS_AD, "setType", type); }
void OfferWall::InitAd(const std::string& source) { CallPlugin(JAVA_CLASS_AD, "setAd", source); }
void OfferWall::PreLoad(const std::string& source) { CallPlugin(JAVA_CLASS_AD, "PreLoad", source); }
void OfferWall::ShowAd() { CallPlugin(JAVA_CLASS_AD, "show"); }
void OfferWall::OnClickAd() { CallPlugin(JAVA_CLASS_AD, "onClick"); }

std::unique_ptr<AdOfferWallBasePlatformWrapper> AdOfferWallPlatformWrapper::platform() {
    return PlatformOf<AdOfferWallBasePlatformWrapper, OfferWall>();
}

void AdOfferWall::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    AdOfferWallPlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void AdOfferWall::SetType(int type) { AdOfferWallPlatformWrapper::platform()->SetType(type); }
void AdOfferWall::InitAd(const std::string& source) {
    AdOfferWallPlatformWrapper::platform()->InitAd(source);
}
void AdOfferWall::PreLoad(const std::string& source) {
    AdOfferWallPlatformWrapper::platform()->PreLoad(source);
}
void AdOfferWall::ShowAd() { AdOfferWallPlatformWrapper::platform()->ShowAd(); }
void AdOfferWall::OnClickAd() { AdOfferWallPlatformWrapper::platform()->OnClickAd(); }

// Configuration.

void ConfigWrapper::InitPlatform(const std::string& source, int type, const std::string& appId,
                                 const std::string& appKey, const std::string& adKey) {
    CallPlugin(JAVA_CLASS_ADConfig, "InitPlatform", source, type, appId, appKey, adKey);
}
void ConfigWrapper::SetEnableAdSplash(bool enable) {
    CallPlugin(JAVA_CLASS_ADConfig, "SetEnableAdSplash", enable);
}
void ConfigWrapper::SetNoAdDay(int day) { CallPlugin(JAVA_CLASS_ADConfig, "SetNoAdDay", day); }
void ConfigWrapper::AdSplashSetConfig(const std::string& source, const std::string& appId,
                                      const std::string& appKey, const std::string& /*type*/) {
    CallPlugin(JAVA_CLASS_ADConfig, "AdSplash_SetConfig", source, appId, appKey);
}

std::unique_ptr<AdConfigBasePlatformWrapper> AdConfigPlatformWrapper::platform() {
    return PlatformOf<AdConfigBasePlatformWrapper, ConfigWrapper>();
}

}  // namespace zilun
