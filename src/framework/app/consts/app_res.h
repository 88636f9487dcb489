#pragma once

#include "engine/base/math.h"

namespace zilun {

/// Coin amounts, sounds, view templates and pictures of the app.
class AppRes {
public:
    static constexpr int GOLD_SHARE = 5;
    static constexpr int GOLD_GUANKA = 1;
    static constexpr int GOLD_COMMENT = 3;
    static constexpr int GOLD_INIT_VALUE = 10;
    static constexpr int GOLD_GUANKA_STEP = 4;

    static constexpr const char* AUDIO_BG = "AppCommon/Audio/Bg";
    static constexpr const char* AUDIO_BTN_CLICK = "AppCommon/Audio/BtnClick";
    static constexpr const char* AUDIO_WORD_OK = "AppCommon/Audio/word_ok";
    static constexpr const char* AUDIO_WORD_FAIL = "AppCommon/Audio/word-failed";
    static constexpr const char* AUDIO_LETTER_DRAG_1 = "AppCommon/Audio/letter-drag-1";
    static constexpr const char* AUDIO_LETTER_DRAG_2 = "AppCommon/Audio/letter-drag-2";
    static constexpr const char* AUDIO_LETTER_DRAG_3 = "AppCommon/Audio/letter-drag-3";
    static constexpr const char* AUDIO_LETTER_DRAG_4 = "AppCommon/Audio/letter-drag-4";
    static constexpr const char* AUDIO_SELECT = "AppCommon/Audio/select";
    static constexpr const char* AUDIO_SUCCESS_1 = "AppCommon/Audio/success-1";
    static constexpr const char* AUDIO_SUCCESS_2 = "AppCommon/Audio/success-2";
    static constexpr const char* Audio_PopupOpen = "AppCommon/Audio/PopUp/PopupOpen";
    static constexpr const char* Audio_PopupClose = "AppCommon/Audio/PopUp/PopupClose";

    static constexpr const char* PREFAB_SETTING = "AppCommon/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB_MOREAPP_CELL_ITEM =
        "AppCommon/Prefab/MoreApp/UIMoreAppCellItem";
    static constexpr const char* PREFAB_GUANKA_CELL_ITEM =
        "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* PREFAB_MathFormulationCellItem =
        "AppCommon/Prefab/MathFormulation/UIMathFormulationCellItem";
    static constexpr const char* PREFAB_UITIPS = "AppCommon/Prefab/TipsBar/UITips";
    static constexpr const char* PREFAB_UIHowToPlayController =
        "AppCommon/Prefab/HowToPlay/UIHowToPlayController";
    static constexpr const char* PREFAB_UIKaZhuLeController =
        "AppCommon/Prefab/KaZhuLe/UIKaZhuLeController";

    static constexpr const char* IMAGE_UIVIEWALERT_BG_BOARD = "App/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_CELL_BG_BLUE = "App/UI/Setting/SettingCellBgBlue";
    static constexpr const char* IMAGE_UIVIEWALERT_BG_BTN = "App/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_ORINGE = "App/UI/Setting/SettingCellBgOringe";
    static constexpr const char* IMAGE_CELL_BG_YELLOW = "App/UI/Setting/SettingCellBgYellow";
    static constexpr const char* IMAGE_LOGO = "App/UI/Home/Logo";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT0 = "App/UI/Guanka/dot0";
    static constexpr const char* IMAGE_GUANKA_ITEM_DOT1 = "App/UI/Guanka/dot1";
    static constexpr const char* IMAGE_GUANKA_CELL_BG = "App/UI/Guanka/guanka_cell_bg";
    static constexpr const char* IMAGE_GUANKA_CELL_BG_LOCK = "App/UI/Guanka/guanka_cell_bg_lock";
    static constexpr const char* IMAGE_ITEM_PIC_NORMAL = "App/UI/Game/GameBox/chip2";
    static constexpr const char* IMAGE_ITEM_PIC_ANIMATION = "App/UI/Game/GameBox/chipgreen2";
    static constexpr const char* IMAGE_ITEM_PIC_SEL = "App/UI/Game/GameBox/chiporange2";
    static constexpr const char* IMAGE_ITEM_PIC_ERROR = "App/UI/Game/GameBox/chipred2";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_HEAD = "App/UI/Game/FormulationBar/head";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_NUM =
        "App/UI/Game/FormulationBar/dot_num";
    static constexpr const char* IMAGE_MATHFORMULATION_DOT_MATH =
        "App/UI/Game/FormulationBar/dot_math";
    static constexpr const char* IMAGE_COMMON_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_GUANKA_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_MOREAPP_BG = "App/UI/Bg/GuankaBg";
    static constexpr const char* IMAGE_GAME_BG = "App/UI/Bg/GameBg";
    static constexpr const char* IMAGE_PLACE_BG = "App/UI/Bg/PlaceBg";
    static constexpr const char* IMAGE_LEARN_BG = "App/UI/Bg/LearnBg";
    static constexpr const char* IMAGE_SETTING_BG = "App/UI/Bg/SettingBg";
    /// A path in the asset folder.
    static constexpr const char* IMAGE_HOME_BG = "GameData/startup.jpg";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_UNLOCK =
        "App/UI/Guanka/guanka_item_unlock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_LOCK = "App/UI/Guanka/guanka_item_lock";
    static constexpr const char* IMAGE_GUANKA_CELL_ITEM_BG_PLAY =
        "App/UI/Guanka/guanka_item_playing";

    /// The title colour of the finish view; it needs a dark plaque under it.
    static constexpr Color colorTitle = Color::FromBytes(248, 136, 22);
    static constexpr Border borderUIViewAlertBgBoard{18, 18, 18, 18};
    static constexpr Border borderUIViewAlertBgBtn{18, 18, 18, 18};
    static constexpr Border borderCellSettingBg{18, 18, 18, 18};
};

}  // namespace zilun
