#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace zilun {

/// Makes its object's rectangle tappable. While held, the object sinks a little and darkens.
class Button : public Component, public PressListener, public ClickListener {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    std::string clickHandlerName() const override;

    Event onClick;
    bool interactable = true;
    float pressedScale = 0.95f;
    float pressedBrightness = 0.88f;

private:
    void AnimateLook(float scale, float brightness, float seconds);

    Handle<Component> animation_;
};

}  // namespace zilun
