#pragma once

#include <memory>
#include <string>

namespace zilun {

/// The questions that only the operating system can answer. This base answers them from the
/// engine, for every platform without a plug-in; it does nothing for the plug-in's signals.
class CommonBasePlatformWrapper {
public:
    virtual ~CommonBasePlatformWrapper() = default;

    virtual std::string GetAppName();
    /// Created, with missing parents, when it does not exist.
    virtual std::string GetCachePath();
    virtual std::string GetAppVersion();
    virtual std::string GetAppPackage();
    virtual std::string GetChannelName();
    virtual void EnableAdSplash() {}
    virtual void SetIpInChina(bool /*isInChina*/) {}
    virtual void HostStartUpFinish() {}
    virtual void SetOrientation(int /*orientation*/) {}
    virtual bool isiPhoneX() { return false; }
    virtual int getHeightSystemTopBar() { return 0; }  ///< Pixels.
    virtual int getHeightSystemHomeBar() { return 0; }

protected:
    /// `folder` + "/AppCache", made when missing.
    static std::string AppCacheIn(const std::string& folder);
};

/// Asks the Android plug-in. A failing call throws to the caller; nothing is cached, so the next
/// question asks again.
class CommonAndroidWrapper : public CommonBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_UTILS = "com.keltra.common.CommonUtils";
    static constexpr const char* JAVA_CLASS_SCREEN_UTILS = "com.keltra.common.ScreenUtil";
    static constexpr const char* JAVA_CLASS_HOST = "com.keltra.app.MainActivity";

    std::string GetAppName() override;
    std::string GetCachePath() override;
    std::string GetAppVersion() override;
    std::string GetAppPackage() override;
    std::string GetChannelName() override;
    void SetIpInChina(bool isInChina) override;
    void HostStartUpFinish() override;
    void SetOrientation(int orientation) override;
    int getHeightSystemTopBar() override;
    int getHeightSystemHomeBar() override;
};

class CommonPlatformWrapper {
public:
    /// A new wrapper for the program's platform on every call.
    static std::unique_ptr<CommonBasePlatformWrapper> platform();
};

}  // namespace zilun
