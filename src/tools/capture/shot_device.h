#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/system/system_language.h"

namespace zilun {

class UIViewController;

/// One capture target: a store's device class at one size, orientation and language.
struct ShotDeviceInfo {
    std::string name;
    int width = 0;
    int height = 0;
    /// The HD variant of the icon and copyright pages.
    bool isIconHd = false;
    SystemLanguage lan = SystemLanguage::Chinese;
    /// Captured from the live screen; otherwise made by resizing a main target's pictures.
    bool isMain = true;
    int index = 0;
};

using ShotDeviceList = std::vector<ShotDeviceInfo>;

/// The capture targets, in the order the automatic run takes them.
class ScreenDeviceInfo : public Singleton<ScreenDeviceInfo> {
public:
    static constexpr const char* DEVICE_NAME_IPADPRO = "ipadpro";
    static constexpr const char* DEVICE_NAME_IPHONE_6_5 = "iphone_6_5";
    static constexpr const char* DEVICE_NAME_IPHONE = "iphone";
    static constexpr const char* DEVICE_NAME_IPAD = "ipad";
    static constexpr const char* DEVICE_NAME_1080P = "1080p";
    static constexpr const char* DEVICE_NAME_480P = "480p";
    static constexpr const char* DEVICE_NAME_WEIBO = "weibo";
    static constexpr const char* DEVICE_NAME_ICON = "icon";
    static constexpr const char* DEVICE_NAME_COPY_RIGHT_HUAWEI = "copyright";
    static constexpr const char* DEVICE_NAME_COPY_RIGHT_HD_HUAWEI = "copyright_hd";
    static constexpr const char* DEVICE_NAME_AD = "ad";
    /// The desktop screen that a Windows window has to fit.
    static constexpr int WIDTH_SCREEN_PC = 1920;
    static constexpr int HEIGHT_SCREEN_PC = 1080;

    /// Runs when `main` is first made.
    void Init() { InitDevice(); }
    /// Empties the list and builds all eleven rows of the device table again.
    void InitDevice();
    /// Appends the targets of one row of the table.
    void CreateDevice(const std::string& name, int w, int h, bool isBoth, bool isMain);
    ShotDeviceInfo& CreateDeviceItem(const std::string& name, int w, int h, SystemLanguage lan,
                                     bool isMain, bool isHd);

    std::vector<SystemLanguage> listLanguage;
    ShotDeviceList listDevice;
    ShotDeviceInfo deviceInfoNow;
};

/// One page of a target: the screen controller that shows it.
struct ShotItemInfo {
    bool isRealGameUI = true;
    std::string functionName;
    int index = 0;
    UIViewController* controller = nullptr;
};

/// The pages of a target. Asking for a game page also sets the level it shows.
class ScreenShotConfig {
public:
    static constexpr int kTotalPage = 5;
    static constexpr const char* kKeyNameWithHowToPlay = "ZezeRazizez";

    int GetTotalPage() const { return kTotalPage; }
    ShotItemInfo GetPage(const ShotDeviceInfo& dev, int idx) const;

    ShotDeviceInfo deviceInfo;
};

/// The page count of a target: the store pages have one.
int ShotPageCount(const ShotDeviceInfo& dev);

}  // namespace zilun
