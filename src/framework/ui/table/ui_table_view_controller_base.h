#pragma once

#include "engine/canvas/table_view.h"
#include "engine/template/template.h"
#include "framework/ui/table/ui_cell_base.h"

namespace zilun {

/// Works out how many items fit a row of a list, so that no item grows past the wanted size.
struct TableGrid {
    int oneCellNum = 0;  ///< Items per row.
    int heightCell = 0;  ///< The side of each square item, and so the row height.
    int numRows = 0;
};

/// A width of 0 gives an empty grid.
TableGrid FitTableGrid(float width, int wantedSize, int total);

/// The width of each of `n` items in a row `rowWidth` wide, with the gap between them.
float TableItemWidth(float rowWidth, int n);

/// The data source of every list: rows of n items over one list of records, with every item's tap
/// reaching OnCellItemDidClick.
class UITableViewControllerBase : public UIView, public TableViewDataSource {
public:
    static constexpr int kWantedItemSize = 512;
    static constexpr float kItemGap = 10;

    void LoadPrefab();
    /// Sizes the grid to the view's width; a view not laid out yet is left alone.
    void UpdateTable(bool isReload);

    int GetRowCount(TableView& table) override;
    float GetRowHeight(TableView& table, int row) override;
    TableViewCell& GetRowCell(TableView& table, int row) override;
    virtual void OnCellItemDidClick(UICellItemBase& item);
    void TableViewCellOnClik();

    Prefab<UICellItemBase> cellItemPrefab;
    Prefab<UICellBase> cellPrefab;
    Handle<TableView> tableView;
    int numRows = 0;
    int oneCellNum = 0;
    int heightCell = kWantedItemSize;
    int totalItem = 0;
    int numInstancesCreated = 0;
    ItemList listItem;

protected:
    void OnCreate() override;
};

}  // namespace zilun
