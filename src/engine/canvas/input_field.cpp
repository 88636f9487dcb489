/*
 * Keeps one line of text and edits it at its end while the field holds the keyboard. A click takes
 * the keyboard, typed text and keys change text_, and losing the keyboard ends the edit. Each
 * change is followed by Refresh before its event fires, so handlers find the label up to date.
 */
#include "engine/canvas/input_field.h"

#include "engine/base/utf8.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(InputField, Component) {
    schema.Field("label", &InputField::label);
    schema.Field("placeholder", &InputField::placeholder);
    schema.Field("onValueChanged", &InputField::onValueChanged);
    schema.Field("onEndEdit", &InputField::onEndEdit);
}

namespace {

/// One line: typed line breaks and other control characters are left out.
std::string OneLine(std::string_view typed) {
    std::u32string kept;
    for (char32_t c : utf8::Decode(typed)) {
        // Drops the control characters below the space, and delete: "a", a line break and "b"
        // become "ab".
        if (c >= 0x20 && c != 0x7f) kept.push_back(c);
    }
    return utf8::Encode(kept);
}

}  // namespace

// Changes the text without firing onValueChanged, which is kept for the player's own edits.
void InputField::SetText(const std::string& text) {
    text_ = OneLine(text);
    Refresh();
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    if (isEditing_) return;
    isEditing_ = true;
    Input::main().SetKeyboardListener(Handle<KeyboardListener>(this));
    Refresh();
}

void InputField::OnTextTyped(const std::string& typed) {
    const std::string kept = OneLine(typed);
    // Text made up only of control characters counts as no change, so no event fires.
    if (!isEditing_ || kept.empty()) return;
    text_ += kept;
    Refresh();
    onValueChanged.Fire();
}

void InputField::OnKey(Key key) {
    if (!isEditing_) return;
    switch (key) {
        case Key::Backspace: {
            if (text_.empty()) return;
            // Decoding first removes a whole code point; dropping the last byte would cut a
            // character such as "é" in half.
            std::u32string characters = utf8::Decode(text_);
            characters.pop_back();
            text_ = utf8::Encode(characters);
            Refresh();
            onValueChanged.Fire();
            return;
        }
        case Key::Enter:
        case Key::Back:
            // Giving up the keyboard calls OnKeyboardLost, which ends the edit.
            Input::main().SetKeyboardListener(nullptr);
            OnKeyboardLost();
            return;
    }
}

void InputField::OnKeyboardLost() {
    // OnKey calls this directly besides releasing the keyboard; a repeated call stops here, so
    // onEndEdit fires once per edit.
    if (!isEditing_) return;
    // Cleared before Refresh, which would otherwise draw the caret again.
    isEditing_ = false;
    Refresh();
    onEndEdit.Fire();
}

void InputField::Refresh() {
    // A caret shows where typing goes while the field has the keyboard.
    if (Text* shown = label.get()) shown->text = isEditing_ ? text_ + "|" : text_;
    // Depends on text_ alone, so the hint stays visible beside the caret until something is typed.
    if (Text* hint = placeholder.get()) hint->object().SetActive(text_.empty());
}

}  // namespace zilun
