/*
 * Chooses the game screen's view template, builds a live screen from it when the page loads, and
 * ties that screen to the adverts, the main world and the rating prompt. Init has to run before
 * ViewDidLoad, because GotoGame does nothing without the template that Init loads. ViewDidLoad
 * leads to GotoGame, which records the new screen both here and in LevelManager before starting
 * it. LayOutView later works on that recorded screen, while ViewDidUnLoad empties the main world
 * and hides the banner advert.
 */
#include "game/flow/game_view_controller.h"

#include <cstdlib>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/storage/preferences.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/consts/app_common.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/ui_game_base.h"
#include "services/ads/ad_kit_common.h"

namespace zilun {

void GameViewController::Init() {
    LoadGame();
    LoadUIAdBanner();
}

bool GameViewController::EnableUIAdBanner() {
    // A present ad kit with its banner switched off overrules every platform; with no ad kit at
    // all, the platform tests below decide alone.
    if (AdKitCommon* ads = AdKitCommon::main(); ads && !ads->enableBanner) return false;
    // Tested before isPC, so the editor shows the banner even when it runs on a PC.
    if (Common::isEditor()) return true;
    if (Common::isPC()) return false;
    if (Common::isiOS()) return !AppCheckGate::appCheckHasFinished();
    return false;
}

void GameViewController::LoadUIAdBanner() {
    if (!EnableUIAdBanner()) return;
    uiAdBannerPrefab = PrefabCache::main().Load(kAdBannerPrefab);
}

void GameViewController::DestroyUIAdBanner() {
    if (!EnableUIAdBanner()) return;
    if (Object* banner = uiAdBanner.get()) banner->Destroy();
    uiAdBanner = nullptr;
}

std::string GameViewController::GetGamePrefabName() { return "UIGame" + Common::appType(); }

void GameViewController::LoadGame() {
    // The place list may name the game screen's template: what it names is carried to the game
    // manager before the template is chosen.
    GameManager& game = GameManager::main();
    const std::string named = PlaceListGamePrefab();
    if (!Common::isBlankString(named)) game.pathGamePrefab = named;
    // With an app type of "Abc" this gives "AppCommon/Prefab/Game/UIGameAbc".
    const std::string usual = std::string(dirRootPrefab) + "/" + GetGamePrefabName();
    // The path may come from the place list just read or may already have been set on the game
    // manager; a blank one goes straight to the usual screen.
    if (!Common::isBlankString(game.pathGamePrefab)) {
        LOG_DEBUG("strPrefab={}", game.pathGamePrefab);
        gameBasePrefab = PrefabCache::main().Load(game.pathGamePrefab);
        if (gameBasePrefab) return;
        // A misspelt path would leave every level closed: the edition's own screen plays instead.
        if (named == game.pathGamePrefab) {
            LOG_ERROR("{}: the prefab \"{}\" names no view template; the game screen is {}",
                      LevelParseBase::PLACE_LIST_FILE, named, usual);
        } else {
            LOG_ERROR("no game screen at {}; the game screen is {}", game.pathGamePrefab, usual);
        }
    }
    LOG_DEBUG("strPrefab={}", usual);
    gameBasePrefab = PrefabCache::main().Load(usual);
    if (!gameBasePrefab) LOG_ERROR("LoadGame obj is null: no game screen at {}", usual);
}

std::string GameViewController::PlaceListGamePrefab() {
    try {
        // A place list that fails to parse must not stop the game screen from loading, so the
        // error ends here as a warning and the parser's field is returned as it stands.
        LevelManager::main().ParsePlaceList();
    } catch (const Error& error) {
        // The place list says so itself, with its file, wherever it is shown.
        LOG_WARNING("the game screen's template takes its default: {}", error.what());
    }
    return GameLevelParse::main().pathGamePrefab;
}

// Returns what the handle set by GotoGame holds; the template itself is not consulted.
UIGameBase* GameViewController::gameBase() { return main().gameBase_.get(); }

void GameViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    LOG_DEBUG("UIGameController.ViewDidLoad");
    // The game screen has a top band of its own, with back, the title and the coins.
    if (naviController) naviController->HideNavibar(true);
    GotoGame(Common::appType());
}

