#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class Text;

/// A label whose text comes from the string table by `keyText`, and which can fit its width to
/// the text.
class UIText : public UIView {
public:
    const std::string& text() const;
    void SetText(std::string value);
    int fontSize() const;
    void SetFontSize(int size);
    Color color() const;
    void SetColor(Color value) const;

    /// Shows the text of `key` without making it the label's key.
    void UpdateTextByKey(const std::string& key);
    void UpdateLanguage() override;
    void LayOut() override;

    Handle<Text> title;
    bool isFitFontWidth = false;
    /// Added to the text's width when fitting.
    float offsetW = 0;
    /// The fitted width, kept even where the rectangle is not resized.
    float width = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

}  // namespace zilun
