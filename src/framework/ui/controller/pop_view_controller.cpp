#include "framework/ui/controller/pop_view_controller.h"

#include "engine/input/pointer.h"
#include "engine/scene/object.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

void PopViewController::Show(UIViewController* controller, IPopViewControllerDelegate* dele) {
    iDelegate = dele;
    if (!controller) controller = app_links::RootViewController();
    if (!controller || !controller->objController) {
        throw Error("{} can only be shown over a shown screen", ClassName(typeid(*this)));
    }
    Object& over = *controller->objController;
    // Opened from a pop-up that covers that screen, it goes over the pop-up: the newest screen is
    // the one drawn on top, and so the one that takes the taps and the back key.
    if (app_links::IsUnderPopup(over)) {
        if (!objController) CreateObjController();
        app_links::ShowOverCanvas(*objController);
    } else {
        SetViewParent(over);
    }
    // A modal screen covers the one it is shown over: nothing under it takes a tap.
    if (!objController->Get<PointerBlocker>()) objController->Add<PointerBlocker>();
}

void PopViewController::Close() {
    if (!objController) return;
    if (iDelegate) iDelegate->OnPopViewControllerDidClose(*this);
    DestroyObjController();
}

}  // namespace zilun