void GameViewController::GotoGame(const std::string& name) {
    LOG_DEBUG("GotoGame:{}", name);
    // LoadGame has already logged a missing template, so the page just stays without a screen.
    if (!gameBasePrefab || !objController) return;
    Object& screenObject = gameBasePrefab->Instantiate(objController.get());
    auto* screen = screenObject.Get<UIGameBase>();
    if (!screen) {
        // The instance already hangs under the page, so it is removed rather than left there with
        // no game screen to drive it.
        screenObject.Destroy();
        LOG_ERROR("{}.xml: the root object has no game screen", gameBasePrefab->path());
        return;
    }
    // Recorded here and in LevelManager before Init, so that code reached from Init already finds
    // the new screen.
    gameBase_ = screen;
    LevelManager::main().gameScreen = screen;
    screen->Init();
    screen->SetController(*this);
    ClonePrefabRectTransform(gameBasePrefab, screenObject);
    if (AppSceneBase* scene = AppSceneBase::main()) scene->UpdateMainWorldRect(0);
    GameServices::main().InitAdBanner();
    // Asked again because the answer can change after Init; the template is also tested, since
    // LoadUIAdBanner leaves it unset when the banner was not allowed then.
    if (EnableUIAdBanner() && uiAdBannerPrefab) {
        if (AppSceneBase* scene = AppSceneBase::main(); scene && scene->canvasMain) {
            // The banner's parent is the main canvas, not the game screen, so it needs its own
            // handle and its own removal when the page unloads.
            Object& banner = uiAdBannerPrefab->Instantiate(&scene->canvasMain->object());
            ClonePrefabRectTransform(uiAdBannerPrefab, banner);
            uiAdBanner = &banner;
        }
    }
    ShowUserComment();
}

void GameViewController::ViewDidUnLoad() {
    PopViewController::ViewDidUnLoad();
    LOG_DEBUG("UIGameController.ViewDidUnLoad");
    if (AppSceneBase* scene = AppSceneBase::main()) scene->ClearMainWorld();
    GameServices::main().ShowAdBanner(false);
    DestroyUIAdBanner();
}

void GameViewController::LayOutView() {
    PopViewController::LayOutView();
    LOG_DEBUG("GameViewController LayOutView");
    UIGameBase* screen = gameBase_.get();
    if (!gameBasePrefab || !screen) return;
    // Puts the root back to the template's rectangle first, so the screen's own layout starts from
    // that and not from an earlier result.
    ClonePrefabRectTransform(gameBasePrefab, screen->object());
    screen->LayOut();
}

void GameViewController::ShowUserComment() {
    if (Common::isEditor()) return;
    if (!AppCheckGate::appCheckHasFinished()) return;
    if (isShowComment) return;
    if (Common::GetBool(KEY_COMMENT + Common::GetAppVersion())) return;
    const int last = Preferences::main().GetInt(KEY_COMMENT_LAST_TIME, 0);
    // With a step of 7 and a last yes on day 3, day 9 is too early (6) and day 10 may ask (7).
    // With nothing stored the last day counts as 0.
    if (std::abs(Common::GetDayIndexOfUse() - last) < AppCommon::USER_COMMENT_DAY_STEP()) return;
    // A yes would open nothing, and the prompt would come back at every level.
    if (!GameServices::main().CanGotoComment()) return;
    Language& table = Language::main();
    ViewAlertManager::main().ShowFull(
        table.GetString("STR_UIVIEWALERT_TITLE_USERCOMMENT"),
        table.GetString("STR_UIVIEWALERT_MSG_USERCOMMENT"),
        table.GetString("STR_UIVIEWALERT_YES_USERCOMMENT"),
        table.GetString("STR_UIVIEWALERT_NO_USERCOMMENT"), true, STR_KEYNAME_VIEWALERT_COMMENT,
        [this](UIViewAlert& alert, bool isYes) { OnUIViewAlertFinished(alert, isYes); });
}

void GameViewController::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) {
    // A no stores nothing, so the prompt may come back the next time the screen is built.
    if (alert.keyName != STR_KEYNAME_VIEWALERT_COMMENT || !isYes) return;
    if (!GameServices::main().CanGotoComment()) return;
    isShowComment = true;
    // The key ends in the app version, so a new version may ask again, but only once the day step,
    // stored without a version, has passed.
    Common::SetBool(KEY_COMMENT + Common::GetAppVersion(), true);
    Preferences::main().SetInt(KEY_COMMENT_LAST_TIME, Common::GetDayIndexOfUse());
    GameServices::main().GotoComment();
}

}  // namespace zilun
