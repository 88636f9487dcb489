/*
 * Builds the list of capture targets and picks the screen for each of their pages. Each row of the
 * device table is expanded into one target per orientation, language or HD variant, and the list
 * order is also the index order. For a given target, ShotPageCount tells how many pages there are
 * and GetPage prepares the shared controller of one of them. Preparing a page changes state
 * outside this code, such as the current level, so pages have to be asked for one at a time.
 */
#include "tools/capture/shot_device.h"

#include <algorithm>

#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "framework/app/settings/common.h"
#include "game/flow/game_view_controller.h"
#include "game/lists/pages/guanka_view_controller.h"
#include "screens/home/controller/home_view_controller.h"
#include "screens/howtoplay/how_to_play_view_controller.h"
#include "tools/pages/store_pages.h"

namespace zilun {

void ScreenDeviceInfo::InitDevice() {
    // Must be set before the rows below, which make one target for each language in it.
    listLanguage = {SystemLanguage::Chinese, SystemLanguage::English};
    listDevice.clear();
    CreateDevice(DEVICE_NAME_IPADPRO, 2732, 2048, true, true);
    CreateDevice(DEVICE_NAME_IPHONE_6_5, 2688, 1242, true, true);
    CreateDevice(DEVICE_NAME_IPHONE, 2208, 1242, true, true);
    CreateDevice(DEVICE_NAME_IPAD, 2048, 1536, true, false);
    CreateDevice(DEVICE_NAME_1080P, 1920, 1080, true, false);
    CreateDevice(DEVICE_NAME_480P, 800, 480, true, true);
    CreateDevice(DEVICE_NAME_WEIBO, 450, 300, false, true);
    CreateDevice(DEVICE_NAME_COPY_RIGHT_HUAWEI, 750, 1334, false, true);
    CreateDevice(DEVICE_NAME_ICON, 1024, 1024, false, true);
    CreateDevice(DEVICE_NAME_AD, 1024, 500, false, true);
    CreateDevice(DEVICE_NAME_AD, 1080, 480, false, true);
    if (listDevice.empty()) throw Error("the capture target list is empty");
    // A copy of the first target: ipadpro, upright at 2048 x 2732, in Chinese.
    deviceInfoNow = listDevice.front();
}

void ScreenDeviceInfo::CreateDevice(const std::string& name, int w, int h, bool isBoth,
                                    bool isMain) {
    // These two ignore `isBoth` and the language list: they get a plain and an HD target, both
    // Chinese and both at the size of the row.
    if (name == DEVICE_NAME_ICON || name == DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        CreateDeviceItem(name, w, h, SystemLanguage::Chinese, isMain, false);
        CreateDeviceItem(name, w, h, SystemLanguage::Chinese, isMain, true);
        return;
    }
    if (name == DEVICE_NAME_COPY_RIGHT_HD_HUAWEI) return;
    if (isBoth) {
        // Sorting the sides lets a row give them in either order: 2208 x 1242 becomes 1242 x 2208
        // in each language first, then 2208 x 1242 in each.
        const int small = std::min(w, h);
        const int large = std::max(w, h);
        for (const SystemLanguage lan : listLanguage) {
            CreateDeviceItem(name, small, large, lan, isMain, false);
        }
        for (const SystemLanguage lan : listLanguage) {
            CreateDeviceItem(name, large, small, lan, isMain, false);
        }
        return;
    }
    for (const SystemLanguage lan : listLanguage) CreateDeviceItem(name, w, h, lan, isMain, false);
}

ShotDeviceInfo& ScreenDeviceInfo::CreateDeviceItem(const std::string& name, int w, int h,
                                                   SystemLanguage lan, bool isMain, bool isHd) {
    // The index is the list size before the append, so it equals the target's position as long as
    // nothing is removed or reordered.
    ShotDeviceInfo info{.name = name,
                        .width = w,
                        .height = h,
                        .isIconHd = isHd,
                        .lan = lan,
                        .isMain = isMain,
                        .index = static_cast<int>(listDevice.size())};
    listDevice.push_back(std::move(info));
    // The reference holds only until the next append, which may move the whole list.
    return listDevice.back();
}

int ShotPageCount(const ShotDeviceInfo& dev) {
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_ICON ||
        dev.name == ScreenDeviceInfo::DEVICE_NAME_AD ||
        dev.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        return 1;
    }
    // The weibo target is no store page here, so it has the full page count despite its small
    // size.
    return ScreenShotConfig::kTotalPage;
}

ShotItemInfo ScreenShotConfig::GetPage(const ShotDeviceInfo& dev, int idx) const {
    ShotItemInfo info;
    info.isRealGameUI = true;
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_ICON) {
        // The controller is one shared object, so asking for the other icon variant replaces the
        // target stored here. `idx` plays no part for the store pages.
        IconViewController::main().deviceInfo = dev;
        info.controller = &IconViewController::main();
        return info;
    }
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_AD) {
        info.controller = &AdHomeViewController::main();
        return info;
    }
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) {
        CopyRightViewController::main().deviceInfo = dev;
        info.controller = &CopyRightViewController::main();
        return info;
    }
    // Valid pages are 0 to 4; page 0, like any number not listed, is the home screen.
    switch (idx) {
        case 1: info.controller = &GuankaViewController::main(); break;
        case 2:
            info.controller = &GameViewController::main();
            // Pages 2 and 4, and usually 3, share one game controller and differ only by the level
            // set here (0, 1, 2). A page must therefore be shown before the next game page is
            // asked for.
            LevelManager::main().SetGameLevel(0);
            break;
        case 3:
            if (Common::appKeyName() == kKeyNameWithHowToPlay) {
                // This page leaves the level as it was, since it shows no game.
                info.controller = &HowToPlayViewController::main();
            } else {
                info.controller = &GameViewController::main();
                LevelManager::main().SetGameLevel(1);
            }
            break;
        case 4:
            info.controller = &GameViewController::main();
            LevelManager::main().SetGameLevel(2);
            break;
        default: info.controller = &HomeViewController::main(); break;
    }
    return info;
}

}  // namespace zilun
