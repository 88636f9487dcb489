/*
 * Builds the home views: the base wires up the bars, the switches, the background and the app
 * strip, and the derived homes add the name and their own opening. After creation the controller
 * calls Init, and the first frame lays the view out. UIHomeDefault computes the resting places of
 * banner and play button from the view's size and the measured name, slides both in, then keeps
 * the button bobbing. isActionFinish ties these steps together: it holds back taps and a restart
 * of the bob until the button has arrived.
 */
#include "screens/home/views/ui_home.h"

#include "content/levels/place/level_manager.h"
#include "engine/animation/tween.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "screens/appcenter/app_center.h"
#include "screens/home/actions/home_actions.h"
#include "screens/home/bars/ui_home_bars.h"

namespace zilun {

ZILUN_COMPONENT(UIHomeBase, UIView) {
    schema.Field("uiHomeAppCenter", &UIHomeBase::uiHomeAppCenter);
    schema.Field("imageBg", &UIHomeBase::imageBg);
    schema.Field("imageBgName", &UIHomeBase::imageBgName);
    schema.Field("TextName", &UIHomeBase::TextName);
    schema.Field("btnMusic", &UIHomeBase::btnMusic);
    schema.Field("btnSound", &UIHomeBase::btnSound);
    schema.Field("btnAdVideo", &UIHomeBase::btnAdVideo);
    schema.Handler("OnClickBtnMusic", &UIHomeBase::OnClickBtnMusic);
    schema.Handler("OnClickBtnSound", &UIHomeBase::OnClickBtnSound);
    schema.Handler("OnClickBtnSetting", &UIHomeBase::OnClickBtnSetting);
    schema.Handler("OnClickBtnMore", &UIHomeBase::OnClickBtnMore);
    schema.Handler("OnClickBtnShare", &UIHomeBase::OnClickBtnShare);
    schema.Handler("OnClickBtnAdVideo", &UIHomeBase::OnClickBtnAdVideo);
}

ZILUN_COMPONENT(UIHomeDefault, UIHomeBase) {
    schema.Field("btnPlay", &UIHomeDefault::btnPlay);
    schema.Handler("OnClickBtnPlay", &UIHomeDefault::OnClickBtnPlay);
}

ZILUN_COMPONENT(UIHomeZezeRazizez, UIHomeBase) {}

namespace {

/// Moves an object's anchored position to `target` in `seconds`.
Tween MoveAnchored(Vec2 target, float seconds) {
    // The start point is read when the tween hands over its object, not when MoveAnchored is
    // called. From 100 to 200, t = 0.25 gives 125.
    return Tween::Custom(seconds, [target](Object& object) {
        Transform& rect = object.transform();
        const Vec2 from = rect.anchoredPosition;
        return
            [&rect, from, target](float t) { rect.anchoredPosition = from + (target - from) * t; };
    });
}

}  // namespace

// Base.

void UIHomeBase::OnCreate() {
    UIView::OnCreate();
    // The settings can change the switches that the bars show: the home opens them for its bars,
    // hears when they close and repaints every switch.
    for (UIHomeBar* bar : object().GetAllInSubtree<UIHomeBar>()) {
        bar->callbackSetting = [this] { OnClickBtnSetting(); };
    }
    UpdateBtns();
}

void UIHomeBase::Init() {
    // The play buttons count the places.
    LevelManager::main().ParsePlaceList();
    // The strip and the video button follow one rule: shown once the review gate is open, never
    // on Google Play. The strip also waits for apps to show: empty, it would be clear buttons.
    ShowAppCenterWhenFilled();
    // Set once here, whereas OnFrame looks at the strip again and again.
    SetActive(btnAdVideo.get(), home_actions::ShowsAdVideo());
}

void UIHomeBase::ShowAppCenterWhenFilled() const {
    UIHomeAppCenter* strip = uiHomeAppCenter.get();
    if (!strip) return;
    const bool show = home_actions::ShowsAdVideo() && !strip->listApp.empty();
    // This runs on each frame, so SetActive is called just when the state has to change.
    if (strip->object().isActive() != show) SetActive(strip, show);
}

void UIHomeBase::OnFirstFrame() { Common::HostStartUpFinish(); }

void UIHomeBase::OnFrame() {
    // The list of apps may arrive any time after the home is built.
    ShowAppCenterWhenFilled();
    UIViewController* page = controller();
    // The page decides whether the back key is meant for it; if so, the home asks about leaving
    // instead of quitting at once.
    if (page && page->IsBackKeyForMe()) OnAppExit();
}

void UIHomeBase::UpdateBtnMusic(UIButton* button) { home_actions::UpdateBtnMusic(button); }
void UIHomeBase::UpdateBtnSound(UIButton* button) { home_actions::UpdateBtnSound(button); }

void UIHomeBase::UpdateBtns() const {
    UpdateBtnMusic(btnMusic.get());
    UpdateBtnSound(btnSound.get());
    // The bars hold switch buttons of their own that show the same two settings, so a repaint of
    // the home's buttons alone would leave them stale.
    for (const UIHomeBar* bar : object().GetAllInSubtree<UIHomeBar>()) bar->UpdateBtns();
}

void UIHomeBase::UpdateName() const {
    if (TextName) TextName->SetText(Common::GetAppNameDisplay());
}

void UIHomeBase::UpdateLanguage() {
    UIView::UpdateLanguage();
    // Must come before LayOut, because the banner is measured from the text that TextName holds by
    // then.
    UpdateName();
    // The name's banner is fitted to the name.
    LayOut();
}

void UIHomeBase::OnClickBtnMusic() const { home_actions::ToggleMusic(btnMusic.get()); }
void UIHomeBase::OnClickBtnSound() const { home_actions::ToggleSound(btnSound.get()); }
// Passing the home as delegate is what brings OnPopViewControllerDidClose, and with it the
// repaint. Taps on the bars' settings buttons arrive here too, through callbackSetting.
void UIHomeBase::OnClickBtnSetting() { home_actions::ShowSetting(this); }
void UIHomeBase::OnClickBtnMore() { home_actions::ShowMore(); }
void UIHomeBase::OnClickBtnShare() { home_actions::ShowShare(); }
void UIHomeBase::OnClickBtnAdVideo() { home_actions::ShowAdVideo(); }
void UIHomeBase::OnAppExit() { home_actions::AskExit(); }
void UIHomeBase::OnAppVersionFinished() { home_actions::OfferUpdate(); }

void UIHomeBase::OnPopViewControllerDidClose(PopViewController& /*controller*/) {
    // The settings can change both switches.
    UpdateBtns();
}

void UIHomeBase::LayOut() {
    UIView::LayOut();
    UIRawImage* bg = imageBg.get();
    const TexturePtr texture = bg && bg->image ? bg->image->texture : nullptr;
    // Without a loaded picture the background keeps its place; the width test also keeps zero out
    // of the division below.
    if (texture && texture->width() != 0) {
        const Vec2 canvas = app_links::CanvasSize();
        const Vec2 picture(static_cast<float>(texture->width()),
                           static_cast<float>(texture->height()));
        // The larger ratio covers the canvas and lets the other side run over. A 1000 by 800
        // picture on a 2000 by 1000 canvas gets max(2, 1.25) = 2 and becomes 2000 by 1600, with
        // 300 cut off at top and bottom.
        const float scale = std::max(canvas.x / picture.x, canvas.y / picture.y);
        Transform& rect = bg->transform();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
        // The rect keeps the picture's own size, and the scale alone does the enlarging.
        rect.SetSize(picture);
        rect.scale = Vec2(scale);
        rect.anchoredPosition = Vec2(0);
    }
    // The bars stand their buttons by the screen's shape, so a turned home lays them out again.
    for (UIHomeBar* bar : object().GetAllInSubtree<UIHomeBar>()) bar->LayOut();
    if (UIHomeAppCenter* strip = uiHomeAppCenter.get()) strip->LayOut();
}

// Default.

UIHomeDefault::Box NameBannerBox(Vec2 view, float topBarHeight, int fontSize, float textWidth,
                                 bool landscape) {
    const float f = static_cast<float>(fontSize);
    // The font size rounded down to an even number.
    const int even = fontSize / 2 * 2;
    // Used for the margins, so a font size of 81 pads by 80; the heights use the exact size.
    const float e = static_cast<float>(even);
    UIHomeDefault::Box box;
    // Midway between the view's centre and the lower edge of the top bar: a view 1080 high with a
    // bar of 160 gives (540 - 160) / 2 = 190 above the centre.
    box.position = {0, (view.y / 2 - topBarHeight) / 2};
    if (landscape) {
        box.size = {textWidth + e, 1.5f * f};
    } else if (textWidth + 2 * e > view.x) {
        // At font size 80 in a view 1080 wide, a name of 1000 needs 1160 and does not fit, so the
        // banner becomes 620 by 320. A name of 800 needs 960 and gets one line, 880 by 160.
        box.size = {(textWidth + e) / 2 + e, 4 * f};
    } else {
        box.size = {textWidth + e, 2 * f};
    }
    return box;
}

void UIHomeDefault::OnCreate() {
    UIHomeBase::OnCreate();
    UpdateName();
    timeAction = 0.3f;
    isActionFinish = false;
}

void UIHomeDefault::OnFirstFrame() {
    UIHomeBase::OnFirstFrame();
    // Cleared before LayOut, which would otherwise be free to start the bob ahead of the slide.
    isActionFinish = false;
    LayOut();
    // Reported while banner and button stand at their resting places; the two calls below move
    // them off to their starting points.
    OnUIDidFinish(0);
    RunActionImageName();
    RunActionBtnPlay();
}

UIHomeDefault::Box UIHomeDefault::GetPosOfImageName() const {
    // A home without a name text is measured as an empty name at size 80.
    const int fontSize = TextName ? TextName->fontSize() : 80;
    const std::string name = TextName ? TextName->text() : "";
    const float width = static_cast<float>(Common::GetStringLength(name, "Arial", fontSize));
    return NameBannerBox(frame().size(), topBarHeight, fontSize, width, app_links::IsLandscape());
}

Vec2 UIHomeDefault::GetPosOfBtnPlay() const {
    const float h = frame().size().y;
    const float yName = GetPosOfImageName().position.y;
    const float hBanner = imageBgName ? imageBgName->transform().height() : 0;
    // Midway between the banner's lower edge and the bottom of the view. With the view 1080 high
    // and the banner at 190 and 120 high, that is (130 - 540) / 2 = -205.
    return {0, (yName - hBanner / 2 - h / 2) / 2};
}

void UIHomeDefault::LayOut() {
    UIHomeBase::LayOut();
    if (UIImage* banner = imageBgName.get()) {
        const Box box = GetPosOfImageName();
        // The banner is sized before the button is placed, since GetPosOfBtnPlay reads the
        // banner's current height.
        banner->transform().SetSize(box.size);
        banner->transform().anchoredPosition = box.position;
    }
    if (UIButton* play = btnPlay.get()) {
        const Vec2 rest = GetPosOfBtnPlay();
        play->transform().anchoredPosition = rest;
        // During the slide nothing is restarted, as RunActionUpDown works out the place afresh on
        // arrival. An unmoved place leaves the running bob alone. Otherwise the old loop has to be
        // stopped first, or two loops would move the same button.
        if (isActionFinish && rest != bobRest_) {
            Tween::StopAll(play->object());
            RunActionUpDown();
        }
    }
    UIHomeBase::LayOut();
}

void UIHomeDefault::RunActionImageName() {
    UIImage* banner = imageBgName.get();
    if (!banner) return;
    const float h = frame().size().y;
    Transform& rect = banner->transform();
    // Starts one banner height beyond the top edge: 540 + 120 = 660 for a view 1080 high.
    rect.anchoredPosition = {0, h / 2 + rect.height()};
    MoveAnchored(GetPosOfImageName().position, timeAction).Play(banner->object());
}

void UIHomeDefault::RunActionBtnPlay() {
    UIButton* play = btnPlay.get();
    if (!play) {
        // With no button there is no slide whose end could set the flag.
        isActionFinish = true;
        return;
    }
    const float h = frame().size().y;
    Transform& rect = play->transform();
    rect.anchoredPosition = {0, -h / 2 - rect.height()};
    MoveAnchored(GetPosOfBtnPlay(), timeAction)
        .OnComplete(WhileAlive([this] {
            // Called before the flag is set, so bobRest_ already holds the current place when
            // LayOut begins to compare against it.
            RunActionUpDown();
            isActionFinish = true;
        }))
        .Play(play->object());
}

void UIHomeDefault::RunActionUpDown() {
    UIButton* play = btnPlay.get();
    if (!play) return;
    // A button 200 high swings 20 up and 20 down. With timeAction at 0.3 a leg lasts 1.2 seconds
    // and a full round of four legs 4.8; the round ends where it began, so the loop has no jump.
    const float d = play->transform().height() / 10;
    const Vec2 rest = GetPosOfBtnPlay();
    // Remembered so that LayOut can tell whether the resting place has moved since this bob began.
    bobRest_ = rest;
    const float leg = timeAction * 4;
    Tween::Wait(0)
        .Then(MoveAnchored(rest + Vec2(0, d), leg))
        .Then(MoveAnchored(rest, leg))
        .Then(MoveAnchored(rest - Vec2(0, d), leg))
        .Then(MoveAnchored(rest, leg))
        .Loop()
        .Play(play->object());
}

void UIHomeDefault::OnClickBtnPlay() {
    if (!isActionFinish) return;
    home_actions::Play(*this);
}

// Word collect.

void UIHomeZezeRazizez::OnCreate() {
    UIHomeBase::OnCreate();
    // The picture is given to the scene's world background, not to this view's imageBg.
    if (AppSceneBase* scene = AppSceneBase::main().get())
        scene->UpdateWorldBg("GameData/startup.jpg");
    UpdateName();
    timeAction = 0.3f;
    isActionFinish = false;
}

void UIHomeZezeRazizez::OnFirstFrame() {
    // Nothing slides in on this home: one layout, which takes in the bars as well, puts everything
    // in its place.
    UIHomeBase::OnFirstFrame();
    isActionFinish = false;
    LayOut();
    // A capture waits for every home to say that it is laid out.
    OnUIDidFinish(0);
}

}  // namespace zilun
