#pragma once

#include <string>

#include "engine/base/singleton.h"
#include "framework/ui/alert/ui_view_alert.h"
#include "framework/ui/controller/pop_view_controller.h"

namespace zilun {

class UIGameBase;

/// The game page: it builds the game screen from its view template each time it is shown, asks for
/// the banner advert and may ask the player for a rating.
class GameViewController : public PopViewController, public Singleton<GameViewController> {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_COMMENT = "STR_KEYNAME_VIEWALERT_COMMENT";
    static constexpr const char* dirRootPrefab = "AppCommon/Prefab/Game";
    static constexpr const char* kAdBannerPrefab = "Common/Prefab/AdKit/Banner/UIAdBanner";
    static constexpr const char* KEY_COMMENT = "key_comment_";
    static constexpr const char* KEY_COMMENT_LAST_TIME = "key_comment_last_time";

    /// Loads the game screen's template; `main()` runs this once.
    void Init();
    void LoadGame();
    static std::string GetGamePrefabName();
    /// The live game screen while there is one, else the template's component.
    static UIGameBase* gameBase();

    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;
    void GotoGame(const std::string& name);
    /// The maker's own banner shows in the editor, and on iOS until the review gate opens; never
    /// on Android.
    static bool EnableUIAdBanner();
    void LoadUIAdBanner();
    void DestroyUIAdBanner();
    void ShowUserComment();
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes);

    Template::Ptr gameBasePrefab;
    Template::Ptr uiAdBannerPrefab;
    Handle<Object> uiAdBanner;
    /// Set by a yes to the rating prompt; lasts for the run.
    bool isShowComment = false;

private:
    /// The game screen's template that the place list names (its last place's), or blank.
    static std::string PlaceListGamePrefab();

    Handle<UIGameBase> gameBase_;
};

}  // namespace zilun
