/*
 * Runs the fail pop-up, the finish view and the coin count. Reviving replays the level through
 * GameManager, either at once or, when AppCheckGate has finished, after a rewarded video: a
 * listener goes to GameServices, FinishLinks is asked for the video, and the answer decides what
 * follows. A failed video raises an alert whose yes leads back into the same path. The finish view
 * shares the level's title, hands rating to FinishLinks or moves LevelManager on. The coin count
 * is read again when the shop reports its close.
 */
#include "game/finish/finish_views.h"

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "framework/app/config/config.h"
#include "framework/app/consts/app_res.h"
#include "framework/app/device/device.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/finish/finish_links.h"
#include "game/flow/game_manager.h"
#include "services/version/app_version.h"

namespace zilun {

ZILUN_COMPONENT(UIGameFail, UIViewPop) {
    schema.Field("imageBg", &UIGameFail::imageBg);
    schema.Field("textTitle", &UIGameFail::textTitle);
    schema.Field("textDetail", &UIGameFail::textDetail);
    schema.Field("btnRevive", &UIGameFail::btnRevive);
    schema.Field("btnRestart", &UIGameFail::btnRestart);
    schema.Handler("OnClickBtnRevive", &UIGameFail::OnClickBtnRevive);
    schema.Handler("OnClickBtnRestart", &UIGameFail::OnClickBtnRestart);
}

ZILUN_COMPONENT(UIGameFinish, UIView) {
    schema.Field("objContent", &UIGameFinish::objContent);
    schema.Field("imageBg", &UIGameFinish::imageBg);
    schema.Field("imageBoard", &UIGameFinish::imageBoard);
    schema.Field("imageLogo", &UIGameFinish::imageLogo);
    schema.Field("textTitle", &UIGameFinish::textTitle);
    schema.Field("btnShare", &UIGameFinish::btnShare);
    schema.Field("btnComment", &UIGameFinish::btnComment);
    schema.Field("btnContinue", &UIGameFinish::btnContinue);
    schema.Handler("OnClickBtnShare", &UIGameFinish::OnClickBtnShare);
    schema.Handler("OnClickBtnComment", &UIGameFinish::OnClickBtnComment);
    schema.Handler("OnClickBtnContinue", &UIGameFinish::OnClickBtnContinue);
}

ZILUN_COMPONENT(UIGoldBar, UIView) {
    schema.Field("imageBg", &UIGoldBar::imageBg);
    schema.Field("imageGold", &UIGoldBar::imageGold);
    schema.Field("textGold", &UIGoldBar::textGold);
    schema.Handler("OnClickGold", &UIGoldBar::OnClickGold);
}

namespace {

std::string T(const char* key) { return Language::main().GetString(key); }

/// The canvas size, or the main canvas's rectangle where no scaler measured it.
Vec2 CanvasSize() {
    const Vec2 size = app_links::CanvasSize();
    // One zero side is enough to count as unmeasured: 1080 by 0 falls through to the main canvas,
    // and without a canvas the result is zero.
    if (size.x > 0 && size.y > 0) return size;
    const Object* canvas = app_links::MainCanvas();
    return canvas ? canvas->transform().size() : Vec2(0);
}

}  // namespace

void UIGameFail::OnCreate() {
    UIViewPop::OnCreate();
    // The gate is read once, at creation; LayOut does not look at it again.
    SetActive(btnRevive.get(), AppCheckGate::appCheckHasFinished());
    LayOut();
}

void UIGameFail::OnFirstFrame() {
    UIViewPop::OnFirstFrame();
    // A second layout picks up a canvas size that was not yet known at creation.
    LayOut();
}

void UIGameFail::LayOut() {
    UIView::LayOut();
    const Vec2 canvas = CanvasSize();
    // On a 1000 by 2000 portrait canvas the pop-up becomes 800 by 1600; on a 2000 by 1000
    // landscape one, 1400 by 700.
    const float s = Device::isLandscape() ? 0.7f : 0.8f;
    transform().SetSize(s * canvas);
    // The base layout runs again because the first pass worked with the size from before the
    // resize.
    UIView::LayOut();
}

void UIGameFail::OnClickBtnRevive() {
    if (AppCheckGate::appCheckHasFinished()) {
        // The listener goes in before the video is requested, so an answer that comes at once is
        // not missed. It takes the place of the previous video listener.
        GameServices::main().SetAdVideoFinishListener(WhileAlive(
            [this](GameServices::AdType type, GameServices::AdStatus status,
                   const std::string& str) { OnAdKitAdVideoFinish(type, status, str); }));
        FinishLinks::main().ShowAdVideo();
        // The pop-up stays open here; it closes only when the video's answer is a success.
        return;
    }
    Close();
    GameManager::main().GotoPlayAgain();
}

void UIGameFail::OnAdKitAdVideoFinish(GameServices::AdType type, GameServices::AdStatus status,
                                      const std::string& /*str*/) {
    // START and CLOSE match neither branch below, so they leave the pop-up as it is.
    if (type != GameServices::AdType::VIDEO) return;
    if (status == GameServices::AdStatus::FAIL) {
        ShowVideoFail();
    } else if (status == GameServices::AdStatus::SUCCESFULL) {
        Close();
        GameManager::main().GotoPlayAgain();
    }
}

void UIGameFail::ShowVideoFail() {
    ViewAlertManager::main().ShowFull(
        T("STR_UIVIEWALERT_TITLE_VIDEO_FAIL"), T("STR_UIVIEWALERT_MSG_VIDEO_FAIL"),
        T("STR_UIVIEWALERT_YES_VIDEO_FAIL"), T("STR_UIVIEWALERT_NO_VIDEO_FAIL"), true,
        KEYNAME_VIEWALERT_VIDEO_FAIL, WhileAlive([this](UIViewAlert& alert, bool isYes) {
            OnUIViewAlertFinished(alert, isYes);
        }));
}

void UIGameFail::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) {
    // Yes takes the whole revive path again, with a new check of the gate and the listener set
    // afresh. No leaves the fail pop-up open, so restarting is still possible.
    if (alert.keyName == KEYNAME_VIEWALERT_VIDEO_FAIL && isYes) OnClickBtnRevive();
}

