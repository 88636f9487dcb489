#pragma once

#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/event.h"

namespace zilun {

/// One line of text that the player edits after a tap, until Enter or a tap elsewhere.
class InputField : public Component, public ClickListener, public KeyboardListener {
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& text);

    void OnPointerClick(const PointerEvent& event) override;
    void OnTextTyped(const std::string& typed) override;
    void OnKey(Key key) override;
    void OnKeyboardLost() override;

    Handle<Text> label;
    Handle<Text> placeholder;  ///< Shown while the field is empty.
    Event onValueChanged;
    Event onEndEdit;

protected:
    void OnCreate() override { Refresh(); }

private:
    void Refresh();

    std::string text_;
    bool isEditing_ = false;
};

}  // namespace zilun
