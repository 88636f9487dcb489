/*
 * Builds the level's letter tiles, turns touches into a path of letter indices and judges the
 * spelled word when the finger lifts. `UpdateItem` makes the tiles and schedules a shuffle;
 * `rdmItemIndex` records the slot that each tile belongs to, and both `LayOut` and the shuffle
 * place tiles from it. During a touch `path_` decides what an entered letter means, and the word
 * and the strokes are derived from it, so the path has to change first and `UpdateConnectWord` and
 * `OnDrawLine` follow.
 */
#include "game/wheel/letter_connect.h"

#include <algorithm>

#include "content/levels/parse/game_level_parse.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_text.h"
#include "framework/app/device/device.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/ui/widgets/ui_touch_event.h"
#include "game/partner/ui_letter_connect.h"
#include "game/wheel/letter_item.h"

namespace zilun {

// `uiLetterConnect` and `iDelegate` are not among the template's fields; code has to assign them,
// and the methods below test both before use.
ZILUN_COMPONENT(LetterConnect, UIView) {
    schema.Field("objSpriteBg", &LetterConnect::objSpriteBg);
    schema.Field("boxCollider", &LetterConnect::boxCollider);
    schema.Field("letterItemPrefab", &LetterConnect::letterItemPrefab);
    schema.Field("lineColor", &LetterConnect::lineColor);
}

namespace {

// The z of each stroke point; the stroke's object itself stands at `kStrokeLayer`.
constexpr float kLineDepth = -2;
/// Strokes sit between the disc and the tiles, so a tile's character is never crossed out.
constexpr float kStrokeLayer = 0.5f;
constexpr float kTileLayer = 0;

// The result refers into `info`, so the caller keeps its pointer for as long as it reads the
// letters. A null `info` gives a static empty list, which leaves the reference valid.
const std::vector<std::string>& Letters(const WordItemInfoPtr& info) {
    static const std::vector<std::string> none;
    return info ? info->listLetter : none;
}

}  // namespace

void LetterConnect::OnCreate() {
    matLine = Material::Create("Custom/LineConnect");
    auto& touch = object().Add<UITouchEventWithMove>();
    touch.callBackTouch = WhileAlive([this](UITouchEvent& ev, const PointerEvent& data,
                                            int status) { OnUITouchEvent(ev, data, status); });
}

void LetterConnect::UpdateItem() {
    LOG_DEBUG(" LetterConnect UpdateItem ");
    strLetter.clear();
    if (!letterItemPrefab) {
        LOG_WARNING(" LetterConnect UpdateItem letterItemPrefab null");
        return;
    }
    const WordItemInfoPtr info = GameLevelParse::main().GetItemInfo();
    const std::vector<std::string>& letters = Letters(info);
    const int n = static_cast<int>(letters.size());
    LOG_DEBUG(" LetterConnect UpdateItem len={}", n);
    if (n == 0) {
        LOG_WARNING("LetterConnect: level \"{}\" has no letters; the wheel stays empty",
                    info ? info->id : std::string("(none)"));
    }

    // The old letters go, and with them any path drawn through them.
    DestroyAllLine();
    ClearLetterItem();
    // `LayOut` takes a live handle in this list for a tile in motion and leaves it alone. The new
    // tiles start with none, so the layout below puts them straight into their slots.
    moves_.clear();
    for (int i = 0; i < n; ++i) {
        LetterItem& item = letterItemPrefab.Instantiate(&object());
        item.index = i;
        item.transform().scale = Vec2(1);
        item.transform().z = kTileLayer;
        item.UpdateItem(letters[static_cast<std::size_t>(i)]);
        listItem.emplace_back(&item);
    }
    // Entry i is the slot of letter i. With four letters, {2, 0, 3, 1} puts letter 0 in slot 2, at
    // the left of the wheel. It must be filled before `LayOut`, which reads it.
    rdmItemIndex = Common::RandomIndex(n, n);
    LOG_DEBUG("rdmItemIndex UpdateItem ={} listItem.Count={}", rdmItemIndex.size(), n);
    ReportSlots();
    LayOut();
    InitAnimate();
    // The tiles first show in the slots chosen above and then shuffle into others. One build
    // therefore reports slots several times, and the delegate should go by the latest report.
    CallAfter(kShuffleDelay, [this] { OnClickAgain(); });
}

void LetterConnect::LayOut() {
    UIView::LayOut();
    // The collider spans the whole camera view, not just the disc, so a drag can begin or wander
    // outside the wheel.
    const Vec2 world = Common::GetWorldSize(Common::GetMainCamera());
    if (boxCollider) boxCollider->size = Vec3(world, 0);
    if (!objSpriteBg) return;
    const Vec2 size = transform().size();
    if (auto* disc = objSpriteBg->Get<SpriteRenderer>()) disc->size = size;

    // Tile side in world units: 1 in landscape and 0.8 in portrait, cut by a fifth for the "Idiom"
    // app, which gives 0.8 and 0.64.
    float side = Device::isLandscape() ? 1.0f : 0.8f;
    if (Common::appKeyName() == "Idiom") side *= 0.8f;
    // A shuffle's end points were worked out for the old wheel size. While the size stays the same
    // the running moves are still right and go on; after a change they are stopped and their tiles
    // jump to the slot they were heading for.
    const bool resized = size != laidOutSize_;
    laidOutSize_ = size;
    const int n = letterCount();
    moves_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        LetterItem* item = GetItem(i);
        if (!item) continue;
        // The tile gets its size before its slot is computed, because `GetItemPos` reads letter
        // 0's width. Letter 0 comes first in the loop, so every later slot already uses the new
        // width.
        item->transform().SetSize(Vec2(side));
        Handle<Component>& move = moves_[static_cast<std::size_t>(i)];
        if (Component* running = move.get()) {
            if (!resized) continue;
            running->Destroy();
            move = nullptr;
        }
        if (static_cast<std::size_t>(i) < rdmItemIndex.size()) {
            const Vec3 slot = GetItemPos(rdmItemIndex[static_cast<std::size_t>(i)]);
            item->transform().SetLocalPosition({slot.x, slot.y, kTileLayer});
        }
    }
    // A path held through a turn goes on through the letters where they stand now.
    RedrawLines();
}

