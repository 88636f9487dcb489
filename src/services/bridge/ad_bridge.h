#pragma once

#include <string>

#include "services/bridge/plugin_call.h"

namespace zilun {

// The advert bridges. Each facade is static and takes a new wrapper for every call; the base
// wrappers do nothing, and the Android ones call the plug-in's classes.

class AdBannerBasePlatformWrapper {
public:
    virtual ~AdBannerBasePlatformWrapper() = default;
    virtual void InitAd(const std::string& /*source*/) {}
    virtual void ShowAd(bool /*isShow*/) {}
    virtual void SetScreenSize(int /*w*/, int /*h*/) {}
    virtual void SetScreenOffset(int /*x*/, int /*y*/) {}
};

class AdBannerAndroidWrapper : public AdBannerBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.keltra.common.AdBannerCommon";
    void InitAd(const std::string& source) override;
    /// The plug-in takes a second argument, always 0.
    void ShowAd(bool isShow) override;
};

using AdBannerPlatformWrapper =
    PlatformWrapperOf<AdBannerBasePlatformWrapper, AdBannerAndroidWrapper>;

class AdBanner {
public:
    /// Also points the banner's fallback walk at `source`.
    static void InitAd(const std::string& source);
    static void ShowAd(bool isShow);
    static void SetScreenSize(int w, int h);
    static void SetScreenOffset(int x, int y);
};

class AdInsertBasePlatformWrapper {
public:
    virtual ~AdInsertBasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/) {}
    virtual void InitAd(const std::string& /*source*/) {}
    virtual void ShowAd() {}
};

class AdInsertAndroidWrapper : public AdInsertBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.keltra.common.AdInsertCommon";
    void InitAd(const std::string& source) override;
    void ShowAd() override;
};

using AdInsertPlatformWrapper =
    PlatformWrapperOf<AdInsertBasePlatformWrapper, AdInsertAndroidWrapper>;

class AdInsert {
public:
    static void SetObjectInfo(const std::string& objName);
    /// Prepares the interstitial of `source` and points the fallback walk at it.
    static void InitAd(const std::string& source);
    static void ShowAd();
};

/// The slots of the adverts that play when asked for: the rewarded video and the offer wall. The
/// plug-in's classes of both take the same methods.
class AdPlayBasePlatformWrapper {
public:
    virtual ~AdPlayBasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/, const std::string& /*objMethod*/) {}
    virtual void SetType(int /*type*/) {}
    virtual void InitAd(const std::string& /*source*/) {}
    virtual void PreLoad(const std::string& /*source*/) {}
    virtual void ShowAd() {}
    virtual void OnClickAd() {}
};

/// Every slot calls its method on the plug-in class of the bridge.
class AdPlayAndroidWrapper : public AdPlayBasePlatformWrapper {
public:
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void SetType(int type) override;
    void InitAd(const std::string& source) override;
    void PreLoad(const std::string& source) override;
    void ShowAd() override;
    void OnClickAd() override;

protected:
    explicit AdPlayAndroidWrapper(const char* javaClass) : javaClass_(javaClass) {}

private:
    const char* javaClass_;
};

/// The facade of such a bridge.
template <class PlatformWrapper>
class AdPlayFacade {
public:
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod) {
        PlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
    }
    static void SetType(int type) { PlatformWrapper::platform()->SetType(type); }
    static void InitAd(const std::string& source) { PlatformWrapper::platform()->InitAd(source); }
    static void PreLoad(const std::string& source) { PlatformWrapper::platform()->PreLoad(source); }
    static void ShowAd() { PlatformWrapper::platform()->ShowAd(); }
    static void OnClickAd() { PlatformWrapper::platform()->OnClickAd(); }
};

using AdVideoBasePlatformWrapper = AdPlayBasePlatformWrapper;

class AdVideoAndroidWrapper final : public AdPlayAndroidWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.keltra.common.AdVideoCommon";
    AdVideoAndroidWrapper() : AdPlayAndroidWrapper(JAVA_CLASS_AD) {}
};

using AdVideoPlatformWrapper = PlatformWrapperOf<AdVideoBasePlatformWrapper, AdVideoAndroidWrapper>;

