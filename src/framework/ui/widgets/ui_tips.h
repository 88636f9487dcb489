#pragma once

#include <functional>

#include "framework/ui/view/ui_view.h"

namespace zilun {

class Button;
class Image;
class Text;

using OnUITipsClickDelegate = std::function<void(int idx)>;

/// A bar that offers a tip on its left half and shows the coins on its right half.
class UITips : public UIView {
public:
    static constexpr int kClickTips = 1;
    static constexpr int kClickGold = 2;

    void LayOut() override;
    void UpdateGold(int gold) const;
    void OnClick(int idx) const;
    void OnClickBtnTips() const { OnClick(kClickTips); }
    void OnClickBtnGold() const { OnClick(kClickGold); }

    Handle<Image> imageBg;
    Handle<Text> textTips;
    Handle<Object> objGold;
    Handle<Button> btnGold;
    Handle<Text> textGold;
    OnUITipsClickDelegate callbackClick;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

}  // namespace zilun
