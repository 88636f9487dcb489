/*
 * Runs a popup panel that takes 70% of its view and shows one or two pages side by side in a
 * scrolling strip. The controller settles the page count in OnCreate from the current level's game
 * type, so the dots, the strip width and the page clamp agree. Scrolling updates indexPage, the
 * end of a drag snaps the strip to it, and the controller's LayOut restores it. That LayOut sizes
 * the panel and strip before it calls the pages' LayOut, because the pages fit their sample
 * between the plaques from the sizes they find.
 */
#include "screens/howtoplay/how_to_play_view_controller.h"

#include <algorithm>
#include <cmath>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/consts/app_res.h"
#include "framework/app/device/device.h"
#include "framework/app/language/language.h"
#include "framework/app/texture/texture_util.h"
#include "framework/layout/layouts/lay_out_base.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_scroll_view_dot.h"
#include "framework/ui/widgets/ui_text.h"
#include "framework/ui/widgets/ui_touch_event.h"
#include "game/cells/ui_cell_word.h"
#include "screens/common/screen_kit.h"

namespace zilun {

ZILUN_COMPONENT(UIHowToPlayPage0, UIView) {
    schema.Field("textTitle", &UIHowToPlayPage0::textTitle);
    schema.Field("textDetail", &UIHowToPlayPage0::textDetail);
    schema.Field("imageBg", &UIHowToPlayPage0::imageBg);
    schema.Field("imageGuide", &UIHowToPlayPage0::imageGuide);
    schema.Field("objTitlePlaque", &UIHowToPlayPage0::objTitlePlaque);
    schema.Field("objDetailPlaque", &UIHowToPlayPage0::objDetailPlaque);
}

ZILUN_COMPONENT(UIHowToPlayPage1, UIView) {
    schema.Field("textTitle", &UIHowToPlayPage1::textTitle);
    schema.Field("textDetail", &UIHowToPlayPage1::textDetail);
    schema.Field("objCell", &UIHowToPlayPage1::objCell);
    schema.Field("objTitlePlaque", &UIHowToPlayPage1::objTitlePlaque);
    schema.Field("objDetailPlaque", &UIHowToPlayPage1::objDetailPlaque);
}

ZILUN_COMPONENT(UIHowToPlayController, UIView) {
    schema.Field("imageBoard", &UIHowToPlayController::imageBoard);
    schema.Field("imageBg", &UIHowToPlayController::imageBg);
    schema.Field("objContent", &UIHowToPlayController::objContent);
    schema.Field("objScrollView", &UIHowToPlayController::objScrollView);
    schema.Field("objScrollViewContent", &UIHowToPlayController::objScrollViewContent);
    schema.Field("uiPage0", &UIHowToPlayController::uiPage0);
    schema.Field("uiPage1", &UIHowToPlayController::uiPage1);
    schema.Field("uiScrollDot", &UIHowToPlayController::uiScrollDot);
    schema.Handler("OnClickBtnBack", &UIHowToPlayController::OnClickBtnBack);
}

namespace {

/// The game type of the current level; empty without one.
std::string CurrentGameType() {
    const ItemInfoPtr info =
        GameLevelParse::main().GetGuankaItemInfo(LevelManager::main().gameLevel());
    // An empty type equals neither "WordList" nor "Image", so without a level the panel keeps both
    // pages and shows no sample rows.
    return info ? info->gameType : std::string();
}

void SetTitleTexts(UIText* title, UIText* detail, const char* titleKey, const char* detailKey) {
    if (title) {
        title->SetColor(AppRes::colorTitle);
        title->SetText(Language::main().GetString(titleKey));
    }
    if (detail) {
        detail->SetColor(AppRes::colorTitle);
        detail->SetText(Language::main().GetString(detailKey));
    }
}

/// Room kept between the sample and the plaques above and below it, in canvas units.
constexpr float kSampleGap = 20;

/// Puts `sample` (the wheel or the rows) back at `rest`, its place in the template; where the page
/// is too short for it there, as a phone on its side leaves it, it is shrunk to the room between
/// the title's plaque and the text's plaque and centred in it.
void KeepBetweenPlaques(Transform& sample, Vec2 rest, const Object* above, const Object* below) {
    // Starts from the template's state on every call, so repeated layouts do not shrink or shift
    // the sample further, and a page that has grown gets the full size back.
    sample.scale = Vec2(1);
    sample.anchoredPosition = rest;
    if (!above || !below) return;
    const Rect box = sample.parentBounds();
    // Y grows upwards: the upper plaque's lower edge is its y, the lower plaque's upper edge is y
    // plus height. With those edges at 200 and -200, top is 180 and bottom is -180.
    const float top = above->transform().parentBounds().y - kSampleGap;
    const Rect under = below->transform().parentBounds();
    const float bottom = under.y + under.height + kSampleGap;
    if (box.y >= bottom && box.y + box.height <= top) return;
    // At least 1, so overlapping plaques cannot give a zero or negative scale.
    const float room = std::max(top - bottom, 1.0f);
    // Only shrinks: in a room of 360, a box 480 high gets scale 0.75, while one 300 high that
    // merely sits too low keeps scale 1 and is moved.
    sample.scale = Vec2(std::min(1.0f, room / std::max(box.height, 1.0f)));
    // The box was measured before scaling, so its unscaled centre is what moves to the middle of
    // the room: a box from -200 to 280 has its centre at 40 and shifts by -40.
    sample.anchoredPosition.y += (top + bottom) / 2 - (box.y + box.height / 2);
}

}  // namespace

int PageOfScroll(float x, float pageWidth, int totalPage) {
    if (pageWidth <= 0 || totalPage <= 0) return 0;
    // Later pages lie at negative x, so the sign is dropped. At a page width of 700, x = -349
    // gives page 0, -350 gives exactly 0.5 and so page 1, and -1400 gives 2, cut to 1 when there
    // are two pages.
    const float p = std::fabs(x / pageWidth);
    int page = static_cast<int>(p);
    if (p - static_cast<float>(page) >= 0.5f) ++page;
    return page >= totalPage ? totalPage - 1 : page;
}

void UIHowToPlayPage0::OnCreate() {
    UIView::OnCreate();
    // Taken before the first LayOut, which can move the guide away from its place in the template.
    if (imageGuide) guideRest_ = imageGuide->transform().anchoredPosition;
    SetTitleTexts(textTitle.get(), textDetail.get(), "STRING_HOWTOPLAY_TITLE0",
                  "STRING_HOWTOPLAY_DETAIL0");
}

void UIHowToPlayPage0::LayOut() {
    UIView::LayOut();
    if (imageGuide) {
        KeepBetweenPlaques(imageGuide->transform(), guideRest_, objTitlePlaque.get(),
                           objDetailPlaque.get());
    }
    LOG_DEBUG(" page.rect={} width={} heigt={}", transform().rect(), width, heigt);
}

void UIHowToPlayPage1::OnCreate() {
    UIView::OnCreate();
    if (objCell) cellsRest_ = objCell->transform().anchoredPosition;
    const std::string gameType = CurrentGameType();
    LevelManager::main().ParseGuanka();
    SetTitleTexts(textTitle.get(), textDetail.get(), "STRING_HOWTOPLAY_TITLE1",
                  "STRING_HOWTOPLAY_DETAIL1");
    cellItemPrefab = PrefabCache::main().Load(PREFAB_CELL_WORD);
    // On other game types both cell handles stay empty and LayOut skips them.
    if (gameType == "WordList" && cellItemPrefab && objCell) {
        cellItem0 = AddItem(0);
        cellItem1 = AddItem(1);
    }
}

UICellWord* UIHowToPlayPage1::AddItem(int idx) const {
    UICellWord& cell = cellItemPrefab.Instantiate(objCell.get());
    cell.transform().scale = Vec2(1);
    cell.index = idx;
    cell.UpdateItem(true);
    return &cell;
}

void UIHowToPlayPage1::OnFirstFrame() {
    LayOut();
    // A second pass picks up sizes that changed after the first frame. It can be repeated because
    // KeepBetweenPlaques starts from cellsRest_ each time.
    CallAfter(0.2f, [this] { LayOut(); });
}

// Works from the inside out: the rows take the container's width, the container arranges them, and
// only then is its box measured against the plaques. Measuring earlier would use the old height.
void UIHowToPlayPage1::LayOut() {
    UIView::LayOut();
    if (!objCell) return;
    const float w = objCell->transform().width();
    for (UICellWord* cell : {cellItem0.get(), cellItem1.get()}) {
        if (!cell) continue;
        cell->transform().SetWidth(w);
        cell->LayOut();
    }
    UIView::LayOutObj(*objCell);
    KeepBetweenPlaques(objCell->transform(), cellsRest_, objTitlePlaque.get(),
                       objDetailPlaque.get());
}

void UIHowToPlayController::OnCreate() {
    UIView::OnCreate();
    if (objScrollView) scrollRect = objScrollView->Get<ScrollView>();
    if (scrollRect) {
        scrollRect->onValueChanged.Add("ScrollViewValueChanged",
                                       WhileAlive([this] { ScrollViewValueChanged(); }));
    }
    if (imageBg) TextureUtil::UpdateImageTexture(*imageBg, "App/UI/Bg/GuankaBg", true);
    if (objScrollView) {
        auto& touch = objScrollView->Add<UIScrollViewTouchEvent>();
        touch.callbackTouch = WhileAlive([this](const PointerEvent& eventData, int status) {
            OnScrollViewDrag(eventData, status);
        });
    }
    if (CurrentGameType() == "Image") {
        totalPage = 1;
        SetActive(uiPage1.get(), false);
    }
}

// LayOut comes before ShowAction, which reads the panel's height and resting position.
void UIHowToPlayController::OnFirstFrame() {
    if (uiScrollDot) uiScrollDot->SetTotal(totalPage);
    if (uiScrollDot) uiScrollDot->UpdateItem(0);
    LayOut();
    ShowAction();
}

void UIHowToPlayController::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnClickBtnBack();
    if (Device::isDeviceDidRotation()) LayOut();
}

