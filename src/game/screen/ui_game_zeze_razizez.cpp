#include "game/screen/ui_game_zeze_razizez.h"

#include <algorithm>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/device/device.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/view/back_key.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/lists/rules/list_rules.h"
#include "game/screen/game_zeze_razizez.h"

namespace zilun {

ZILUN_COMPONENT(UIGameZezeRazizez, UIGameBase) {
    schema.Field("objTopbar", &UIGameZezeRazizez::objTopbar);
    schema.Field("objLayoutBtn", &UIGameZezeRazizez::objLayoutBtn);
    schema.Field("btnTitle", &UIGameZezeRazizez::btnTitle);
    schema.Field("uiLetterConnect", &UIGameZezeRazizez::uiLetterConnect);
    schema.Field("gamePrefab", &UIGameZezeRazizez::gamePrefab);
    schema.Field("objGoldBar", &UIGameZezeRazizez::objGoldBar);
    schema.Field("imageGoldBg", &UIGameZezeRazizez::imageGoldBg);
    schema.Field("textGold", &UIGameZezeRazizez::textGold);
    schema.Field("textTitle", &UIGameZezeRazizez::textTitle);
    schema.Field("goldBarPadding", &UIGameZezeRazizez::goldBarPadding);
    schema.Handler("OnClickGold", &UIGameZezeRazizez::OnClickGold);
}

namespace {

constexpr float kTopBand = 160;

}  // namespace

void UIGameZezeRazizez::OnCreate() {
    PrefabCache& prefabs = PrefabCache::main();
    uiWordFillBoxPrefab = prefabs.Load(kPrefabFillBox);
    uiWordImageTextPrefab = prefabs.Load(kPrefabImageText);
    uiWordAnswerPrefab = prefabs.Load(kPrefabAnswer);
    uiWordCrosswordPrefab = prefabs.Load(kPrefabCrossword);
    if (AppSceneBase* scene = AppSceneBase::main()) scene->UpdateWorldBg(kWorldBg);
    if (uiLetterConnect) {
        uiLetterConnect->iDelegate = this;
        // The word bubble never covers back, the title or the coins.
        std::vector<Handle<Object>> bars;
        if (objTopbar) {
            for (Object* bar : objTopbar->children()) bars.emplace_back(bar);
        }
        uiLetterConnect->KeepBubbleClearOf(std::move(bars));
    }
    SetActive(objGoldBar.get(), AppCheckGate::appCheckHasFinished());
    UpdateGold();
    LayOut();
}

void UIGameZezeRazizez::OnFirstFrame() {
    UpdateGuankaLevel(LevelManager::main().gameLevel());
    OnUIDidFinish(1);
}

void UIGameZezeRazizez::OnFrame() {
    UIGameBase::OnFrame();
    // The shop and the pop-ups change coins while they cover the screen: when the last of them
    // goes, the counter catches up.
    const UIViewController* con = controller();
    const Object* topmost = BackKey::main().Topmost();
    const bool covered =
        con && con->objController && topmost && topmost != con->objController.get();
    if (covered_ && !covered) UpdateGold();
    covered_ = covered;
}

const Prefab<UIWordContentBase>* UIGameZezeRazizez::BoardPrefabFor(
    const std::string& gameType) const {
    if (gameType == "Connect") return &uiWordCrosswordPrefab;
    if (gameType == "Image" || gameType == "Text" || gameType == "ImageText" ||
        gameType == "Poem") {
        return &uiWordImageTextPrefab;
    }
    if (gameType == "WordList") return &uiWordAnswerPrefab;
    return nullptr;
}

void UIGameZezeRazizez::UpdateGuankaLevel(int level) {
    UIGameBase::UpdateGuankaLevel(level);
    ++build_;
    winPending_ = false;
    won_ = false;

    LevelManager& levels = LevelManager::main();
    LanguageManager::main().UpdateLanguage(levels.placeLevel);
    GameLevelParse& parse = GameLevelParse::main();
    const auto info = std::dynamic_pointer_cast<WordItemInfo>(parse.GetGuankaItemInfo(level));
    if (info) {
        parse.ParseItem(info);
    } else {
        LOG_WARNING("UIGameZezeRazizez: place {} has no level {}; the screen stays empty",
                    levels.placeLevel, level);
    }
    indexAnswer = 0;

    // The world: a new game object with its wheel.
    if (gamePrefab) {
        GameZezeRazizez& made = gamePrefab.Instantiate();
        if (AppSceneBase* scene = AppSceneBase::main()) scene->AddObjToMainWorld(made.object());
        made.transform().scale = Vec2(1);
        UIViewController::ClonePrefabRectTransform(gamePrefab.source(), made.object());
        const Vec3 at = made.transform().localPosition();
        made.transform().SetLocalPosition({at.x, at.y, -1});
        game = &made;
        made.UpdateGuankaLevel(level);
        if (LetterConnect* wheel = made.letterConnect.get()) {
            wheel->uiLetterConnect = uiLetterConnect;
            wheel->iDelegate = this;
        }
    }

    // The board of the level's type.
    if (UIWordContentBase* old = uiWordContent.get()) old->object().Destroy();
    uiWordContent = nullptr;
    uiWordAnswer = nullptr;
    const std::string gameType = info ? info->gameType : std::string();
    LOG_DEBUG("info.gameType ={}", gameType);
    const Prefab<UIWordContentBase>* prefab = info ? BoardPrefabFor(gameType) : nullptr;
    if (prefab && *prefab) {
        UIWordContentBase& made = prefab->Instantiate(&object());
        made.transform().scale = Vec2(1);
        UIViewController::ClonePrefabRectTransform(prefab->source(), made.object());
        uiWordContent = &made;
        if (gameType == "WordList") uiWordAnswer = &made;
        made.SetWheel(game ? game->letterConnect.get() : nullptr, uiLetterConnect.get());
        made.iDelegate = this;
        made.infoItem = info;
        made.UpdateGuankaLevel(level);
    } else if (info) {
        LOG_WARNING(
            "UIGameZezeRazizez: no board for the game type \"{}\" of level {}; the level "
            "cannot be won",
            gameType, info->id);
    }
    if (uiLetterConnect) uiLetterConnect->object().MoveToFront();

    UpdateLevelTitle();
    LayOut();
    if (uiLetterConnect) uiLetterConnect->UpdateItem();
    LayOut();
}

void UIGameZezeRazizez::UpdateLevelTitle() const {
    if (!textTitle) return;
    const auto info = GameLevelParse::main().GetItemInfo();
    if (info && info->gameType == "Poem") {
        textTitle->SetText(info->id);
        return;
    }
    textTitle->SetText(NumberedTitle(Language::main().GetString("GAME_LEVEL"),
                                     LevelManager::main().gameLevel() + 1));
}

void UIGameZezeRazizez::LayOut() {
    UIView::LayOut();
    const Vec2 size = transform().size();
    const float w = size.x, h = size.y;
    if (w <= 0) return;
    LayoutChildBase();
    const float a = GameManager::main().heightAdCanvas;
    adBannerHeightCanvas = a;
    LOG_DEBUG("adBannerHeightCanvas={}", a);
    const bool landscape = Device::isLandscape();

    if (UILetterConnect* partner = uiLetterConnect.get()) {
        Transform& rect = partner->transform();
        if (landscape) {
            rect.SetSize({w * 0.5f * 0.9f, (h - 2 * a) * 0.9f});
            rect.anchoredPosition = {w * 0.25f, 0};
        } else {
            rect.SetSize({w * 0.9f, (h * 0.5f - a) * 0.9f});
            rect.anchoredPosition = {0, (a - h * 0.5f) * 0.5f};
        }
        partner->LayOut();
        if (objLayoutBtn) objLayoutBtn->transform().anchoredPosition = {0, rect.anchoredPosition.y};
    }
    if (UIWordContentBase* content = uiWordContent.get()) {
        Transform& rect = content->transform();
        if (landscape) {
            rect.SetSize({w * 0.5f * 0.9f, (h - 2 * kTopBand) * 0.9f});
            rect.anchoredPosition = {-w * 0.25f, 0};
        } else {
            rect.SetSize({w * 0.9f, (h * 0.5f - kTopBand) * 0.9f});
            rect.anchoredPosition = {0, (h * 0.5f - kTopBand) * 0.5f};
        }
        content->LayOut();
    }
    if (GameZezeRazizez* world = game.get()) {
        world->LayOut();
        PlacePartnerOverWheel();
    }
}

void UIGameZezeRazizez::PlacePartnerOverWheel() const {
    UILetterConnect* partner = uiLetterConnect.get();
    const LetterConnect* wheel = game ? game->letterConnect.get() : nullptr;
    const Camera* camera = Common::GetMainCamera();
    if (!partner || !wheel || !camera) return;
    const Vec2 size = wheel->transform().size();
    const float radius = std::min(size.x, size.y) * 0.5f;
    const Vec3 centre = wheel->transform().worldPosition();
    const Vec2 a = Vec2(camera->WorldToScreenPoint(centre));
    const Vec2 b = Vec2(camera->WorldToScreenPoint(centre + Vec3(radius, 0, 0)));
    const Vec2 localCentre = partner->transform().WorldToLocal(a);
    const Vec2 localEdge = partner->transform().WorldToLocal(b);
    partner->PlaceAroundDisc(localCentre, 2 * (localEdge.x - localCentre.x));
}

void UIGameZezeRazizez::UpdateGold() const {
    if (!textGold) return;
    const std::string text =
        Language::main().GetString("STR_GOLD") + ":" + std::to_string(Common::gold());
    textGold->SetText(text);
    LOG_DEBUG("Common.gold={} str={}", Common::gold(), text);
    const int fontSize = textGold->fontSize();
    const float width =
        static_cast<float>(fontSize + Common::GetStringLength(text, "Arial", fontSize));
    textGold->transform().SetWidth(width);
    if (objGoldBar && goldBarPadding > 0) objGoldBar->transform().SetWidth(width + goldBarPadding);
}

void UIGameZezeRazizez::OnLetterConnectDidRightAnswer(LetterConnect& /*lc*/, int idx) {
    UIWordContentBase* content = uiWordContent.get();
    if (!content) return;
    content->OnRightAnswer(idx);
    if (winPending_ || won_ || !content->CheckAllAnswerFinish()) return;
    winPending_ = true;
    const float delay = uiLetterConnect ? uiLetterConnect->durationAnimate : 1.0f;
    CallAfter(delay, [this, build = build_] {
        if (build != build_ || !winPending_) return;
        OnGameWin();
    });
}

void UIGameZezeRazizez::DoGameWin(bool istips) {
    if (!istips) {
        if (won_) return;
        won_ = true;
        winPending_ = false;
        LevelManager& levels = LevelManager::main();
        // A level won again never takes back what was earned after it.
        levels.SetGameLevelFinish(std::max(levels.gameLevelFinish(), levels.gameLevel()));
        Common::SetGold(Common::AddGold(Common::gold(), 1));
        UpdateGold();
        ShowAdInsert(GAME_AD_INSERT_SHOW_STEP, false);
    }
    LevelManager& levels = LevelManager::main();
    const ItemInfoPtr place = levels.GetPlaceItemInfo(levels.placeLevel);
    const std::string path = WonPrefabPath(place ? place->gameId : std::string());
    if (path.empty()) {
        // Nothing to show, so nothing to press: a won level goes on as its next button would.
        if (!istips) levels.GotoNextLevel();
        return;
    }
    if (PopUpManager* popups = PopUpManager::main()) {
        popups->Show<UIViewPop>(path, nullptr, nullptr, true);
    }
}

std::string UIGameZezeRazizez::WonPrefabPath(const std::string& gameId) {
    const std::string family = std::string(kWinPrefab) + gameId;
    LOG_DEBUG("GameWin strPrefab={}", family);
    // A template that is damaged is passed over as one that is missing.
    for (const std::string& path : {family, std::string(kWinPrefabApp)}) {
        try {
            if (PrefabCache::main().Load(path)) return path;
        } catch (const Error& error) {
            LOG_ERROR("the won pop-up cannot be built: {}", error.what());
        }
    }
    return {};
}

void UIGameZezeRazizez::OnLetterConnectDidUpdateItem(LetterConnect& lc,
                                                     const std::vector<int>& itemIndex) {
    if (uiLetterConnect) uiLetterConnect->OnLetterConnectDidUpdateItem(lc, itemIndex);
}

void UIGameZezeRazizez::OnUILetterConnectDidAgain(UILetterConnect& /*ui*/) {
    if (GameZezeRazizez* world = game.get()) {
        if (LetterConnect* wheel = world->letterConnect.get()) wheel->OnClickAgain();
    }
}

void UIGameZezeRazizez::OnUILetterConnectDidTips(UILetterConnect& /*ui*/) {
    // The level is already solved: its won pop-up is on the way, and a tip would cost for nothing.
    if (winPending_ || won_) return;
    if (Common::gold() <= 0) {
        OnNotEnoughGold(false);
        return;
    }
    Common::SetGold(std::max(Common::gold() - 1, 0));
    LOG_DEBUG("Common.gold={}", Common::gold());
    UpdateGold();
    if (uiWordAnswer) uiWordAnswer->OnTips();
    DoGameWin(true);
}

void UIGameZezeRazizez::OnNotEnoughGold(bool isUpdate) {
    if (isUpdate) {
        UpdateGold();
        return;
    }
    Language& table = Language::main();
    ViewAlertManager::main().ShowFull(table.GetString("STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD"),
                                      table.GetString("STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD"),
                                      table.GetString("STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD"),
                                      table.GetString("STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD"), false,
                                      STR_KEYNAME_VIEWALERT_GOLD,
                                      WhileAlive([this](UIViewAlert& alert, bool isYes) {
                                          OnUIViewAlertFinished(alert, isYes);
                                      }));
}

void UIGameZezeRazizez::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) {
    if (alert.keyName == STR_KEYNAME_VIEWALERT_GOLD && isYes) ShowShop();
}

void UIGameZezeRazizez::ShowShop() { ScreenRouter::main().ShowShop(); }

}  // namespace zilun