Vec3 LetterConnect::GetItemPos(int idx) const {
    const LetterItem* first = GetItem(0);
    const float itemWidth = first ? first->transform().width() : 0;
    return WheelSlotPosition(idx, letterCount(), transform().size(), itemWidth);
}

// Each tile is set upright and then turned to a fresh random tilt; positions are untouched, so the
// slots reported afterwards are the same as before.
void LetterConnect::InitAnimate() {
    for (const Handle<LetterItem>& item : listItem) {
        if (!item) continue;
        item->transform().rotation = 0;
        Tween::Rotate(RandomLetterTilt(), kMoveSeconds).Play(item->object());
    }
    ReportSlots();
}

// The new slots are stored and reported at once, while the tiles need about a second to arrive:
// 0.5 s to the centre, a pause of 0.05 s and 0.5 s outwards. A layout that interrupts the shuffle
// thus already knows each tile's final slot.
void LetterConnect::OnClickAgain() {
    const int n = letterCount();
    if (n == 0) return;
    rdmItemIndex = Common::RandomIndex(n, n);
    moves_.assign(static_cast<std::size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        LetterItem* item = GetItem(i);
        if (!item) continue;
        const Vec3 slot = GetItemPos(rdmItemIndex[static_cast<std::size_t>(i)]);
        // Tweens still running on the tile, such as the opening tilt or an earlier shuffle, would
        // pull against the new move, so they end first.
        Tween::StopAll(item->object());
        moves_[static_cast<std::size_t>(i)] =
            Tween::Move({0, 0, slot.z}, kMoveSeconds)
                .With(Tween::Rotate(0, kMoveSeconds))
                .Then(Tween::Wait(kShufflePause))
                .Then(Tween::Move(slot, kMoveSeconds))
                .With(Tween::Rotate(RandomLetterTilt(), kMoveSeconds))
                .Play(item->object());
    }
    ReportSlots();
}

void LetterConnect::ReportSlots() {
    if (iDelegate) iDelegate->OnLetterConnectDidUpdateItem(*this, rdmItemIndex);
}

void LetterConnect::ClearLetterItem() {
    for (const Handle<LetterItem>& item : listItem) {
        if (item) item->object().Destroy();
    }
    listItem.clear();
}

