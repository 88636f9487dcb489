/*
 * Runs the taps on the home's buttons and decides which buttons show, for the home view and its
 * bars alike. The two toggles write a setting through Common and then repaint by reading it back,
 * so a button shows the stored state, not one of its own. The other actions hand over to a pop-up,
 * an alert, a service or the navigation of the view passed in. The Shows and Hides functions
 * answer with a bool and touch no button; the caller applies the answer.
 */
#include "screens/home/actions/home_actions.h"

#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/system/application.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/config/config.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "game/lists/pages/guanka_view_controller.h"
#include "game/lists/pages/place_view_controller.h"
#include "screens/appcenter/app_center.h"
#include "screens/favourites/love_view_controller.h"
#include "screens/settings/setting_view_controller.h"
#include "services/ads/ad_kit_common.h"
#include "services/bridge/share.h"
#include "services/version/app_version.h"

namespace zilun::home_actions {

namespace {

// The key goes out with the alert and is compared again in its callback. UIHomeBase declares the
// same text under its own constants, so a change here has to be made there too.
constexpr const char* kExitKey = "STR_KEYNAME_VIEWALERT_EXIT_APP";
constexpr const char* kUpdateKey = "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";

// The state shows in the background alone: the icon is the same for on and off. A null button is
// logged and skipped, which lets homes and bars without the button call this freely.
void PaintSwitch(UIButton* button, bool isOn, const char* iconKey) {
    if (!button) {
        LOG_DEBUG(" UIHomeBase btn is null ");
        return;
    }
    const ImageRes& images = ImageRes::main();
    UIImage* bg = button->imageBg.get();
    // Copied before the background is updated, so both images are given the same key; without a
    // background the icon gets an empty one.
    const std::string key = bg ? bg->keyImage : "";
    if (bg) bg->UpdateImage(images.GetImage(isOn ? "IMAGE_BtnBg" : "IMAGE_BtnBgGrey"), key);
    if (UIImage* icon = button->imageIcon.get()) icon->UpdateImage(images.GetImage(iconKey), key);
}

// Null when the view has no controller or the controller stands in no navigation; Play and
// OpenLove then do nothing.
NaviViewController* NaviOf(const UIView& view) {
    UIViewController* page = view.controller();
    return page ? page->naviController : nullptr;
}

std::string T(const std::string& key) { return Language::main().GetString(key); }

}  // namespace

void UpdateBtnMusic(UIButton* button) {
    PaintSwitch(button, Common::GetBool(settings_keys::BACKGROUND_MUSIC), "IMAGE_BtnMusicIcon");
}

void UpdateBtnSound(UIButton* button) {
    PaintSwitch(button, Common::GetBool(settings_keys::PLAY_SOUND), "IMAGE_BtnSoundIcon");
}

void ToggleMusic(UIButton* button) {
    const bool wasOn = Common::GetBool(settings_keys::BACKGROUND_MUSIC);
    // Stored before the repaint, since UpdateBtnMusic reads the setting back. With music on, this
    // stores false, stops the player and paints grey. Without a player the switch is still saved
    // and painted.
    Common::SetBool(settings_keys::BACKGROUND_MUSIC, !wasOn);
    if (MusicBgPlay* music = MusicBgPlay::main().get()) {
        wasOn ? music->Stop() : music->PlayMusicBg();
    }
    UpdateBtnMusic(button);
}

void ToggleSound(UIButton* button) {
    Common::SetBool(settings_keys::PLAY_SOUND, !Common::GetBool(settings_keys::PLAY_SOUND));
    UpdateBtnSound(button);
}

void ShowSetting(IPopViewControllerDelegate* closed) {
    SettingViewController::main().Show(app_links::RootViewController(), closed);
}

void ShowMore() {
    // The link is looked up at the tap, so one set after the home was built still counts. Calling
    // an empty std::function would throw, hence the test.
    if (const auto& show = HomeLinks::main().showMore) show();
}

void ShowShare() {
    ScreenRouter::main().ShowSharePicker([](const std::string& source) { ShareTo(source); });
}

void ShareTo(const std::string& source) {
    Share::main().ShareWeb(source, T("UIMAIN_SHARE_TITLE"), T("UIMAIN_SHARE_DETAIL"),
                           Config::main().shareAppUrl());
}

void ShowAdVideo() {
    if (const auto& show = HomeLinks::main().showAdVideo) {
        show();
    } else if (AdKitCommon* ads = AdKitCommon::main().get()) {
        ads->ShowAdVideo();
    }
}

void Play(const UIView& view) {
    NaviViewController* navi = NaviOf(view);
    if (!navi) return;
    // A total of 0 or 1 goes straight to the level list. UIHomeBase::Init parses the place list
    // that this count comes from.
    if (LevelManager::main().placeTotal() > 1) {
        navi->Push(&PlaceViewController::main());
    } else {
        navi->Push(&GuankaViewController::main());
    }
}

void OpenLove(const UIView& view) {
    if (NaviViewController* navi = NaviOf(view)) navi->Push(&LoveViewController::main());
}

void AskExit() {
    ViewAlertManager::main().ShowFull(T("STR_UIVIEWALERT_TITLE_APP_EXIT"),
                                      T("STR_UIVIEWALERT_MSG_APP_EXIT"), T("STR_UIVIEWALERT_YES"),
                                      T("STR_UIVIEWALERT_NO"), true, kExitKey,
                                      [](UIViewAlert& alert, bool isYes) {
                                          if (alert.keyName == kExitKey && isYes)
                                              Application::main().Quit();
                                      });
}

void OfferUpdate() {
    // On "xiaomi" a day index of 3 still returns here and 4 goes on; other channels never ask for
    // the index.
    if (Config::main().channel() == "xiaomi" && Common::GetDayIndexOfUse() < 4) return;
    AppVersion& version = AppVersion::main();
    if (!version.appNeedUpdate()) return;
    ViewAlertManager::main().ShowFull(T("STR_UIVIEWALERT_TITLE_UPDATE_VERSION"),
                                      version.strUpdateNote(), T("STR_UIVIEWALERT_YES"),
                                      T("STR_UIVIEWALERT_NO"), false, kUpdateKey,
                                      [](UIViewAlert& alert, bool isYes) {
                                          if (alert.keyName == kUpdateKey && isYes)
                                              AppVersion::main().OpenUpdatePage();
                                      });
}

bool ShowsAdVideo() {
    return AppCheckGate::appCheckHasFinished() && Config::main().channel() != "gp";
}

bool HidesMore() {
    // True means hide. A false answer does not ask for the button to be shown, so callers leave it
    // as the template has it.
    const std::string channel = Config::main().channel();
    return !AppCheckGate::appCheckHasFinished() || channel == "huawei" || channel == "gp" ||
           app_lists::Url("more").empty();  // No list to show: the panel would stay empty.
}

bool ShowsShare() { return Config::main().isHaveShare(); }

bool ShowsLove() {
    const std::string key = Common::appKeyName();
    return key != "Image" && key != "Poem" && key != "ZezeRazizez";
}

}  // namespace zilun::home_actions
