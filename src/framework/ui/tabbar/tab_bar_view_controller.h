#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/template/template.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIImage;
class UIText;
class UITabBar;
class UITabBarItem;

/// One tab: its screen, its label and its background picture.
struct TabBarItemInfo {
    UIViewController* controller = nullptr;
    std::string title;
    std::string pic;  ///< Blank for none.
};

using OnUITabBarItemClickDelegate = std::function<void(UITabBarItem& item)>;
using OnUITabBarClickDelegate = std::function<void(UITabBar& bar, UITabBarItem& item)>;

class UITabBarItem : public UIView {
public:
    void UpdateItem(const TabBarItemInfo& info);
    void OnClickBtnItem();

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    int index = 0;
    OnUITabBarItemClickDelegate callbackClick;
};

/// The bar of tab items. Its template's layouts place the items.
class UITabBar : public UIView {
public:
    void AddItem(const TabBarItemInfo& info, int idx);
    UITabBarItem& CreateTabItem();
    void OnUITabBarItemClick(UITabBarItem& ui);
    float GetBarHeight() const { return transform().height(); }

    Handle<UIImage> imageBg;
    Handle<UITabBarItem> uiTabBarItem;
    Prefab<UITabBarItem> uiTabBarItemPrefab;
    OnUITabBarClickDelegate callbackClick;

protected:
    void OnCreate() override;
};

/// A bar of tabs and a content area that shows the selected tab's screen. Only that screen has
/// objects: switching destroys the previous tab's root object.
class TabBarViewController : public UIViewController {
public:
    void ViewDidLoad() override;
    void LayOutView() override;

    void CreateTabBar();
    void CreateContent();
    /// The bar must exist, so tabs are added once this controller is shown.
    void AddItem(const TabBarItemInfo& info);
    const TabBarItemInfo* GetItem(int idx) const;
    void SelectItem(int idx);
    void DestroyController();
    void OnUITabBarClick(UITabBar& bar, UITabBarItem& item);
    void ShowImageBg(bool isShow) const;
    float GetBarHeight() const;

    Handle<Object> objContent;
    Prefab<UITabBar> uiTabBarPrefab;
    Handle<UITabBar> uiTabBar;
    std::vector<TabBarItemInfo> listItem;
    int selectIndex = -1;
    UIViewController* rootController = nullptr;
};

}  // namespace zilun