// Null for an index outside the list and for a tile that has been destroyed; callers test the
// result.
LetterItem* LetterConnect::GetItem(int idx) const {
    if (idx < 0 || idx >= letterCount()) return nullptr;
    return listItem[static_cast<std::size_t>(idx)].get();
}

// Falls back to the wheel's own centre when there is no such tile.
Vec3 LetterConnect::GetItemWorldPos(int idx) const {
    const LetterItem* item = GetItem(idx);
    return item ? item->transform().worldPosition() : transform().worldPosition();
}

// Where tiles overlap, as when a shuffle gathers them at the centre, the lowest index wins.
int LetterConnect::GetTouchItem() const {
    for (int i = 0; i < letterCount(); ++i) {
        if (IsTouchInItemRect(i)) return i;
    }
    return -1;
}

// The hit area is an upright rectangle of the tile's size around its present centre; the tilt is
// ignored.
bool LetterConnect::IsTouchInItemRect(int idx) const {
    const LetterItem* item = GetItem(idx);
    if (!item) return false;
    const Vec2 point(Common::GetInputPositionWorld(Common::GetMainCamera()));
    const Vec3 position = item->transform().worldPosition();
    const Rect rc = Rect::Around(Vec2(position), item->transform().size());
    LOG_DEBUG("inputPos ={} rc={} pt={}", point, rc, position);
    return rc.Contains(point);
}

void LetterConnect::OnUITouchEvent(UITouchEvent& /*ev*/, const PointerEvent& /*eventData*/,
                                   int status) {
    switch (status) {
        case UITouchEvent::STATUS_TOUCH_DOWN: OnTouchDown(); break;
        case UITouchEvent::STATUS_TOUCH_MOVE: OnTouchMove(); break;
        case UITouchEvent::STATUS_TOUCH_UP: OnTouchUp(); break;
        default: break;
    }
}

void LetterConnect::OnTouchDown() {
    // Whatever an interrupted touch left behind goes first.
    DestroyAllLine();
    UnselectAll();
    const int idx = GetTouchItem();
    indexClickPre = indexClickCur = idx;
    strLetter.clear();
    if (uiLetterConnect) uiLetterConnect->UpdateText("");
    // An empty path with no last letter: after a press beside the tiles, the first tile crossed is
    // appended by `OnTouchMove`.
    path_.Start(-1);
    if (idx < 0) {
        if (uiLetterConnect) uiLetterConnect->ShowText(false);
        return;
    }
    ptStart = GetItemWorldPos(idx);
    LOG_DEBUG("onTouchDown idx={} ptStart={}", idx, ptStart);
    path_.Start(idx);
    // The word is read from the path, so this must come after `Start`. No stroke is drawn yet; the
    // first one appears with a move.
    UpdateConnectWord();
    if (LetterItem* item = GetItem(idx)) item->OnItemDidSelect();
}

void LetterConnect::OnTouchMove() {
    const int idx = GetTouchItem();
    if (idx < 0) {
        OnDrawLine(idx);
        return;
    }
    indexClickCur = idx;
    switch (path_.Enter(idx, letterCount())) {
        case WheelPath::Step::Added:
            UpdateConnectWord();
            if (LetterItem* item = GetItem(idx)) item->OnItemDidSelect();
            break;
        case WheelPath::Step::Undone: {
            const int undone = path_.undone();
            // A letter can be in the path twice. With path 0, 1, 2, 0, going back to 2 takes off
            // the last 0, but the first 0 remains and its tile keeps its glow.
            if (!path_.Holds(undone)) {
                if (LetterItem* item = GetItem(undone)) item->OnItemDidUnSelect();
            }
            UpdateConnectWord();
            break;
        }
        case WheelPath::Step::None:
        case WheelPath::Step::Refused: break;
    }
    if (!path_.empty()) indexClickPre = path_.letters().back();
    OnDrawLine(idx);
}

// `strLetter` outlives the release: `word()` still returns the judged word until the next press or
// the next build of the wheel.
void LetterConnect::OnTouchUp() {
    GetTouchItem();
    if (uiLetterConnect) uiLetterConnect->ShowText(false);
    // The judging comes before the path is cleared: the letter flight reads the path.
    if (!path_.empty()) OnCheckAnswer();
    DestroyAllLine();
    UnselectAll();
}

