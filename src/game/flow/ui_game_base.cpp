/*
 * Gives game screens their shared behaviour: leaving, sharing, the music switch, the preparation
 * of each level, and adverts. Init sets the buttons up once, while UpdateGuankaLevel runs for each
 * level build and registers the advert listener that leads to OnGameAdKitFinish. A loaded banner
 * has its height written to GameManager in three units before the screen is laid out again.
 * Choices made in the share picker and advert answers come back through callbacks bound to the
 * screen's lifetime.
 */
#include "game/flow/ui_game_base.h"

#include <fmt/ranges.h>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "framework/app/config/config.h"
#include "framework/app/device/device.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/widgets/ui_button.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_winnable.h"

namespace zilun {

// The quoted names are plain strings that the compiler does not check against the members, so
// renaming a member does not rename what the schema exposes.
ZILUN_COMPONENT(UIGameBase, UIView) {
    schema.Field("btnShare", &UIGameBase::btnShare);
    schema.Field("btnMusic", &UIGameBase::btnMusic);
    schema.Handler("OnClickBtnShare", &UIGameBase::OnClickBtnShare);
    schema.Handler("OnClickBtnMusic", &UIGameBase::OnClickBtnMusic);
    schema.Handler("OnClickBtnBack", &UIGameBase::OnClickBtnBack);
}

void UIGameBase::Init() const {
    LOG_DEBUG("UIGameBase Init");
    SetActive(btnShare.get(), Config::main().isHaveShare());
    UpdateBtnMusic();
}

void UIGameBase::OnFrame() {
    // The controller can still be unset: GameViewController calls Init before SetController.
    UIViewController* con = controller();
    // IsBackKeyForMe keeps this screen from answering a back key meant for another controller. The
    // call goes through the virtual OnClickBtnBack, so a screen that overrides it handles key and
    // button alike.
    if (Input::main().backReleased() && con && con->IsBackKeyForMe()) OnClickBtnBack();
}

void UIGameBase::OnClickBtnBack() {
    LOG_DEBUG("GameBase:OnClickBtnBack");
    UIViewController* con = controller();
    if (con && con->naviController) con->naviController->Pop();
}

void UIGameBase::OnClickBtnShare() { ShowShare(); }

void UIGameBase::ShowShare() {
    LOG_DEBUG("gamebase showshare");
    // The answer comes through a callback that holds `this`, hence the WhileAlive wrapper. Only
    // the source is filled in, as OnUIShareDidClick here reads nothing else.
    ScreenRouter::main().ShowSharePicker(WhileAlive([this](const std::string& source) {
        ItemInfo item;
        item.source = source;
        OnUIShareDidClick(item);
    }));
}

void UIGameBase::OnUIShareDidClick(const ItemInfo& item) {
    Language& table = Language::main();
    GameServices::main().ShareWeb(item.source, table.GetString("UIGAME_SHARE_TITLE"),
                                  table.GetString("UIGAME_SHARE_DETAIL"),
                                  Config::main().shareAppUrl());
}

void UIGameBase::OnClickBtnMusic() const {
    // Read before the switch is flipped, since the old value decides below whether to stop or
    // start the music.
    const bool wasOn = Common::GetBool(settings_keys::BACKGROUND_MUSIC);
    // Stored before the player is looked up, so the choice is kept even when there is no music
    // player.
    Common::SetBool(settings_keys::BACKGROUND_MUSIC, !wasOn);
    if (MusicBgPlay* music = MusicBgPlay::main()) {
        if (wasOn) {
            music->Stop();
        } else {
            music->PlayMusicBg();
        }
    }
    UpdateBtnMusic();
}

void UIGameBase::UpdateBtnMusic() const {
    // Reads the stored setting instead of taking a value, so the button shows what was saved.
    if (btnMusic) btnMusic->UpdateSwitch(Common::GetBool(settings_keys::BACKGROUND_MUSIC));
}

void UIGameBase::UpdateLanguageGame() {
    LevelManager& levels = LevelManager::main();
    LanguageManager::main().UpdateLanguage(levels.placeLevel);
}

Language* UIGameBase::languageGame() { return LanguageManager::main().languageGame.get(); }

void UIGameBase::UpdateGuankaLevel(int level) {
    UpdateLanguageGame();
    WarnWhenUnwinnable(level);
    // Set again with every level build, so the answers go to the screen that built the latest
    // level.
    GameServices::main().SetAdFinishListener(
        WhileAlive([this](GameServices::AdType type, GameServices::AdStatus status,
                          const std::string& str) { OnAdKitFinish(type, status, str); }));
    // Whatever stands in the main world before this call is lost, so a derived screen has to add
    // its own objects after calling the base step.
    if (AppSceneBase* scene = AppSceneBase::main()) scene->ClearMainWorld();
}

void UIGameBase::WarnWhenUnwinnable(int level) {
    LevelManager& levels = LevelManager::main();
    const auto info =
        std::dynamic_pointer_cast<WordItemInfo>(GameLevelParse::main().GetGuankaItemInfo(level));
    // A level whose record is not a word item has no answers to test and is passed over.
    if (!info) return;
    // Capturing `info` by reference is fine here because the function is called only before
    // WhyLevelCannotBeWon returns.
    const std::vector<std::string> why = WhyLevelCannotBeWon(
        *info, [&info](int answer) { return GameLevelParse::LettersForAnswer(*info, answer); });
    if (why.empty()) return;
    const ItemInfoPtr place = levels.GetPlaceItemInfo(levels.placeLevel);
    // Levels count from 0 in code and from 1 in the log; a place without a record is named by its
    // index.
    LOG_WARNING("level {} of place {} cannot be won: {}", level + 1,
                place ? place->id : std::to_string(levels.placeLevel), fmt::join(why, "; "));
}

void UIGameBase::LayoutChildBase() {
    if (AppSceneBase* scene = AppSceneBase::main()) scene->LayoutChild();
}

void UIGameBase::ShowAdInsert(int step, bool isAlwasy) {
    GameManager& manager = GameManager::main();
    // Cleared first, so that a skipped advert leaves the flag false and does not keep the last
    // level's answer.
    manager.isShowGameAdInsert = false;
    const int level = LevelManager::main().gameLevel();
    // A step below 1 counts as 1, which also keeps the remainder below from dividing by zero.
    const int s = step > 1 ? step : 1;
    // With a step of 3, levels 3 and 6 pass while 0, 1, 2, 4 and 5 are skipped. `isAlwasy` passes
    // them all, level 0 included.
    if (!isAlwasy && (level == 0 || level % s != 0)) return;
    GameServices::main().ShowAdInsert(100);
    manager.isShowGameAdInsert = true;
}

void UIGameBase::OnGameAdKitFinish(GameServices::AdType type, GameServices::AdStatus status,
                                   const std::string& str) {
    if (type != GameServices::AdType::BANNER) return;
    if (status == GameServices::AdStatus::SUCCESFULL) {
        // The text holds width and height around a colon: "320:50" gives w=320 and h=50. Without a
        // colon the whole text is read as the width and the height is 0; a part that is not a
        // number also becomes 0.
        const auto colon = str.find(':');
        const std::string wText = str.substr(0, colon);
        const std::string hText = colon == std::string::npos ? "" : str.substr(colon + 1);
        const int w = ParseNumber<int>(wText).value_or(0);
        const int h = ParseNumber<int>(hText).value_or(0);
        LOG_DEBUG("OnGameAdKitFinish AdBannerDidReceiveAd::w={} h={}", w, h);
        GameManager& manager = GameManager::main();
        const float height = static_cast<float>(h);
        // Only the screen height includes the system home bar; the world and canvas heights are
        // converted from the banner's height alone.
        manager.heightAdScreen = height + static_cast<float>(Device::heightSystemHomeBar());
        manager.heightAdWorld = Common::ScreenToWorldHeight(Common::GetMainCamera(), height);
        Vec2 canvas = AppSceneBase::main() ? AppSceneBase::main()->sizeCanvas : Vec2(0);
        manager.heightAdCanvas = Common::ScreenToCanvasHeigt(canvas, height);
    }
    // Runs for any banner answer. One that is not a success leaves the stored heights as they
    // were.
    LayOut();
}

void UIGameBase::ShowAdVideoFailAlert() {
    Language& table = Language::main();
    // No callback is passed, so the player's answer starts nothing here.
    ViewAlertManager::main().ShowFull(table.GetString("STR_UIVIEWALERT_TITLE_ADVIDEO_FAIL"),
                                      table.GetString("STR_UIVIEWALERT_MSG_ADVIDEO_FAIL"),
                                      table.GetString("STR_UIVIEWALERT_YES_ADVIDEO_FAIL"), "no",
                                      false, STR_KEYNAME_VIEWALERT_ADVIDEO_FAIL, nullptr);
}

void UIGameBase::ShowParentGate(std::function<void()> callbackClose) {
    ScreenRouter::main().ShowParentGate(std::move(callbackClose));
}

void UIGameBase::PlaySoundFromResource(const std::string& file) {
    AudioUtil::PlayFileResource(file);
}

}  // namespace zilun
