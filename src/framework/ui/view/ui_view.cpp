/*
 * Links a view to its controller, resolves its keys to texts, colours and pictures, and runs the
 * layout components below it. The controller link is stored on the main view alone; other views
 * climb their parents at each call, so moving a view can change its controller. Blank keys get
 * their default here and do not reach the app's tables.
 */
#include "framework/ui/view/ui_view.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/layout/layouts/lay_out_base.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(UIView, Component) {
    schema.Field("keyText", &UIView::keyText);
    schema.Field("keyColor", &UIView::keyColor);
    schema.Field("keyImage", &UIView::keyImage);
}

// The climb reads each ancestor's stored link through GetControllerInternal, since controller()
// would start a new climb at every level. An ancestor that is no longer alive ends the search with
// null, even if a main view lies higher up.
UIViewController* UIView::controller() const {
    if (UIViewController* own = controller_.get()) return own;
    for (const Object* ancestor = object().parent(); ancestor; ancestor = ancestor->parent()) {
        if (!ancestor->alive()) return nullptr;
        for (const UIView* view : ancestor->GetAll<UIView>()) {
            if (UIViewController* found = view->GetControllerInternal()) return found;
        }
    }
    return nullptr;
}

UIViewController* UIView::GetControllerInternal() const { return controller_.get(); }

void UIView::SetControllerInternal(UIViewController* con) { controller_ = con; }

void UIView::SetController(UIViewController& con) {
    controller_ = &con;
    // A controller without a root object still gets both directions of the link, but the view
    // stays where it is.
    if (con.objController) object().SetParent(con.objController.get(), Keep::World);
    con.view = this;
}

void UIView::SetViewParent(Object& obj) {
    object().SetParent(&obj, Keep::World);
    // The resets must follow SetParent: Keep::World adjusts the local values to hold the old
    // placement, which would undo a reset made before it.
    transform().scale = Vec2(1);
    transform().SetLocalPosition({0, 0, 0});
}

void UIView::LayOut() { LayOutInternal(); }

void UIView::LayOutInternal() {
    LayOutObj(object());
    for (LayOutBase* layout : object().GetAllInSubtree<LayOutBase>()) {
        // A layout may destroy what comes after it in the list.
        if (layout->alive()) layout->LayOut();
    }
}

void UIView::LayOutObj(Object& obj) {
    for (LayOutBase* layout : obj.GetAll<LayOutBase>()) {
        if (layout->alive()) layout->LayOut();
    }
}

Rect UIView::frame() const { return transform().rect(); }

// Null gives an empty rectangle, which is thus the answer of frameParent for a view without a
// parent and of frameMainWorld without a scene root.
Rect UIView::GetFrame(const Object* obj) { return obj ? obj->transform().rect() : Rect{}; }

Rect UIView::frameParent() const { return GetFrame(object().parent()); }

Rect UIView::frameMainWorld() const { return GetFrame(app_links::MainWorld()); }

Camera* UIView::mainCam() const {
    Camera* camera = app_links::MainCamera();
    if (!camera) LOG_DEBUG("UIView::AppSceneBase.main==null");
    return camera;
}

std::string UIView::GetTextOfKey(const std::string& key) const {
    if (app_links::IsBlank(key)) return "";
    return app_links::TextOfKey(key);
}

Color UIView::GetColorOfKey(const std::string& key) const {
    if (app_links::IsBlank(key)) return Color::Black();
    return app_links::ColorOfKey(key);
}

Color UIView::GetKeyColor(Color def) const {
    // The test is repeated here because GetColorOfKey would answer a blank key with black instead
    // of `def`.
    if (app_links::IsBlank(keyColor)) return def;
    return GetColorOfKey(keyColor);
}

std::string UIView::GetKeyImage() const {
    if (app_links::IsBlank(keyImage)) return "";
    return app_links::ImageOfKey(keyImage);
}

void UIView::OnUIDidFinish(float delay) {
    // The controller is looked up when the delay ends, so a view moved in the meantime reports to
    // its new one. A delay of 0 or -1 becomes 0.1 s, while 0.05 stays 0.05.
    CallAfter(delay > 0 ? delay : 0.1f, [this] { DoUIFinish(); });
}

void UIView::DoUIFinish() const {
    UIViewController* con = controller();
    if (con && con->callbackUIFinish) con->callbackUIFinish();
}

}  // namespace zilun
