#include "framework/ui/controller/navi_view_controller.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UINaviBar, UIView) {
    schema.Field("imageBg", &UINaviBar::imageBg);
    schema.Field("textTitle", &UINaviBar::textTitle);
    schema.Field("btnBack", &UINaviBar::btnBack);
    schema.Handler("OnClickBtnBack", &UINaviBar::OnClickBtnBack);
}

void UINaviBar::ShowTitle(bool isShow) const { SetActive(textTitle.get(), isShow); }

void UINaviBar::UpdateTitle(const std::string& title) {
    if (!textTitle) return;
    textTitle->SetText(title);
    textTitle->SetColor(GetColorOfKey("NaviBarTitle"));
}

void UINaviBar::HideBtnBack(bool isHide) const { SetActive(btnBack.get(), !isHide); }

void UINaviBar::OnClickBtnBack() {
    if (callbackBackClick) callbackBackClick(*this);
}

void NaviViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    LOG_DEBUG("NaviViewController:ViewDidLoad");
    CreateContent();
    CreateBar();
    UpdateController();
}

void NaviViewController::CreateContent() { objContent = &CreateContentArea(); }

void NaviViewController::CreateBar() {
    Template::Ptr bar = app_links::LoadPrefab("App/Prefab/NaviBar/UINaviBar");
    if (!bar) bar = app_links::LoadPrefab("Common/Prefab/NaviBar/UINaviBar");
    uiNaviBarPrefab = bar;
    if (!uiNaviBarPrefab) return;
    // Made after "Content", the bar draws above the pages.
    UINaviBar& instance = uiNaviBarPrefab.Instantiate(objController.get());
    instance.callbackBackClick = [this](UINaviBar& clicked) { OnUINaviBarClickBack(clicked); };
    ClonePrefabRectTransform(uiNaviBarPrefab.source(), instance.object());
    uiNaviBar = &instance;
}

void NaviViewController::UpdateController() {
    if (listController_.empty()) return;
    DestroyController();
    UIViewController* top = listController_.back();
    // Each page starts under a shown bar; one that draws a top band of its own hides it as it
    // loads, so the bar never carries over from the page that was shown before.
    HideNavibar(false);
    if (objContent) {
        ShowOrDrop(*top);
        rootController = top;
    }
    if (uiNaviBar) {
        uiNaviBar->HideBtnBack(listController_.size() < 2);
        uiNaviBar->UpdateTitle(top->title);
    }
}

void NaviViewController::ShowOrDrop(UIViewController& top) {
    try {
        top.SetViewParent(*objContent);
    } catch (...) {
        // A page whose view cannot be built would stand empty on the stack, with nothing on it
        // that takes a tap or the back key. It leaves instead, the page under it comes back, and
        // the error goes on to end the handler that asked for the page.
        listController_.pop_back();
        UpdateController();
        throw;
    }
}

void NaviViewController::DestroyController() {
    if (!rootController) return;
    rootController->DestroyObjController();
    rootController = nullptr;
}

void NaviViewController::Push(UIViewController* controller) {
    if (!controller) return;
    listController_.push_back(controller);
    controller->type = Type::NAVIBAR;
    controller->naviController = this;
    UpdateController();
}

void NaviViewController::Pop() {
    if (listController_.empty()) return;
    DestroyController();
    listController_.pop_back();
    UpdateController();
}

void NaviViewController::HideNavibar(bool isHide) const { SetActive(uiNaviBar.get(), !isHide); }

void NaviViewController::ShowTitle(bool isShow) const {
    if (uiNaviBar) uiNaviBar->ShowTitle(isShow);
}

void NaviViewController::UpdateTitle(const std::string& title) const {
    if (uiNaviBar) uiNaviBar->UpdateTitle(title);
}

void NaviViewController::OnUINaviBarClickBack(UINaviBar& /*bar*/) { Pop(); }

void NaviViewController::LayOutView() {
    UIViewController::LayOutView();
    if (objContent) objContent->transform().Stretch();
    if (rootController) rootController->LayOutView();
}

}  // namespace zilun