void UIGameFail::RestartFromFirstPlace() {
    LevelManager& levels = LevelManager::main();
    levels.placeLevel = 0;
    levels.SetGameLevel(0);
    // Levels count from 0, so -1 marks even the first one as not yet won.
    levels.SetGameLevelFinish(-1);
    // The levels held are the old place's: the replay must show the first place's.
    levels.ParseGuanka();
}

void UIGameFail::OnClickBtnRestart() {
    Close();
    // The reset must come before the replay, because GotoPlayAgain builds whatever level
    // LevelManager names at that moment; the other way round the failed level would come back.
    RestartFromFirstPlace();
    GameManager::main().GotoPlayAgain();
}

void UIGameFinish::OnCreate() {
    UIView::OnCreate();
    if (textTitle) {
        textTitle->SetText(T("STRING_GAME_FINISH_TITLE_NORMAL"));
        textTitle->SetColor(AppRes::colorTitle);
    }
    // The share button's font size serves all three buttons, so their labels match. Without a
    // label to read, 0 is passed.
    const Text* shareText = btnShare ? Common::GetButtonText(*btnShare) : nullptr;
    const float x = shareText ? static_cast<float>(shareText->fontSize) : 0;
    if (btnShare) Common::SetButtonText(*btnShare, T("STRING_GAME_FINISH_BTN_SHARE"), x, true);
    if (btnComment) Common::SetButtonText(*btnComment, T("STR_BTN_COMMENT"), x, true);
    if (btnContinue)
        Common::SetButtonText(*btnContinue, T("STRING_GAME_FINISH_BTN_CONTINUE"), x, true);
    if (imageLogo) TextureUtil::UpdateImageTexture(*imageLogo, "App/UI/Home/Logo", true);
    if (imageBg) TextureUtil::UpdateImageTexture(*imageBg, "App/UI/Bg/GuankaBg", true);
    SetActive(btnComment.get(),
              AppCheckGate::appCheckHasFinished() && AppVersion::CanGotoComment());
}

