/*
 * Fills a bar with tab items and shows the screen of the selected one. A tap goes from the item's
 * OnClickBtnItem through the bar's callback to OnUITabBarClick, which passes the item's index to
 * SelectItem. That index is the tab's position in listItem, so the order in which tabs are added
 * decides it. SelectItem builds the tab's screen inside objContent, which exists once ViadDidLoad
 * has run.
 */
#include "framework/ui/tabbar/tab_bar_view_controller.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UITabBarItem, UIView) {
    schema.Field("imageBg", &UITabBarItem::imageBg);
    schema.Field("textTitle", &UITabBarItem::textTitle);
    schema.Handler("OnClickBtnItem", &UITabBarItem::OnClickBtnItem);
}

ZILUN_COMPONENT(UITabBar, UIView) { schema.Field("imageBg", &UITabBar::imageBg); }

void UITabBarItem::UpdateItem(const TabBarItemInfo& info) {
    if (textTitle) textTitle->SetText(info.title);
    // A blank pic leaves the picture that the template came with.
    if (imageBg && !app_links::IsBlank(info.pic)) imageBg->UpdateImage(info.pic, imageBg->keyImage);
    LayOut();
}

void UITabBarItem::OnClickBtnItem() {
    LOG_DEBUG("UITabBarItem OnClickBtnItem ");
    if (!callbackClick) return;
    LOG_DEBUG("UITabBarItem OnClickBtnItem 2");
    callbackClick(*this);
}

void UITabBar::OnCreate() {
    Template::Ptr item = app_links::LoadPrefab("App/Prefab/TabBar/UITabBarItem");
    // The shared template is used only when the app has none of its own.
    if (!item) item = app_links::LoadPrefab("Common/Prefab/TabBar/UITabBarItem");
    uiTabBarItemPrefab = item;
}

void UITabBar::AddItem(const TabBarItemInfo& info, int idx) {
    UITabBarItem& item = CreateTabItem();
    item.index = idx;
    item.UpdateItem(info);
    // The bar's layouts place the items, the new one included.
    LayOut();
}

UITabBarItem& UITabBar::CreateTabItem() {
    UITabBarItem& item = uiTabBarItemPrefab.Instantiate(&object());
    item.callbackClick =
        WhileAlive([this](UITabBarItem& clicked) { OnUITabBarItemClick(clicked); });
    UIViewController::ClonePrefabRectTransform(uiTabBarItemPrefab.source(), item.object());
    uiTabBarItem = &item;
    return item;
}

void UITabBar::OnUITabBarItemClick(UITabBarItem& ui) {
    if (callbackClick) callbackClick(*this, ui);
}

void TabBarViewController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    CreateTabBar();
}

void TabBarViewController::CreateContent() { objContent = &CreateContentArea(); }

void TabBarViewController::CreateTabBar() {
    CreateContent();
    uiTabBarPrefab = app_links::LoadPrefab("Common/Prefab/TabBar/UITabBar");
    // Made after "Content", the bar draws above the tab's screen.
    UITabBar& bar = uiTabBarPrefab.Instantiate(objController.get());
    bar.callbackClick = [this](UITabBar& from, UITabBarItem& item) { OnUITabBarClick(from, item); };
    ClonePrefabRectTransform(uiTabBarPrefab.source(), bar.object());
    uiTabBar = &bar;
}

void TabBarViewController::AddItem(const TabBarItemInfo& info) {
    // Tested before the push, so a failed call leaves listItem as it was.
    if (!uiTabBar) throw Error("tabs are added once the tab bar controller is shown");
    listItem.push_back(info);
    // The index is the size after the push less one: the third tab gets 2.
    uiTabBar->AddItem(info, static_cast<int>(listItem.size()) - 1);
}

const TabBarItemInfo* TabBarViewController::GetItem(int idx) const {
    // The initial selectIndex of -1 lands here and gives null. The size is cast to int because an
    // unsigned comparison would turn -1 into a huge number.
    if (idx < 0 || idx >= static_cast<int>(listItem.size())) return nullptr;
    // Points into the vector, so a later AddItem may invalidate it.
    return &listItem[static_cast<size_t>(idx)];
}

void TabBarViewController::SelectItem(int idx) {
    if (idx == selectIndex) {
        LOG_DEBUG("tabbar click the same item selectIndex={}", idx);
        return;
    }
    const TabBarItemInfo* info = GetItem(idx);
    if (!info || !info->controller) {
        LOG_DEBUG("SelectItem null,idx={}", idx);
        return;
    }
    // Must come before selectIndex changes, because DestroyController finds the old tab through
    // it. On the first selection it finds no tab and only logs.
    DestroyController();
    selectIndex = idx;
    // Builds the tab's root object if it has none, which runs that screen's ViewDidLoad.
    info->controller->SetViewParent(*objContent);
    rootController = info->controller;
}

void TabBarViewController::DestroyController() {
    if (!objController) return;
    const TabBarItemInfo* info = GetItem(selectIndex);
    if (!info || !info->controller) {
        LOG_DEBUG("DestroyController null,selectIndex={}", selectIndex);
        return;
    }
    info->controller->DestroyObjController();
}

void TabBarViewController::OnUITabBarClick(UITabBar& /*bar*/, UITabBarItem& item) {
    SelectItem(item.index);
}

void TabBarViewController::LayOutView() {
    UIViewController::LayOutView();
    // The page comes after the bar controller's own root, since its size follows from the objects
    // above it.
    if (rootController) rootController->LayOutView();
}

void TabBarViewController::ShowImageBg(bool isShow) const {
    if (uiTabBar) SetActive(uiTabBar->imageBg.get(), isShow);
}

float TabBarViewController::GetBarHeight() const { return uiTabBar ? uiTabBar->GetBarHeight() : 0; }

}  // namespace zilun
