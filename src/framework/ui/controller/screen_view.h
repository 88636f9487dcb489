#pragma once

#include <typeinfo>

#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/template/template.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

/// Builds a screen's view from its template, as a screen does each time it loads: the instance
/// goes under the controller's root object and answers to the controller, and it takes the corner
/// offsets of the template's root. Null while the controller has no root object, and null with a
/// line in the log when the template is missing, so the screen opens empty and can be closed.
template <class View>
View* CreateScreenView(UIViewController& controller, const Prefab<View>& prefab) {
    if (!controller.objController) return nullptr;
    if (!prefab) {
        LOG_ERROR("the view template for {} is missing", ClassName(typeid(View)));
        return nullptr;
    }
    View& made = prefab.Instantiate();
    made.SetController(controller);
    UIViewController::ClonePrefabRectTransform(prefab.source(), made.object());
    return &made;
}

}  // namespace zilun
