#pragma once

#include <string>

#include "content/levels/place/level_manager.h"
#include "framework/records/item_info.h"
#include "framework/ui/view/ui_view.h"
#include "game/flow/game_services.h"

namespace zilun {

class Language;
class UIButton;
class UIWordContentBase;

/// The base of game screens: the back key, the music and share buttons, the place's string table,
/// the banner's height for layout, and the interstitial after a won level.
///
/// It is the live game screen that the level rules rebuild when the level changes under it.
class UIGameBase : public UIView, public GameLevelDelegate {
public:
    static constexpr int GAME_AD_INSERT_SHOW_STEP = 1;
    static constexpr const char* STR_KEYNAME_VIEWALERT_USER_GUIDE = "keyname_viewalert_user_guide";
    static constexpr const char* STR_KEYNAME_VIEWALERT_GAME_FINISH =
        "keyname_viewalert_game_finish";
    static constexpr const char* STR_KEYNAME_VIEWALERT_GOLD = "keyname_viewalert_gold";
    static constexpr const char* STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL =
        "keyname_viewalert_advideo_fail";

    void Init() const;

    virtual void OnUIShareDidClick(const ItemInfo& item);
    /// The base step of every level build: the place's table, the advert listener, an empty world.
    void UpdateGuankaLevel(int level) override;
    virtual void UpdatePlaceLevel(int /*level*/) {}
    virtual void PreLoadDataForWeb() {}
    virtual void OnClickBtnBack();
    /// Banner answers lay the screen out again; other answers are ignored.
    virtual void OnGameAdKitFinish(GameServices::AdType type, GameServices::AdStatus status,
                                   const std::string& str);
    /// The board of the current level, when the screen has one.
    virtual UIWordContentBase* board() const { return nullptr; }

    /// Loads the current place's string table.
    void UpdateLanguageGame();
    /// Tells the log, naming the level, when the player can never win it.
    static void WarnWhenUnwinnable(int level);
    void OnClickBtnShare();
    void ShowShare();
    void OnClickBtnMusic() const;
    void UpdateBtnMusic() const;
    void LayoutChildBase();
    /// Asks for an interstitial after a won level, except on the first level of a place.
    void ShowAdInsert(int step, bool isAlwasy);
    void OnGameWinBase() { ShowAdInsert(GAME_AD_INSERT_SHOW_STEP, false); }
    void OnGameWinBase2(bool isAlwasyShowAd) {
        ShowAdInsert(GAME_AD_INSERT_SHOW_STEP, isAlwasyShowAd);
    }
    void OnGameFailBase() {}
    void OnAdKitFinish(GameServices::AdType type, GameServices::AdStatus status,
                       const std::string& str) {
        OnGameAdKitFinish(type, status, str);
    }
    void ShowAdVideoFailAlert();
    void ShowParentGate(std::function<void()> callbackClose);
    /// Plays a sound on the scene's "AudioPlayer", whatever the sound switch says.
    static void PlaySoundFromResource(const std::string& file);

    Handle<UIButton> btnShare;
    Handle<UIButton> btnMusic;
    /// The current place's string table, once a level was built.
    static Language* languageGame();

protected:
    void OnFrame() override;
};

}  // namespace zilun
