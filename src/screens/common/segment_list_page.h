#pragma once

#include "framework/ui/table/ui_table_view_controller_base.h"
#include "framework/ui/widgets/ui_segment.h"

namespace zilun {

class UIText;

/// A list page of the navigation: a tab bar over a table of records, two a row in landscape and
/// one in portrait. Back, by its button or the key, returns to the page below.
class UISegmentListPage : public UITableViewControllerBase, public ISegmentDelegate {
public:
    static constexpr int kHeightCell = 256;
    /// The font size of the tabs.
    static constexpr int kTabFontSize = 64;
    /// The gap of the tab row's layout.
    static constexpr float kTabGap = 8;

    void OnBtnClickBack();
    /// Counts the rows of `listItem` and reloads the table.
    void ReloadList();
    /// Gives every tab the width of the widest title with its margins and a little room. The tab
    /// row spaces its items as cells of one width, so tabs of their own widths would overlap or cut
    /// titles.
    void FitTabsToTitles() const;
    /// Every row that the table shows is updated again once its items are prepared.
    TableViewCell& GetRowCell(TableView& table, int row) override;

    Handle<UISegment> uiSegment;
    Handle<UIText> textTitle;
    /// The selected tab.
    int indexSegment = 0;

protected:
    /// Sizes the grid, reads the current place's levels, which the cells show or look their
    /// records up in, and becomes the data source of the table and the listener of the tabs.
    void OnCreate() override;
    void OnFrame() override;
    /// Gives an item of a row what the page's records need, before the row is updated.
    virtual void PrepareItem(UICellItemBase& /*item*/) {}
};

}  // namespace zilun
