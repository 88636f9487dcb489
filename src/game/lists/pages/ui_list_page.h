#pragma once

#include <string>

#include "engine/template/template.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"

namespace zilun {

class UIButton;
class UIImage;
class UIText;

/// A page of the road into a level: a back button, a title and a grid of square items fitted to
/// the canvas width. The back key does what the back button does.
class UIListPage : public UITableViewControllerBase {
public:
    virtual void OnClickBtnBack() {}

    /// Fits the grid to the canvas width for items of about `baseSize`. When the items per row
    /// change, the rows made so far are dropped, so that every row holds as many as the grid.
    void FitGrid(int baseSize, int total);

    Handle<UIButton> btnBack;
    Handle<UIText> textTitle;
    Handle<UIImage> imageBar;

protected:
    void OnFrame() override;
    /// Pops this page off its navigation controller, when it has one.
    void PopPage();
};

/// What the place and level pages share: the view is made afresh from its template at each
/// showing, from the app type's own template where there is one, and draws its own top band in
/// place of the navigation bar.
class UIListPageController : public UIViewController {
public:
    void ViewDidLoad() override;
    /// Makes the page's view.
    virtual void CreateUI() = 0;

protected:
    /// `prefix` followed by the app type, which also becomes the page's name.
    std::string PrefabName(const char* prefix);
    /// The template `dir` + PrefabName(prefix), or `common` when the app type has none.
    Template::Ptr LoadPageTemplate(const char* dir, const char* prefix, const char* common);
};

}  // namespace zilun
