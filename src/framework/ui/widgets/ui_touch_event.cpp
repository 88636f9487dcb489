/*
 * Holds the code behind dragged views and animated buttons. A drag stores the pointer and view
 * positions on press, then derives each new position from that pair. A button click plays its
 * sound and animation at once but fires its event from a routine 0.2 seconds later, with
 * blockInput rejecting further clicks in between.
 */
#include "framework/ui/widgets/ui_touch_event.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(UITouchEvent, Component) {}
ZILUN_COMPONENT(UITouchEventWithMove, UITouchEvent) {}
ZILUN_COMPONENT(UIScrollViewTouchEvent, Component) {}

ZILUN_COMPONENT(UIDragEvent, UIView) { schema.Field("enableDrag", &UIDragEvent::enableDrag); }

ZILUN_COMPONENT(AnimateButton, Component) {
    schema.Field("interactable", &AnimateButton::interactable);
    schema.Field("isPlaySound", &AnimateButton::isPlaySound);
    schema.Field("onClick", &AnimateButton::onClick);
}

// Lets a view be driven by statuses forwarded from a UITouchEvent elsewhere; an unknown status is
// ignored.
void UIDragEvent::OnUIDragEvent(const PointerEvent& eventData, int status) {
    switch (status) {
        case UITouchEvent::STATUS_TOUCH_DOWN: OnPointerDown(eventData); break;
        case UITouchEvent::STATUS_TOUCH_MOVE: OnDrag(eventData); break;
        case UITouchEvent::STATUS_TOUCH_UP: OnPointerUp(eventData); break;
        default: break;
    }
}

// Climbs to the topmost parent, because the presence of a Canvas there decides how screen
// positions are mapped.
Vec3 UIDragEvent::PointerInWorld() const {
    const Vec2 screen = Input::main().pointerPosition();
    const Object* root = &object();
    while (root->parent()) root = root->parent();
    // Under a canvas the world is the screen itself; elsewhere the camera maps it.
    if (root->Get<Canvas>()) return {screen, 0};
    const Camera* camera = mainCam();
    return camera ? camera->ScreenToWorldPoint({screen, 0}) : Vec3(screen, 0);
}

void UIDragEvent::OnPointerDown(const PointerEvent& /*eventData*/) {
    LOG_DEBUG("UIDragEvent OnPointerDown");
    if (!enableDrag) return;
    // Both positions are taken at the same moment, as their difference is the offset OnDrag
    // preserves.
    posInPutDown = PointerInWorld();
    posDown = transform().worldPosition();
}

void UIDragEvent::OnDrag(const PointerEvent& /*eventData*/) {
    if (!enableDrag) return;
    const Vec3 pointer = PointerInWorld();
    // Computed from the press, not the last move, so errors do not add up. Pressed at x 100 with
    // the view at 40, a pointer at 130 puts the view at 70. Depth stays as it was.
    transform().SetWorldPosition({pointer.x - posInPutDown.x + posDown.x,
                                  pointer.y - posInPutDown.y + posDown.y, posDown.z});
}

void AnimateButton::OnFirstFrame() { animator_ = object().Get<Animator>(); }

void AnimateButton::OnPointerClick(const PointerEvent& event) {
    LOG_DEBUG("AnimateButton OnPointerClick blockInput={}", blockInput ? "True" : "False");
    if (event.button != PointerButton::Primary || !interactable) {
        LOG_DEBUG("AnimateButton OnPointerClick fail");
        return;
    }
    if (blockInput) return;
    // Set before Press so that a second click arriving before the event fires is turned away.
    blockInput = true;
    Press();
    StartRoutine(UnblockLater());
}

// Called directly, this skips the pointer button, interactable and blockInput checks that
// OnPointerClick makes.
void AnimateButton::Press() {
    LOG_DEBUG("AnimateButton Press");
    if (!isActiveAndEnabled()) return;
    if (isPlaySound) app_links::PlayButtonSound();
    if (animator_) animator_->SetTrigger("Pressed");
    StartRoutine(FireAfterPress());
}

Routine AnimateButton::FireAfterPress() {
    co_await Seconds{kFireSeconds};
    // Cleared before the event fires, so a handler already finds the button open to input.
    blockInput = false;
    onClick.Fire();
}

// When Press returns early it starts no FireAfterPress, and this routine is then what clears
// blockInput.
Routine AnimateButton::UnblockLater() {
    co_await Seconds{kBlockSeconds};
    blockInput = false;
}

}  // namespace zilun
