#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/canvas/scroll_view.h"

namespace zilun {

class TableView;

class TableViewCell : public Component {
public:
    /// Cells with the same identifier can stand in for one another.
    std::string reuseIdentifier;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int GetRowCount(TableView& table) = 0;
    virtual float GetRowHeight(TableView& table, int row) = 0;
    /// A cell from GetReusableCell, or else a new one, filled in for `row`.
    virtual TableViewCell& GetRowCell(TableView& table, int row) = 0;
};

/// A scrolling list that holds cells only for the rows in view.
class TableView : public Scroller {
public:
    /// Asks the data source for everything again, keeping the scroll position where it can.
    void ReloadData();

    /// Destroys every cell, in view or waiting, for when their make-up has to change.
    void DiscardCells();

    /// A cell that has scrolled out of view, or null.
    TableViewCell* GetReusableCell(const std::string& reuseIdentifier);

    /// Brings `row` to the middle of the window, or as near as the list allows.
    void ScrollToRow(int row);

    int rowCount() const { return static_cast<int>(rowTops_.size()) - 1; }
    TableViewCell* CellOfRow(int row) const;  ///< Null unless the row is in view.

    Offset offset() const override { return {0, offset_}; }
    Offset maxOffset() const override;

    Handle<TableViewDataSource> dataSource;
    /// Called once the table has sized a cell for its row, so that the cell can be laid out.
    std::function<void(TableViewCell&)> onCellPlaced;

protected:
    void Place(Offset offset) override;
    void OnFrame() override;

private:
    void Refresh();
    void Recycle(TableViewCell* cell);
    int RowAt(double y) const;

    double offset_ = 0;
    Vec2 refreshedSize_;
    std::vector<double> rowTops_{
        0};  ///< One more than there are rows; the last is the total height.
    std::map<int, Handle<TableViewCell>> shown_;
    std::vector<Handle<TableViewCell>> spare_;
};

}  // namespace zilun
