/*
 * Wraps an input field and its placeholder label, copying texts and colours from key lookups into
 * them and passing the field's events to a delegate. Creation runs UpdateLanguage first for both
 * texts, then applies the colour keys. Either handle may be empty: getters then return a fallback
 * and setters change nothing. Setters that can alter the size of the text end in LayOut, while the
 * colour setters do not.
 */
#include "framework/ui/widgets/ui_input_bar.h"

#include "engine/base/log.h"
#include "engine/canvas/input_field.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(UIInputBar, UIView) {
    schema.Field("inputField", &UIInputBar::inputField);
    schema.Field("titlePlaceHold", &UIInputBar::titlePlaceHold);
    schema.Field("keyTextPlaceHold", &UIInputBar::keyTextPlaceHold);
    schema.Field("keyColorPlaceHold", &UIInputBar::keyColorPlaceHold);
    schema.Handler("OnInputFieldValueChanged", &UIInputBar::OnInputFieldValueChanged);
    schema.Handler("OnInputFieldEnd", &UIInputBar::OnInputFieldEnd);
}

// An empty result can mean an empty field or no field at all.
std::string UIInputBar::text() const { return inputField ? inputField->text() : ""; }

void UIInputBar::SetText(const std::string& value) {
    if (inputField) inputField->SetText(value);
    LayOut();
}

std::string UIInputBar::textPlaceHold() const { return titlePlaceHold ? titlePlaceHold->text : ""; }

void UIInputBar::SetTextPlaceHold(std::string value) {
    if (titlePlaceHold) titlePlaceHold->text = std::move(value);
    LayOut();
}

// The size lives on the field's inner label, so both handles are tested; 0 means there is no label
// to ask.
int UIInputBar::fontSize() const {
    return inputField && inputField->label ? inputField->label->fontSize : 0;
}

void UIInputBar::SetFontSize(int size) {
    if (inputField && inputField->label) inputField->label->fontSize = size;
    LayOut();
}

void UIInputBar::SetFontSizePlaceHold(int size) {
    if (titlePlaceHold) titlePlaceHold->fontSize = size;
    LayOut();
}

Color UIInputBar::color() const {
    return inputField && inputField->label ? inputField->label->color : Color::Black();
}

// Can be const because it writes through the handle to the label, not to the bar itself.
void UIInputBar::SetColor(Color value) const {
    if (inputField && inputField->label) inputField->label->color = value;
}

void UIInputBar::SetColorPlaceHold(Color value) const {
    if (titlePlaceHold) titlePlaceHold->color = value;
}

// A blank key leaves its text alone. With keyText set, each call replaces whatever the field
// holds, including typed text.
void UIInputBar::UpdateLanguage() {
    if (!app_links::IsBlank(keyText) && inputField) inputField->SetText(GetKeyText());
    if (!app_links::IsBlank(keyTextPlaceHold) && titlePlaceHold) {
        titlePlaceHold->text = GetTextOfKey(keyTextPlaceHold);
    }
    LayOut();
}

void UIInputBar::OnCreate() {
    UpdateLanguage();
    LOG_DEBUG("keyColor={}", keyColor);
    // A blank colour key keeps the colour the label already has.
    if (!app_links::IsBlank(keyColor)) SetColor(GetKeyColor());
    if (!app_links::IsBlank(keyColorPlaceHold)) SetColorPlaceHold(GetColorOfKey(keyColorPlaceHold));
    LayOut();
}

void UIInputBar::OnInputFieldValueChanged() {
    LOG_DEBUG("OnInputFieldValueChanged text={}", text());
    // The delegate gets the bar rather than the string, and reads the new value through text().
    if (iDelegate) iDelegate->OnUIInputBarValueChanged(*this);
}

void UIInputBar::OnInputFieldEnd() {
    LOG_DEBUG("OnInputFieldEnd text={}", text());
    if (iDelegate) iDelegate->OnUIInputBarEnd(*this);
}

}  // namespace zilun