void UIHowToPlayController::ShowAction() {
    if (!objContent) return;
    const Vec3 to = objContent->transform().localPosition();
    const float h = objContent->transform().height();
    // Starts the panel just above the canvas: with a canvas 1000 high and a panel 700 high, y is
    // 500 + 350 = 850. The resting place was read first because it is the tween's target.
    objContent->transform().SetLocalPosition(
        Vec3(to.x, screen_kit::CanvasSize().y / 2 + h / 2, to.z));
    Tween::Move(to, action_time)
        .Easing(Ease::InOutBounce)
        .OnComplete(WhileAlive([this] { OnUIDidFinish(0); }))
        .Play(*objContent);
}

// In a view of 1000 by 800 the panel becomes 700 by 560, a strip of two pages 1400 wide, and the
// pages start at 0 and 700.
void UIHowToPlayController::LayOut() {
    UIView::LayOut();
    if (imageBg) {
        LOG_DEBUG("UIHowToPlayController imageBg rect={}", imageBg->transform().rect());
        screen_kit::CoverCanvas(imageBg->transform());
    }
    const Vec2 size = transform().size();
    if (objContent) objContent->transform().SetSize({0.7f * size.x, 0.7f * size.y});
    if (objScrollViewContent) {
        objScrollViewContent->transform().SetWidth(0.7f * size.x * static_cast<float>(totalPage));
    }
    // The pages stand side by side in the strip, each as wide as the panel.
    const float pageWidth = 0.7f * size.x;
    int k = 0;
    for (UIView* page :
         {static_cast<UIView*>(uiPage0.get()), static_cast<UIView*>(uiPage1.get())}) {
        if (!page) continue;
        page->transform().SetWidth(pageWidth);
        page->transform().anchoredPosition = {pageWidth * static_cast<float>(k++), 0};
    }
    // The first base pass saw the sizes from before the panel, strip and pages were changed, so
    // the children need another.
    UIView::LayOut();
    if (uiPage0) {
        uiPage0->width = 0.7f * size.x;
        uiPage0->heigt = 0.7f * size.y;
        uiPage0->LayOut();
    }
    if (uiPage1) uiPage1->LayOut();
    // A new page width makes the old offset wrong: page 1 sits at -700 when pages are 700 wide,
    // but at -500 when they are 500 wide.
    SetScrollViewPage(indexPage);
}

