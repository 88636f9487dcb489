/*
 * Declares the input bar and the delegate interface through which it reports changes and the end
 * of input.
 */
#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class InputField;
class Text;
class UIInputBar;

// Both calls pass the bar that raised them, so one delegate can serve several bars and tell them
// apart by address.
class IUIInputBarDelegate {
public:
    virtual ~IUIInputBarDelegate() = default;
    virtual void OnUIInputBarValueChanged(UIInputBar& ui) = 0;
    virtual void OnUIInputBarEnd(UIInputBar& ui) = 0;
};

/// A one-line text field with a placeholder, both texts and colours from the tables.
class UIInputBar : public UIView {
public:
    std::string text() const;
    void SetText(const std::string& value);
    std::string textPlaceHold() const;
    void SetTextPlaceHold(std::string value);
    int fontSize() const;
    void SetFontSize(int size);
    void SetFontSizePlaceHold(int size);
    Color color() const;
    void SetColor(Color value) const;
    void SetColorPlaceHold(Color value) const;

    void UpdateLanguage() override;
    void OnInputFieldValueChanged();
    void OnInputFieldEnd();

    Handle<InputField> inputField;
    Handle<Text> titlePlaceHold;
    std::string keyTextPlaceHold;
    std::string keyColorPlaceHold;
    // Not owned: the bar never deletes it, so whoever sets it must reset it to null before the
    // delegate is destroyed.
    IUIInputBarDelegate* iDelegate = nullptr;

protected:
    void OnCreate() override;
};

}  // namespace zilun
