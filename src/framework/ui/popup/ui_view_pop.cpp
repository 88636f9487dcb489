/*
 * Runs one pop-up from opening to removal. Close does its work once: it leaves the manager's
 * stack, then either triggers the animation and lets DestroyPopup wait, or calls DoClose at once,
 * which destroys the object. The isClosing_ flag also tells OnDestroy that Close has already dealt
 * with the stack.
 */
#include "framework/ui/popup/ui_view_pop.h"

#include "engine/animation/animator.h"
#include "engine/input/pointer.h"
#include "engine/template/schema.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/view/back_key.h"

namespace zilun {

ZILUN_COMPONENT(UIViewPop, UIView) {
    schema.Field("onOpen", &UIViewPop::onOpen);
    schema.Field("onClose", &UIViewPop::onClose);
    schema.Handler("Close", &UIViewPop::Close);
}

namespace {
// A fixed wait, not read from the animator, so a longer close animation would be cut off.
constexpr float kCloseAnimationSeconds = 0.5f;
}

void UIViewPop::OnCreate() {
    animator = object().Get<Animator>();
    BackKey::main().Listen(object());
}

void UIViewPop::OnFirstFrame() {
    app_links::PlaySound("AppCommon/Audio/PopUp/PopupOpen");
    onOpen.Fire();
}

void UIViewPop::OnDestroy() {
    // Destroyed without closing: its place on the stack and its panel go too.
    if (isClosing_) return;
    if (const Handle<PopUpManager>& manager = PopUpManager::main()) manager->Forget(&object());
}

bool UIViewPop::IsBackKeyForMe() const {
    return !isClosing_ && BackKey::main().IsPressedFor(object());
}

void UIViewPop::Close() {
    if (isClosing_) return;
    // Set before the event and the manager's callback run, so that a handler that calls Close
    // again returns at once.
    isClosing_ = true;
    BackKey::main().Ignore(object());
    // Still shown while it animates away, the pop-up must neither take a tap nor let one through.
    object().Add<PointerBlocker>().blocksChildren = true;

    app_links::PlaySound("AppCommon/Audio/PopUp/PopupClose");
    onClose.Fire();
    if (const Handle<PopUpManager>& manager = PopUpManager::main()) manager->ClosePopup(*this);
    if (animator) {
        animator->SetTrigger("Close");
        StartRoutine(DestroyPopup());
    } else {
        DoClose();
    }
}

Routine UIViewPop::DestroyPopup() {
    co_await Seconds{kCloseAnimationSeconds};
    DoClose();
}

void UIViewPop::DoClose() {
    if (const Handle<PopUpManager>& manager = PopUpManager::main()) manager->OnClose();
    object().Destroy();
}

}  // namespace zilun
