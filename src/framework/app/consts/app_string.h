#pragma once

namespace zilun {

/// String-table keys and settings keys. Most are their own names.
class AppString {
public:
#define ZILUN_KEY(name) static constexpr const char* name = #name
    ZILUN_KEY(APP_NAME);
    ZILUN_KEY(APP_NAME_HD);
    ZILUN_KEY(STR_SETTING);
    ZILUN_KEY(STR_MORE);
    ZILUN_KEY(STR_APPCENTER);
    ZILUN_KEY(STR_LANGUAGE);
    ZILUN_KEY(STR_SHOP);
    ZILUN_KEY(STR_PLACE);
    ZILUN_KEY(STR_SETTING_COMMENT);
    ZILUN_KEY(STR_SETTING_VERSION);
    ZILUN_KEY(STR_SETTING_LANGUAGE);
    ZILUN_KEY(STR_SETTING_BACKGROUND_MUSIC);
    ZILUN_KEY(STR_UIVIEWALERT_YES);
    ZILUN_KEY(STR_UIVIEWALERT_NO);
    ZILUN_KEY(STR_UIVIEWALERT_TITLE_UPDATE_VERSION);
    ZILUN_KEY(STR_UIVIEWALERT_TITLE_APP_EXIT);
    ZILUN_KEY(STR_UIVIEWALERT_MSG_APP_EXIT);
    ZILUN_KEY(STR_UIVIEWALERT_MSG_NEWEST_VERSION);
    ZILUN_KEY(STR_UIVIEWALERT_TITLE_USERCOMMENT);
    ZILUN_KEY(STR_UIVIEWALERT_MSG_USERCOMMENT);
    ZILUN_KEY(STR_UIVIEWALERT_YES_USERCOMMENT);
    ZILUN_KEY(STR_UIVIEWALERT_NO_USERCOMMENT);
    ZILUN_KEY(STR_UIVIEWALERT_TITLE_USER_GUIDE);
    ZILUN_KEY(STR_UIVIEWALERT_MSG_USER_GUIDE);
    ZILUN_KEY(STR_UIVIEWALERT_YES_USER_GUIDE);
    ZILUN_KEY(STR_UIVIEWALERT_TITLE_GAME_FINISH);
    ZILUN_KEY(STR_UIVIEWALERT_MSG_GAME_FINISH);
    ZILUN_KEY(STR_UIVIEWALERT_YES_GAME_FINISH);
    ZILUN_KEY(STR_UIVIEWALERT_NO_GAME_FINISH);
    ZILUN_KEY(STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD);
    ZILUN_KEY(STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD);
    ZILUN_KEY(STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD);
    ZILUN_KEY(STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD);
    ZILUN_KEY(STR_KEY_NOT_FIRST_RUN);
    ZILUN_KEY(KEY_ENABLE_PLAYSOUND);
    ZILUN_KEY(STR_KEY_LANGUAGE);
#undef ZILUN_KEY
    static constexpr const char* STR_FONT_NAME = "Arial";
    static constexpr const char* STR_KEY_BACKGROUND_MUSIC = "KEY_BACKGROUND_MUSIC";
    static constexpr const char* STR_KEY_COMMENT_VERSION = "key_comment_";
    static constexpr const char* STR_KEY_COMMENT_LAST_TIME = "key_comment_last_time";
};

/// The app families that `Common::appType()` names.
class AppType {
public:
    static constexpr const char* PINTU = "pintu";
    static constexpr const char* SHAPECOLOR = "shapecolor";
    static constexpr const char* STICKER = "sticker";
    static constexpr const char* NONGCHANG = "nongchang";
    static constexpr const char* FILLCOLOR = "fillcolor";
    static constexpr const char* PAINT = "paint";
    static constexpr const char* XIEHANZI = "xiehanzi";
    static constexpr const char* ZEZERAZIZEZ = "ZezeRazizez";
};

}  // namespace zilun