class AdVideo : public AdPlayFacade<AdVideoPlatformWrapper> {
public:
    static constexpr int ADVIDEO_TYPE_INSERT = 0;
    static constexpr int ADVIDEO_TYPE_REWARD = 1;

    /// Also points the video's fallback walk at `source`.
    static void InitAd(const std::string& source);
};

using AdOfferWallBasePlatformWrapper = AdPlayBasePlatformWrapper;

class AdOfferWallAndroidWrapper final : public AdPlayAndroidWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.keltra.common.AdOfferWallCommon";
    AdOfferWallAndroidWrapper() : AdPlayAndroidWrapper(JAVA_CLASS_AD) {}
};

using AdOfferWallPlatformWrapper =
    PlatformWrapperOf<AdOfferWallBasePlatformWrapper, AdOfferWallAndroidWrapper>;

class AdOfferWall : public AdPlayFacade<AdOfferWallPlatformWrapper> {};

class AdNativeBasePlatformWrapper {
public:
    virtual ~AdNativeBasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/, const std::string& /*objMethod*/) {}
    virtual void InitAd(const std::string& /*source*/) {}
    virtual void ShowAd() {}
    virtual void ShowSplash(const std::string& /*source*/) {}
    virtual void OnClickAd() {}
};

class AdNativeAndroidWrapper : public AdNativeBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.keltra.common.AdNativeCommon";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void InitAd(const std::string& source) override;
    void ShowAd() override;
    void OnClickAd() override;
};

using AdNativePlatformWrapper =
    PlatformWrapperOf<AdNativeBasePlatformWrapper, AdNativeAndroidWrapper>;

class AdNative {
public:
    static void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    static void InitAd(const std::string& source);
    static void ShowAd();
    static void ShowSplash(const std::string& source);
    static void OnClickAd();
};

/// The advert-configuration bridge: registers networks with the plug-in. AdConfig keeps one.
class AdConfigBasePlatformWrapper {
public:
    virtual ~AdConfigBasePlatformWrapper() = default;
    virtual void InitPlatform(const std::string& /*source*/, int /*type*/,
                              const std::string& /*appId*/, const std::string& /*appKey*/,
                              const std::string& /*adKey*/) {}
    virtual void SetEnableAdSplash(bool /*enable*/) {}
    virtual void InitSDK() {}
    virtual void SetNoAdDay(int /*day*/) {}
    virtual void SetAdSource(int /*type*/, const std::string& /*source*/) {}
    virtual void SetAppId(const std::string& /*source*/, const std::string& /*appid*/) {}
    virtual void SetAdKey(const std::string& /*source*/, int /*type*/, const std::string& /*key*/) {
    }
    virtual void SetConfig(int /*type*/, const std::string& /*source*/,
                           const std::string& /*appid*/, const std::string& /*adkey*/) {}
    virtual void AdSplashSetConfig(const std::string& /*source*/, const std::string& /*appId*/,
                                   const std::string& /*appKey*/, const std::string& /*type*/) {}
    virtual void AdSplashInsertSetConfig(const std::string& /*source*/,
                                         const std::string& /*appId*/,
                                         const std::string& /*appKey*/,
                                         const std::string& /*type*/) {}
    virtual void AdSplashInitAd(const std::string& /*source*/, int /*type*/) {}
    virtual void AdSplashShow() {}
};

class AdConfigAndroidWrapper : public AdConfigBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_ADConfig = "com.keltra.common.CommonAd";
    void InitPlatform(const std::string& source, int type, const std::string& appId,
                      const std::string& appKey, const std::string& adKey) override;
    void SetEnableAdSplash(bool enable) override;
    void SetNoAdDay(int day) override;
    /// `type` does not reach the plug-in.
    void AdSplashSetConfig(const std::string& source, const std::string& appId,
                           const std::string& appKey, const std::string& type) override;
};

using AdConfigPlatformWrapper =
    PlatformWrapperOf<AdConfigBasePlatformWrapper, AdConfigAndroidWrapper>;

}  // namespace zilun
