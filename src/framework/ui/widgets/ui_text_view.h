#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class ScrollView;
class Text;

/// A block of text that scrolls when it is longer than the view.
class UITextView : public UIView {
public:
    const std::string& text() const;
    void SetText(std::string value);
    void SetFontSize(int size) const;
    void SetTextColor(Color color) const;
    void SetContentHeight(float h) const;

    /// Makes the content at least as high as the text laid out at the view's width.
    void LayOut() override;

    Handle<ScrollView> scrollRect;
    Handle<Object> objScrollContent;
    Handle<Text> textContent;
};

}  // namespace zilun
