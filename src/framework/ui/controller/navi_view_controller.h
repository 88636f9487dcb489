#pragma once

#include <functional>
#include <vector>

#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIButton;
class UIImage;
class UINaviBar;
class UIText;

using OnUINaviBarClickBackDelegate = std::function<void(UINaviBar& bar)>;

/// The bar above the pages of a navigation controller: a title and a back button.
class UINaviBar : public UIView {
public:
    void ShowTitle(bool isShow) const;
    void UpdateTitle(const std::string& title);
    void HideBtnBack(bool isHide) const;
    void OnClickBtnBack();

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    Handle<UIButton> btnBack;
    OnUINaviBarClickBackDelegate callbackBackClick;
};

/// A stack of pages of which only the top one is shown; the pages below keep their controllers
/// but not their objects. The bar is shown again each time a page loads: a page that draws a top
/// band of its own hides it from its ViewDidLoad.
class NaviViewController : public UIViewController {
public:
    void ViewDidLoad() override;
    void LayOutView() override;

    /// An empty argument is ignored.
    void Push(UIViewController* controller);
    /// Popping the only page leaves the content empty and the bar as it was.
    void Pop();
    void UpdateController();
    void DestroyController();
    void HideNavibar(bool isHide) const;
    void ShowTitle(bool isShow) const;
    void UpdateTitle(const std::string& title) const;
    void OnUINaviBarClickBack(UINaviBar& bar);
    void CreateContent();
    void CreateBar();

    const std::vector<UIViewController*>& listController() const { return listController_; }

    Handle<Object> objContent;
    Prefab<UINaviBar> uiNaviBarPrefab;
    Handle<UINaviBar> uiNaviBar;
    /// The page shown now, or null.
    UIViewController* rootController = nullptr;

private:
    /// Shows the top page in the content area; when its view cannot be built, the page is taken
    /// off the stack, the one under it is shown, and the error is thrown on.
    void ShowOrDrop(UIViewController& top);

    std::vector<UIViewController*> listController_;
};

}  // namespace zilun
