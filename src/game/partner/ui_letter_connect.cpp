/*
 * Places the word bubble, the buttons and a hidden copy of each letter around the wheel's disc,
 * and flies the copies of the chosen letters to the answer. UpdateUILetterItem makes the copies
 * from the current level, and RunItemAnimate shows them for the length of a flight. A position in
 * listItem is the letter's index, the same one LetterConnect uses in its path, while rdmItemIndex
 * tells which slot each copy rests in. LayOut sets the disc first, since the buttons are measured
 * from it.
 */
#include "game/partner/ui_letter_connect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/board/base/ui_word_content_base.h"
#include "game/cells/ui_cell_word.h"
#include "game/cells/ui_letter_item.h"
#include "game/flow/ui_game_base.h"
#include "game/wheel/letter_connect.h"
#include "game/wheel/letter_item.h"
#include "game/wheel/wheel_rules.h"

namespace zilun {

ZILUN_COMPONENT(UILetterConnect, UIView) {
    schema.Field("uiLetterItemPrefab", &UILetterConnect::uiLetterItemPrefab);
    schema.Field("textTitle", &UILetterConnect::textTitle);
    schema.Field("imageTitle", &UILetterConnect::imageTitle);
    schema.Field("btnTips", &UILetterConnect::btnTips);
    schema.Field("btnAgain", &UILetterConnect::btnAgain);
    schema.Field("btnHelp", &UILetterConnect::btnHelp);
    schema.Field("objLetterAnimate", &UILetterConnect::objLetterAnimate);
    schema.Field("objDisc", &UILetterConnect::objDisc);
    schema.Handler("OnClickTips", &UILetterConnect::OnClickTips);
    schema.Handler("OnClickAgain", &UILetterConnect::OnClickAgain);
    schema.Handler("OnClickBtnHelp", &UILetterConnect::OnClickBtnHelp);
}

namespace {

/// Canvas units between the bubble or a button and what it must not touch.
constexpr float kClearance = 16;

}  // namespace

void UILetterConnect::OnCreate() {
    // Taken before LayOut runs, because PlaceBubble starts from this position each time.
    if (imageTitle) bubbleRest_ = imageTitle->transform().anchoredPosition;
    SetActive(btnTips.get(), AppCheckGate::appCheckHasFinished());
    ShowText(false);
    durationAnimate = 1.0f;
    LayOut();
}

void UILetterConnect::ClearLetterItem() {
    for (const Handle<UILetterItem>& item : listItem) {
        // A handle may already be empty if its object went away by other means.
        if (item) item->object().Destroy();
    }
    listItem.clear();
}

void UILetterConnect::UpdateUILetterItem() {
    ClearLetterItem();
    const WordItemInfoPtr info = GameLevelParse::main().GetItemInfo();
    // No level info counts as no letters: the old copies are gone and listItem stays empty.
    const int n = info ? static_cast<int>(info->listLetter.size()) : 0;
    Object* parent = objLetterAnimate ? objLetterAnimate.get() : &object();
    if (uiLetterItemPrefab) {
        for (int i = 0; i < n; ++i) {
            UILetterItem& item = uiLetterItemPrefab.Instantiate(parent);
            item.index = i;
            item.transform().scale = Vec2(1);
            item.UpdateItem(info->listLetter[static_cast<std::size_t>(i)]);
            item.SetStatus(UILetterItem::Status::UNLOCK);
            // Copies stay hidden at rest; only a flight shows them.
            item.object().SetActive(false);
            listItem.emplace_back(&item);
        }
    }
    // Set before LayOut, whose last step places the copies by these slots.
    rdmItemIndex = Common::RandomIndex(n, n);
    LayOut();
    LOG_DEBUG("rdmItemIndex UILetterConnect = listItem.Count={}", n);
}

void UILetterConnect::LayOut() {
    if (Object* disc = objDisc.get()) {
        const Vec2 size = transform().size();
        // Until the wheel has given its disc, the disc is the largest square that fits the view,
        // at anchored position zero.
        const float side = hasDisc_ ? discDiameter_ : std::min(size.x, size.y);
        disc->transform().SetSize(Vec2(side));
        disc->transform().anchoredPosition = hasDisc_ ? discCentre_ : Vec2(0);
    }
    // The base layout runs before the three placements, so they have the last word on where things
    // stand.
    UIView::LayOut();
    PlaceButtons();
    PlaceBubble();
    PlaceCopies();
}

void UILetterConnect::KeepBubbleClearOf(std::vector<Handle<Object>> bars) {
    // The bars are kept, not just used once, so that every later layout and text change can clear
    // them again.
    bars_ = std::move(bars);
    PlaceBubble();
}

void UILetterConnect::PlaceButtons() const {
    const Object* disc = objDisc.get();
    if (!disc) return;
    const float diameter = disc->transform().width();
    // The signs name the corner of the disc: again at the lower left, tips at the lower right,
    // help at the upper left.
    const std::pair<Object*, Vec2> corners[] = {
        {btnAgain.get(), {-1, -1}}, {btnTips.get(), {1, -1}}, {btnHelp.get(), {-1, 1}}};
    for (const auto& [button, corner] : corners) {
        if (!button) continue;
        Transform& rect = button->transform();
        rect.anchoredPosition = BesideDisc(corner, diameter, rect.width(), kClearance);
    }
}

void UILetterConnect::PlaceBubble() const {
    if (!imageTitle) return;
    Transform& rect = imageTitle->transform();
    // Starting from rest keeps shifts from adding up over repeated calls, and lets the bubble
    // return once the bars are out of the way.
    rect.anchoredPosition = bubbleRest_;
    std::vector<Rect> bars;
    for (const Handle<Object>& bar : bars_) {
        // A bar that is hidden or gone does not push the bubble.
        if (bar && bar->isActiveInScene()) bars.push_back(bar->transform().worldBounds());
    }
    // The floor keeps the division below finite when the scale is zero.
    const float unit = std::max(rect.worldScale().x, 1e-6f);  // screen pixels a canvas unit
    const Vec2 screen(Screen::main().size());
    // The bounds are in screen pixels, so the clearance is scaled up and the shift scaled back: at
    // 2 pixels a unit, 16 units become 32 pixels, and a shift of 32 pixels moves the bubble by 16
    // units.
    const Vec2 shift =
        ShiftClearOf(rect.worldBounds(), bars, kClearance * unit, Rect{0, 0, screen.x, screen.y});
    rect.anchoredPosition += shift / unit;
}

void UILetterConnect::PlaceAroundDisc(Vec2 centre, float diameter) {
    // A diameter of zero or less goes back to the size taken from the view.
    hasDisc_ = diameter > 0;
    discCentre_ = centre;
    discDiameter_ = diameter;
    LayOut();
}

void UILetterConnect::OnLetterConnectDidUpdateItem(LetterConnect& /*lc*/,
                                                   const std::vector<int>& itemIndex) {
    // The copies take over the wheel's own order, so both agree on which letter has which slot.
    rdmItemIndex = itemIndex;
    PlaceCopies();
}

void UILetterConnect::PlaceCopies() {
    if (rdmItemIndex.empty()) return;
    // The two lists can differ in length for a while; with 5 copies and 4 slots only the first 4
    // copies move.
    const std::size_t n = std::min(listItem.size(), rdmItemIndex.size());
    for (std::size_t i = 0; i < n; ++i) {
        LOG_DEBUG("rdmItemIndex={} i={} listItem.Count={}", rdmItemIndex.size(), i,
                  listItem.size());
        LOG_DEBUG("rdmItemIndex[i] = {}", rdmItemIndex[i]);
        if (UILetterItem* item = listItem[i].get()) {
            const Vec3 slot = GetItemPos(rdmItemIndex[i]);
            item->transform().anchoredPosition = Vec2(slot);
        }
    }
}

// Slots start at the right and run anticlockwise, unlike RingPosition. In a view of 400 by 400
// with 4 copies the radius is 100, and slot 1 stands at (0, 100). No copies gives the centre,
// which also avoids dividing by zero.
Vec3 UILetterConnect::GetItemPos(int idx) const {
    const int n = static_cast<int>(listItem.size());
    if (n == 0) return Vec3(0);
    const Vec2 size = transform().size();
    const float r = std::min(size.x, size.y) * 0.25f;
    const float angle = static_cast<float>(idx) * 6.2831855f / static_cast<float>(n);
    return {r * std::cos(angle), r * std::sin(angle), 0};
}

void UILetterConnect::ShowText(bool isShow) const { SetActive(imageTitle.get(), isShow); }

void UILetterConnect::UpdateText(const std::string& str) const {
    if (!textTitle) return;
    textTitle->SetText(str);
    if (!imageTitle) return;
    const int fontSize = textTitle->fontSize();
    // The bubble is one font size wider than its text: 120 units of text at size 40 make it 160
    // wide.
    const float w = static_cast<float>(fontSize + Common::GetStringLength(str, "Arial", fontSize));
    imageTitle->transform().SetWidth(w);
    // The new width can bring the bubble against a bar, so it is placed again.
    PlaceBubble();
}

// Flies one copy per letter of the wheel's path, all at once, to the board in an "Image" level or
// else to the cells of the answer. The k-th letter goes to the k-th cell, and a skipped letter
// leaves its cell without a copy. onComplete runs from the first landing only, so a path with no
// usable letter never calls it.
void UILetterConnect::RunItemAnimate(LetterConnect& lc, UICellWord& cellword, UIGameBase* game,
                                     const OnComplete& onComplete) {
    const ItemInfoPtr level =
        GameLevelParse::main().GetGuankaItemInfo(LevelManager::main().gameLevel());
    const bool toBoard = level && level->gameType == "Image";
    Camera* camera = Common::GetMainCamera();
    // One landing is enough: the completion usually rebuilds the copies, and must not run twice.
    auto landed = std::make_shared<bool>(false);
    const std::vector<int>& path = lc.listIndexClick();
    for (std::size_t k = 0; k < path.size(); ++k) {
        const int letter = path[k];
        if (letter < 0 || static_cast<std::size_t>(letter) >= listItem.size()) continue;
        UILetterItem* copy = listItem[static_cast<std::size_t>(letter)].get();
        if (!copy) continue;
        Object& target = copy->object();
        Transform& rect = target.transform();
        // Position and size are saved before the take-off changes them, and put back on landing so
        // that the next flight starts from the same state.
        const Vec2 rest = rect.anchoredPosition;
        const Vec2 restSize = rect.size();
        const float unit = std::max(rect.worldScale().x, 1e-6f);  // screen pixels a canvas unit
        // The copy takes off from the letter as the player sees it on the wheel, at its size.
        if (camera) {
            const Vec3 centre = lc.GetItemWorldPos(letter);
            const float side = lc.GetItem(letter) ? lc.GetItem(letter)->transform().width() : 0;
            const Vec3 onScreen = camera->WorldToScreenPoint(centre);
            // The letter's width on screen is the distance between its centre and a point one
            // width to the right. At 2 pixels a unit, 60 pixels make the copy 30 units wide.
            const Vec3 edge = camera->WorldToScreenPoint(centre + Vec3(side, 0, 0));
            if (side > 0) rect.SetSize(Vec2((edge.x - onScreen.x) / unit));
            rect.SetWorldPosition({onScreen.x, onScreen.y, 0});
        }
        // Without a board or a cell to go to, the copy stays where it took off, but its tween
        // still runs and completes.
        Vec3 destination = rect.worldPosition();
        Vec2 landingScale(1);
        if (toBoard) {
            if (UIWordContentBase* board = game ? game->board() : nullptr) {
                destination = board->transform().worldPosition();
            }
        } else if (static_cast<int>(k) < cellword.count()) {
            const Transform& cell = cellword.GetItem(static_cast<int>(k)).transform();
            destination = cell.worldPosition();
            // The cell's width is turned into the copy's units, and the scale is taken against the
            // size set at take-off, so this must come after SetSize. A landing width of 100 for a
            // copy 80 wide gives 1.25.
            const float landing = cell.width() * cell.worldScale().x / unit;
            if (rect.width() > 0) landingScale = Vec2(landing / rect.width());
        }
        target.SetActive(true);
        Tween::MoveInWorld(destination, durationAnimate)
            .With(Tween::Scale(landingScale, durationAnimate))
            .OnComplete(WhileAlive(
                [this, copy = Handle<UILetterItem>(copy), rest, restSize, landed, onComplete] {
                    if (UILetterItem* item = copy.get()) {
                        item->object().SetActive(false);
                        item->transform().scale = Vec2(1);
                        item->transform().SetSize(restSize);
                        item->transform().anchoredPosition = rest;
                    }
                    // Checked after the copy is put back, so every copy still alive is hidden and
                    // restored, whichever lands first. The flag is set before the call, so it
                    // already holds while onComplete runs.
                    if (*landed) return;
                    *landed = true;
                    if (onComplete) onComplete(*this);
                }))
            .Play(target);
    }
}

void UILetterConnect::OnClickTips() {
    // The view only passes the tap on; without a delegate it does nothing.
    if (iDelegate) iDelegate->OnUILetterConnectDidTips(*this);
}

void UILetterConnect::OnClickAgain() {
    if (iDelegate) iDelegate->OnUILetterConnectDidAgain(*this);
}

void UILetterConnect::OnClickBtnHelp() { ScreenRouter::main().ShowHowToPlay(); }

}  // namespace zilun
