#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/template/template.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class LetterConnect;
class UIButton;
class UICellWord;
class UIGameBase;
class UIImage;
class UILetterConnect;
class UILetterItem;
class UIText;

/// The wheel buttons, as the game screen hears them.
class IUILetterConnectDelegate {
public:
    virtual ~IUILetterConnectDelegate() = default;
    virtual void OnUILetterConnectDidAgain(UILetterConnect& ui) = 0;
    virtual void OnUILetterConnectDidTips(UILetterConnect& ui) = 0;
};

/// The wheel's partner on the canvas: the bubble that shows the word being drawn, the tips, shuffle
/// and help buttons, and a hidden copy of every wheel letter that flies into an answer row when
/// its word is found.
class UILetterConnect : public UIView {
public:
    using OnComplete = std::function<void(UILetterConnect&)>;

    /// Rebuilds the copies for the current level.
    void UpdateItem() { UpdateUILetterItem(); }
    void UpdateUILetterItem();
    void LayOut() override;
    /// The wheel's letters took new slots.
    void OnLetterConnectDidUpdateItem(LetterConnect& lc, const std::vector<int>& itemIndex);
    Vec3 GetItemPos(int idx) const;
    void ClearLetterItem();

    void ShowText(bool isShow) const;
    void UpdateText(const std::string& str) const;

    /// Flies copies of the path's letters from the wheel into the cells of `cellword`, or to the
    /// board of `game` for a picture level. `onComplete` runs once, when the first copy lands.
    void RunItemAnimate(LetterConnect& lc, UICellWord& cellword, UIGameBase* game,
                        const OnComplete& onComplete);

    /// Puts the bubble and the buttons around the wheel's disc, given by its centre and diameter
    /// in this view's space. Until then they stand around the largest square of the view.
    void PlaceAroundDisc(Vec2 centre, float diameter);
    /// Keeps the bubble off `bars` (the screen's bars, say), as they stand at each layout.
    void KeepBubbleClearOf(std::vector<Handle<Object>> bars);

    void OnClickTips();
    void OnClickAgain();
    void OnClickBtnHelp();

    std::vector<Handle<UILetterItem>> listItem;
    Prefab<UILetterItem> uiLetterItemPrefab;
    Handle<UIText> textTitle;
    Handle<UIImage> imageTitle;
    Handle<Object> btnTips;
    Handle<Object> btnAgain;
    Handle<Object> btnHelp;
    Handle<Object> objLetterAnimate;
    /// The square over the wheel's disc that carries the bubble and the buttons.
    Handle<Object> objDisc;
    float durationAnimate = 1.0f;
    std::vector<int> rdmItemIndex;
    Handle<IUILetterConnectDelegate> iDelegate;

protected:
    void OnCreate() override;

private:
    void PlaceCopies();
    /// Shuffle, tips and help sit just outside the disc, on its diagonals.
    void PlaceButtons() const;
    /// The bubble floats over the disc's top, moved as little as keeps it off the bars.
    void PlaceBubble() const;

    std::vector<Handle<Object>> bars_;
    Vec2 bubbleRest_{0};

    bool hasDisc_ = false;
    Vec2 discCentre_{0};
    float discDiameter_ = 0;
};

}  // namespace zilun
