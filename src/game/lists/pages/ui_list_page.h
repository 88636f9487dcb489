#pragma once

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

}  // namespace zilun