void LetterConnect::UnselectAll() {
    for (const Handle<LetterItem>& item : listItem) {
        if (item) item->OnItemDidUnSelect();
    }
}

void LetterConnect::OnLetterDidClick(int idx) {
    if (path_.Enter(idx, letterCount()) != WheelPath::Step::Added) return;
    UpdateConnectWord();
    if (LetterItem* item = GetItem(idx)) item->OnItemDidSelect();
}

// Rebuilds the word from the whole path instead of editing it, so appending, taking back and
// repeated letters need no separate handling. An empty word hides the bubble.
void LetterConnect::UpdateConnectWord() {
    strLetter.clear();
    for (int idx : path_.letters()) {
        if (const LetterItem* item = GetItem(idx)) strLetter += item->text();
    }
    if (!uiLetterConnect) return;
    uiLetterConnect->UpdateText(strLetter);
    uiLetterConnect->ShowText(!strLetter.empty());
}

int LetterConnect::GetIndexRightAnswer(const std::string& str) const {
    const WordItemInfoPtr info = GameLevelParse::main().GetItemInfo();
    static const std::vector<std::string> none;
    const std::vector<std::string>& answers = info ? info->listAnswer : none;
    const int idx = IndexOfAnswer(str, answers);
    LOG_DEBUG("GetIndexRightAnswer ret={} len={}", idx, answers.size());
    return idx;
}

// An empty word counts as wrong. For a right one the delegate is called before the sound plays.
void LetterConnect::OnCheckAnswer() {
    const int idx = GetIndexRightAnswer(strLetter);
    if (idx < 0) {
        PlaySound("AppCommon/Audio/Game/WordError");
        return;
    }
    if (iDelegate) iDelegate->OnLetterConnectDidRightAnswer(*this, idx);
    PlaySound("AppCommon/Audio/Game/WordRight");
}

void LetterConnect::PlaySound(const char* path) const {
    if (AudioPlay* audio = AudioPlay::main()) audio->PlayFile(path);
}

// Stroke width grows with the screen's width: 20 at 2048 in landscape, 40 at 1536 in portrait. A
// portrait screen 768 wide gives 20.
float LetterConnect::LineWidthForScreen() {
    const Size screen = Screen::main().size();
    return Device::isLandscape() ? static_cast<float>(screen.x) * 20 / 2048
                                 : static_cast<float>(screen.x) * 40 / 1536;
}

// The returned reference points into `listLine` and becomes invalid when another stroke is added
// or this one is removed.
LineInfo& LetterConnect::CreateLine(int start, int end) {
    lineWidth = LineWidthForScreen();
    Object& lineObject = Object::Create(GetLineName(indexLine), &object());
    lineObject.transform().sizeDelta = Vec2(0);
    lineObject.transform().SetLocalPosition({0, 0, kStrokeLayer});
    lineObject.transform().z = kStrokeLayer;
    Line& line = lineObject.Add<Line>();
    line.width = lineWidth;
    line.material = matLine;
    line.color = lineColor;
    objLine = &lineObject;
    ++indexLine;
    LineInfo info;
    info.line = &line;
    info.idxStart = start;
    info.idxEnd = end;
    listLine.push_back(std::move(info));
    LOG_DEBUG("CreateLine start={} end={}", start, end);
    return listLine.back();
}

// Direction counts: a stroke from 1 to 2 is not found as 2 to 1.
LineInfo* LetterConnect::GetLine(int start, int end) {
    for (LineInfo& info : listLine) {
        if (info.idxStart == start && info.idxEnd == end) return &info;
    }
    return nullptr;
}

LineInfo* LetterConnect::GetLineByName(const std::string& name) {
    for (LineInfo& info : listLine) {
        if (info.line && info.line->object().name == name) return &info;
    }
    return nullptr;
}

LineInfo* LetterConnect::GetLastLineInfo() { return listLine.empty() ? nullptr : &listLine.back(); }

void LetterConnect::DestroyLastLine() {
    if (listLine.empty()) return;
    if (Line* line = listLine.back().line) {
        LOG_DEBUG("DestroyLastLine name = {}", line->object().name);
        line->object().Destroy();
    }
    listLine.pop_back();
    // `indexLine` stays equal to the number of strokes, so the next stroke's name does not repeat
    // that of one still in the list.
    indexLine = static_cast<int>(listLine.size());
}