void UIGameFinish::LayOut() {
    UIView::LayOut();
    const Vec2 canvas = CanvasSize();
    if (imageBg && imageBg->sprite.texture) {
        const auto& tex = *imageBg->sprite.texture;
        const float s = Common::GetMaxFitScale(
            static_cast<float>(tex.width()), static_cast<float>(tex.height()), canvas.x, canvas.y);
        imageBg->transform().scale = Vec2(s);
        // The centre of the screen, in whole pixels.
        const Screen& screen = Screen::main();
        // Integer division drops the half pixel: a width of 1125 gives 562, not 562.5.
        const int halfWidth = screen.width() / 2;
        const int halfHeight = screen.height() / 2;
        imageBg->transform().SetWorldPosition(
            Vec3(static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0));
    }
    const Vec2 size = transform().size();
    // The banner's height comes off twice, so a square centred in the view clears it at the top
    // and bottom alike. A 1000 by 1100 view with a banner of 100 gives min(1000, 900), so a side
    // of 810.
    const float side = 0.9f * std::min(size.x, size.y - 2 * GameManager::main().heightAdCanvas);
    if (objContent) objContent->transform().SetSize(Vec2(side));
    if (imageLogo && imageLogo->sprite.texture && imageLogo->sprite.texture->width() > 0 &&
        objContent) {
        const auto& tex = *imageLogo->sprite.texture;
        // The content's size is read back here, so it must be set before the logo is scaled.
        const Vec2 content = objContent->transform().size();
        // The smaller ratio lets the whole logo fit. In a content square of 810, a 900 by 450 logo
        // has ratios 0.9 and 1.8, so its scale is 0.81 and it spans 729 by 364.5.
        const float s = 0.9f * std::min(content.x / static_cast<float>(tex.width()),
                                        content.y / static_cast<float>(tex.height()));
        imageLogo->transform().scale = Vec2(s);
    }
    UIView::LayOut();
}

void UIGameFinish::ShowShare() {
    // The picker only names where to share; the sharing itself starts in OnUIShareDidClick.
    ScreenRouter::main().ShowSharePicker(
        WhileAlive([this](const std::string& source) { OnUIShareDidClick(source); }));
}

std::string UIGameFinish::ShareDetail() {
    const ItemInfoPtr level =
        GameLevelParse::main().GetGuankaItemInfo(LevelManager::main().gameLevel());
    // "xxx" is the placeholder in the language string that the title replaces.
    return Language::main().GetReplaceString("UIGAME_SHARE_DETAIL", "xxx",
                                             level ? level->title : std::string(" "));
}

void UIGameFinish::OnUIShareDidClick(const std::string& source) {
    GameServices::main().ShareWeb(source, T("UIGAME_SHARE_TITLE"), ShareDetail(),
                                  Config::main().shareAppUrl());
}

void UIGameFinish::OnClickBtnComment() { FinishLinks::main().OnComment(); }

void UIGameFinish::OnClickBtnContinue() {
    object().SetActive(false);
    LevelManager::main().GotoNextLevel();
}

void UIGoldBar::UpdateGold() const {
    if (!textGold) return;
    textGold->SetText(std::to_string(Common::gold()));
    // The widget is made as wide as its number, so measuring has to follow SetText: going from 95
    // to 105 adds a digit.
    textGold->transform().SetWidth(static_cast<float>(
        Common::GetStringLength(textGold->text(), "Arial", textGold->fontSize())));
}

// The bar passes itself as delegate so that it hears the shop close and can show coins gained
// there.
void UIGoldBar::OnClickGold() { FinishLinks::main().ShowShop(this); }

void UIGoldBar::OnPopViewControllerDidClose(PopViewController& /*controller*/) { UpdateGold(); }

}  // namespace zilun
