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
    SetViewParent(*controller->objController);
    // A modal screen covers the one it is shown over: nothing under it takes a tap.
    if (!objController->Get<PointerBlocker>()) objController->Add<PointerBlocker>();
}

void PopViewController::Close() {
    if (!objController) return;
    if (iDelegate) iDelegate->OnPopViewControllerDidClose(*this);
    DestroyObjController();
}

}  // namespace zilun
