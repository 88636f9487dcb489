#pragma once

#include <string>

namespace zilun {

/// The framework's fixed view-template paths, scene names, day limits and sizes.
class AppCommon {
public:
    static constexpr const char* STR_LANGUAGE_REPLACE = "xxx";
    static constexpr const char* PREFAB_UICELLBASE = "Common/Prefab/TableView/UICellBase";
    static constexpr const char* PREFAB_UISettingCellItem =
        "Common/Prefab/Setting/UISettingCellItem";
    static constexpr const char* PREFAB_UILanguageCellItem =
        "Common/Prefab/Setting/UILanguageCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_COMMON =
        "Common/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM_APP =
        "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM =
        "Common/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_COMMON =
        "Common/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* PREFAB_PLACE_CELL_ITEM_APP =
        "AppCommon/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* PREFAB_SHOP_CELL_ITEM = "Common/Prefab/Shop/UIShopCellItem";
    static constexpr const char* PREFAB_SETTING = "Common/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_UIImageText = "Common/Prefab/UIKit/UIImageText";

    static constexpr int NO_APPCENTER_DAYS = 1;
    static constexpr int NO_APPVERSION_UPDATE_DAYS = 3;

    static constexpr const char* NAME_SCENE_PLACE = "PlaceScene";
    static constexpr const char* NAME_SCENE_GUANKA = "GuankaScene";
    static constexpr const char* NAME_SCENE_MAIN = "MainScene";
    static constexpr const char* NAME_SCENE_GAME = "GameScene";
    static constexpr const char* NAME_SCENE_SETTING = "SettingScene";
    static constexpr const char* NAME_SCENE_MOREAPP = "MoreAppScene";
    static constexpr const char* NAME_SCENE_APPSCENE = "AppScene";
    static constexpr const char* NAME_SCENE_SCREENSHOT = "ScreenShotScene";
    static constexpr const char* NAME_SCENE_INTRODUCE = "IntroduceScene";

    static constexpr float HEIGHT_AD_BANNER_CANVAS = 128.0f;

    /// Days between two rating prompts; the capture tool raises it so that none shows.
    static int& USER_COMMENT_DAY_STEP();

    /// Screen width over 2048 in landscape, over 1536 in portrait.
    static float scaleBase();
    /// Where the maker's server keeps this app's advert configuration; "" while the "cloud" host
    /// of "GameData/common/services.json" is blank.
    static std::string urlAdConfig();
};

}  // namespace zilun