// This empties the path too, so it suits only the start or end of a touch or a rebuild.
// `OnDrawLine` trims surplus strokes with `DestroyLastLine`, which leaves the path alone.
void LetterConnect::DestroyAllLine() {
    while (!listLine.empty()) DestroyLastLine();
    indexLine = 0;
    path_.Clear();
}

// For path 2, 0, 3 with the finger between tiles, `joined` is 2 and three strokes are wanted: 2 to
// 0, 0 to 3, and 3 to the finger.
void LetterConnect::OnDrawLine(int idx) {
    const std::vector<int>& letters = path_.letters();
    // Stroke k joins path entries k and k + 1; one more follows the finger off the letters.
    const std::size_t joined = letters.empty() ? 0 : letters.size() - 1;
    const bool follow = idx < 0 && !letters.empty();
    // When the finger returns to the last letter, its open stroke is kept as it was. If a new
    // letter was added, `joined` has grown by one, and the loop below turns that open stroke into
    // the one ending at the new letter.
    const bool keepOpen = !follow && !letters.empty() && listLine.size() > joined &&
                          listLine[joined].idxStart == letters.back() &&
                          listLine[joined].idxEnd == INDEX_END_LAST;
    const std::size_t wanted = joined + ((follow || keepOpen) ? 1 : 0);
    while (listLine.size() > wanted) DestroyLastLine();

    for (std::size_t k = 0; k < joined; ++k) {
        const int a = letters[k], b = letters[k + 1];
        if (k == listLine.size()) CreateLine(a, b);
        // Taken after `CreateLine`, since growing the list may move its elements.
        LineInfo& info = listLine[k];
        // A stroke that already joins these two letters is not drawn again; a new one has no
        // points yet and therefore is.
        if (info.idxStart == a && info.idxEnd == b && !info.listPoint.empty()) continue;
        info.idxStart = a;
        info.idxEnd = b;
        ptStart = GetItemWorldPos(a);
        ptEnd = GetItemWorldPos(b);
        DrawLine(info);
    }
    if (!follow) return;
    const int last = letters.back();
    if (listLine.size() == joined) CreateLine(last, INDEX_END_LAST);
    LineInfo& open = listLine[joined];
    open.idxStart = last;
    open.idxEnd = INDEX_END_LAST;
    ptStart = GetItemWorldPos(last);
    ptEnd = Common::GetInputPositionWorld(Common::GetMainCamera());
    DrawLine(open);
}

// Unlike `OnDrawLine`, this recomputes strokes whose letters are unchanged, which is needed once
// tiles or the screen have changed size or place.
void LetterConnect::RedrawLines() {
    lineWidth = LineWidthForScreen();
    for (LineInfo& info : listLine) {
        if (info.line) info.line->width = lineWidth;
        if (info.idxStart < 0) continue;
        ptStart = GetItemWorldPos(info.idxStart);
        ptEnd = info.idxEnd == INDEX_END_LAST
                    ? Common::GetInputPositionWorld(Common::GetMainCamera())
                    : GetItemWorldPos(info.idxEnd);
        DrawLine(info);
    }
}

// The caller sets `ptStart` and `ptEnd` in world space first; the stroke then holds exactly those
// two points.
void LetterConnect::DrawLine(LineInfo& info) {
    Clear(&info);
    AddPoint(ptStart, &info);
    AddPoint(ptEnd, &info);
}

void LetterConnect::Clear(LineInfo* info) {
    if (!info) info = GetLastLineInfo();
    if (!info) return;
    info->listPoint.clear();
    if (info->line) info->line->points.clear();
}

// `pos` is in world space and is stored in wheel space. Null means the newest stroke, as in
// `Clear`.
void LetterConnect::AddPoint(Vec3 pos, LineInfo* info) {
    if (!info) info = GetLastLineInfo();
    if (!info) return;
    LOG_DEBUG("AddPoint pos={}", pos);
    info->listPoint.push_back(GetTouchLocalPosition(pos));
    if (info->line) info->line->points = info->listPoint;
}

Vec3 LetterConnect::GetTouchLocalPosition(Vec3 pos) const {
    const Vec2 local = transform().WorldToLocal(Vec2(pos));
    return {local.x, local.y, kLineDepth};
}

}  // namespace zilun
