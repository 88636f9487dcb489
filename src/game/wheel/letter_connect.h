#pragma once

#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/input/pointer.h"
#include "engine/template/template.h"
#include "framework/ui/view/ui_view.h"
#include "game/wheel/wheel_rules.h"

namespace zilun {

class BoxCollider;
class LetterConnect;
class LetterItem;
class Line;
class UILetterConnect;
class UITouchEvent;

/// What the wheel tells the game screen.
class ILetterConnectDelegate {
public:
    virtual ~ILetterConnectDelegate() = default;
    /// The word just drawn is answer `idx` of the level's `listAnswer`. The path is still intact.
    virtual void OnLetterConnectDidRightAnswer(LetterConnect& lc, int idx) = 0;
    /// The letters took new slots: letter i now sits in slot itemIndex[i].
    virtual void OnLetterConnectDidUpdateItem(LetterConnect& lc,
                                              const std::vector<int>& itemIndex) = 0;
};

/// One stroke of the red line, in the wheel's own space. `idxEnd` is -1 while the stroke follows
/// the finger.
struct LineInfo {
    std::vector<Vec3> listPoint;
    Handle<Line> line;
    int idxStart = -1;
    int idxEnd = -1;
};

/// The letter wheel in the world: the level's letters on a disc, the path that the finger draws
/// through them with its red line, and the judging of the word on release.
///
/// A press on a letter starts the path there; a press beside the letters starts it empty, and the
/// letters crossed afterwards join it. Releasing judges the word, unless the path is empty, then
/// clears the path and the line.
class LetterConnect : public UIView {
public:
    static constexpr int INDEX_END_LAST = -1;
    static constexpr float kShuffleDelay = 0.5f;
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kShufflePause = 0.05f;

    /// Builds the wheel for the current level.
    void UpdateItem();
    void LayOut() override;
    /// The wheel-space centre of slot `idx`.
    Vec3 GetItemPos(int idx) const;
    /// Each letter tilts to a resting angle of its own.
    void InitAnimate();
    /// The shuffle: every letter gathers at the centre and goes out to a new slot.
    void OnClickAgain();
    void ClearLetterItem();

    LetterItem* GetItem(int idx) const;
    Vec3 GetItemWorldPos(int idx) const;
    int letterCount() const { return static_cast<int>(listItem.size()); }

    /// The letter under the pointer, or -1.
    int GetTouchItem() const;
    bool IsTouchInItemRect(int idx) const;

    void OnUITouchEvent(UITouchEvent& ev, const PointerEvent& eventData, int status);
    void OnLetterDidClick(int idx);
    void UpdateConnectWord();

    int GetIndexRightAnswer(const std::string& str) const;
    void OnCheckAnswer();

    // The line.
    static std::string GetLineName(int idx) { return "line" + std::to_string(idx); }
    LineInfo& CreateLine(int start, int end);
    LineInfo* GetLine(int start, int end);
    LineInfo* GetLineByName(const std::string& name);
    bool IsLineCreated(int start, int end) { return GetLine(start, end) != nullptr; }
    LineInfo* GetLastLineInfo();
    void DestroyLastLine();
    void DestroyAllLine();
    /// Brings the line in step with the path; with `idx` < 0 its last stroke follows the finger.
    void OnDrawLine(int idx);
    void DrawLine(LineInfo& info);
    /// Draws every stroke again through its letters' present places, as wide as the screen wants.
    void RedrawLines();
    void Clear(LineInfo* info);
    void AddPoint(Vec3 pos, LineInfo* info);
    Vec3 GetTouchLocalPosition(Vec3 pos) const;

    const std::vector<int>& listIndexClick() const { return path_.letters(); }
    const std::string& word() const { return strLetter; }

    Handle<Object> objSpriteBg;
    Handle<BoxCollider> boxCollider;
    Prefab<LetterItem> letterItemPrefab;
    std::vector<Handle<LetterItem>> listItem;
    std::vector<LineInfo> listLine;
    Handle<UILetterConnect> uiLetterConnect;
    Handle<Object> objLine;
    float lineWidth = 20;
    MaterialPtr matLine;
    Color lineColor = Color::FromBytes(192, 57, 43);
    int indexLine = 0;
    Vec3 ptStart{0};
    Vec3 ptEnd{0};
    std::string strLetter;
    int indexClickPre = -1;
    int indexClickCur = -1;
    std::vector<int> rdmItemIndex;
    Handle<ILetterConnectDelegate> iDelegate;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }

private:
    void OnTouchDown();
    void OnTouchMove();
    void OnTouchUp();
    void ReportSlots();
    void UnselectAll();
    void PlaySound(const char* path) const;
    static float LineWidthForScreen();

    WheelPath path_;
    /// The shuffle's move of each letter while it runs; a layout leaves those letters to it, unless
    /// the wheel changed size, which ends the move where the letter belongs now.
    std::vector<Handle<Component>> moves_;
    Vec2 laidOutSize_{0};
};

}  // namespace zilun