void UIHowToPlayController::ScrollViewValueChanged() {
    indexPage = GetScrollViewPage();
    LOG_DEBUG("ScrollViewValueChanged: page={} pos={}", indexPage,
              objScrollViewContent ? objScrollViewContent->transform().anchoredPosition : Vec2(0));
    if (uiScrollDot) uiScrollDot->UpdateItem(indexPage);
}

int UIHowToPlayController::GetScrollViewPage() const {
    if (!objScrollViewContent || !objContent) return 0;
    return PageOfScroll(objScrollViewContent->transform().anchoredPosition.x,
                        objContent->transform().width(), totalPage);
}

// The inverse of PageOfScroll. Movement is stopped first, or leftover scroll speed could carry the
// strip off the page again. The page is not clamped here; the callers pass indexPage, which
// PageOfScroll keeps in range.
void UIHowToPlayController::SetScrollViewPage(int page) const {
    if (!objScrollViewContent || !objContent) return;
    if (scrollRect) scrollRect->StopMovement();
    objScrollViewContent->transform().anchoredPosition = {
        -(static_cast<float>(page) * objContent->transform().width()), 0};
}

// ScrollViewValueChanged keeps indexPage at the nearest page while the strip moves, so letting go
// only has to snap to it.
void UIHowToPlayController::OnScrollViewDrag(const PointerEvent& eventData, int status) const {
    if (status != UIScrollViewTouchEvent::DRAG_END) return;
    LOG_DEBUG("OnScrollViewDrag pos={}", eventData.position);
    SetScrollViewPage(indexPage);
}

void UIHowToPlayController::OnClickBtnBack() { HowToPlayViewController::main().Close(); }

// ViewDidLoad builds its view from this prefab, so Init must have run by then.
void HowToPlayViewController::Init() { uiControllerPrefab = PrefabCache::main().Load(PREFAB); }

void HowToPlayViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    uiController = CreateScreenView(*this, uiControllerPrefab);
}

}  // namespace zilun
