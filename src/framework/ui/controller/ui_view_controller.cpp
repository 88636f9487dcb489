/*
 * Builds and tears down the root object that stands for a screen on the canvas.
 * CreateObjController makes the root, attaches the script controller and the back key to it,
 * passes on the canvas size and runs ViewDidLoad. DestroyObjController takes all this down again.
 * Both meet in objController: while it is null the screen has no objects, and methods such as
 * AddView and LayOutView then do nothing.
 */
#include "framework/ui/controller/ui_view_controller.h"

#include "engine/base/log.h"
#include "framework/app/scene/script_controller.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/view/back_key.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

UIViewController::UIViewController() { LOG_DEBUG("new UIViewController"); }

UIViewController::~UIViewController() = default;

void UIViewController::ViewDidLoad() {
    LOG_DEBUG("UIViewController:ViewDidLoad");
    isActive = true;
    UpdateLanguage();
}

void UIViewController::ViewDidUnLoad() { isActive = false; }

void UIViewController::LayOutView() {
    if (objController && objController->parent()) objController->transform().Stretch();
}

void UIViewController::UpdateLanguage() const {
    if (!objController) return;
    // A view may rebuild its part of the screen while it re-reads, so every view is looked at
    // through a handle.
    std::vector<Handle<UIView>> views;
    // The list is complete before the first view is called, so views made during the loop are not
    // called here.
    for (UIView* each : objController->GetAllInSubtree<UIView>()) views.emplace_back(each);
    for (const Handle<UIView>& each : views) {
        if (each && each->alive()) each->UpdateLanguage();
    }
}

void UIViewController::CreateObjController() {
    Object& root = Object::Create(ClassName(typeid(*this)));
    root.transform().Stretch();
    objController = &root;
    scriptController = app_links::AttachScriptController(root, *this);
    BackKey::main().Listen(root);
    try {
        // Comes before ViewDidLoad so that sizeCanvas is already set when a screen builds its
        // view.
        UpdateCanvasSize(app_links::CanvasSize());
        ViewDidLoad();
    } catch (...) {
        // A view half built is no screen: nothing of it stays to stand empty or take the back key.
        DestroyObjController();
        throw;
    }
}

Object& UIViewController::CreateContentArea() const {
    Object& content = Object::Create("Content", objController.get());
    content.transform().Stretch();
    return content;
}

void UIViewController::SetViewParent(Object& obj) {
    if (!objController) CreateObjController();
    Object& root = *objController;
    // The move keeps the world placement, so scale, position and offsets are reset after it to
    // fill the new parent.
    root.SetParent(&obj, Keep::World);
    root.transform().scale = Vec2(1);
    root.transform().SetLocalPosition({0, 0, 0});
    root.transform().SetOffsets(Vec2(0), Vec2(0));
}

void UIViewController::DestroyObjController() {
    LOG_DEBUG("UIViewController.DestroyObjController");
    // Runs first, while the root object still exists, so that overrides can reach their views. It
    // also runs when there is no root, so an override must cope with a null objController.
    ViewDidUnLoad();
    if (Object* root = objController.get()) {
        BackKey::main().Ignore(*root);
        root->Destroy();
    }
    objController = nullptr;
}

void UIViewController::UpdateCanvasSize(Vec2 size) {
    sizeCanvas = size;
    LayOutView();
}

void UIViewController::AddView(UIView& added) const {
    if (objController) added.object().SetParent(objController.get(), Keep::World);
}

void UIViewController::UpdateName(std::string str) {
    name = std::move(str);
    if (objController) objController->name = name;
}

void UIViewController::ClonePrefabRectTransform(const Template::Ptr& objPrefab, Object& obj) {
    if (!objPrefab) return;
    const Placement& prefab = objPrefab->placement();
    obj.transform().SetOffsets(prefab.offsetMin(), prefab.offsetMax());
}

Camera* UIViewController::mainCam() const { return app_links::MainCamera(); }

bool UIViewController::IsBackKeyForMe() const {
    return objController && BackKey::main().IsPressedFor(*objController);
}

}  // namespace zilun
