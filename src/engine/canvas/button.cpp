/*
 * Turns pointer events into a press animation and a click event. Down and up both go through
 * AnimateLook, which keeps at most one animation handle and moves the object's look from wherever
 * it stands.
 */
#include "engine/canvas/button.h"

#include "engine/animation/tween.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(Button, Component) {
    schema.Field("onClick", &Button::onClick);
    schema.Field("interactable", &Button::interactable);
    schema.Field("pressedScale", &Button::pressedScale);
    schema.Field("pressedBrightness", &Button::pressedBrightness);
}

namespace {
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.12f;
}  // namespace

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (interactable) AnimateLook(pressedScale, pressedBrightness, kPressSeconds);
}

// Not tied to `interactable`, so a button disabled while held still returns to its normal look.
void Button::OnPointerUp(const PointerEvent& /*event*/) { AnimateLook(1, 1, kReleaseSeconds); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (interactable && isActiveAndEnabled()) onClick.Fire();
}

std::string Button::clickHandlerName() const { return interactable ? onClick.name() : ""; }

void Button::AnimateLook(float scale, float brightness, float seconds) {
    // An earlier tween still running would go on writing the same scale and brightness as the new
    // one.
    if (Component* running = animation_.get()) running->Destroy();
    const Look& look = object().look;
    // A release after an ignored press finds the look already at 1 and starts nothing.
    if (look.scale == scale && look.brightness == brightness) return;
    animation_ = Tween::ChangeLook(&Look::scale, scale, seconds)
                     .With(Tween::ChangeLook(&Look::brightness, brightness, seconds))
                     .Play(object());
}

}  // namespace zilun
