/*
 * Decides which rows need a cell at the present scroll position, using a running sum of row
 * heights. ReloadData reads the row count and heights from the data source and builds that sum;
 * nothing else reads them, so it has to run after they change. ReloadData, Place and a resize
 * noticed in OnFrame all lead to Refresh, which hides cells that have left the window, asks the
 * source for cells for rows that came in, and positions them. Hidden cells wait in the spare list
 * until the source takes them back through GetReusableCell.
 */
#include "engine/canvas/table_view.h"

#include <algorithm>

#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(TableViewCell, Component) {
    schema.Field("reuseIdentifier", &TableViewCell::reuseIdentifier);
}

ZILUN_COMPONENT(TableView, Scroller) {}

namespace {
/// Rows this far outside the window, as a share of its height, keep their cells, so that a small
/// movement back and forth builds nothing.
constexpr double kMarginShare = 0.25;
}  // namespace

void TableView::ReloadData() {
    TableViewDataSource* source = dataSource.get();
    const int count = source ? std::max(0, source->GetRowCount(*this)) : 0;
    // Row r spans rowTops_[r] to rowTops_[r + 1]: heights 50, 30 and 20 give 0, 50, 80, 100. The
    // leading 0 stays even without rows, so back() has a value to read and rowCount() is 0.
    rowTops_.assign(1, 0.0);
    rowTops_.reserve(static_cast<std::size_t>(count) + 1);
    for (int row = 0; row < count; ++row) {
        // A negative height counts as 0, so the tops never decrease, which the binary search in
        // RowAt needs.
        const double height = std::max(0.0f, source->GetRowHeight(*this, row));
        rowTops_.push_back(rowTops_.back() + height);
    }
    // Every cell is filled again, since any row may have changed.
    for (auto& [row, cell] : shown_) Recycle(cell.get());
    shown_.clear();
    offset_ = std::clamp(offset_, 0.0, maxOffset().y);
    Refresh();
}

// Leaves the offset and row tops alone and asks for no new cells; those come with the next
// Refresh.
void TableView::DiscardCells() {
    for (auto& [row, cell] : shown_) {
        if (TableViewCell* gone = cell.get()) gone->object().Destroy();
    }
    for (const Handle<TableViewCell>& cell : spare_) {
        if (TableViewCell* gone = cell.get()) gone->object().Destroy();
    }
    shown_.clear();
    spare_.clear();
}

TableViewCell* TableView::GetReusableCell(const std::string& reuseIdentifier) {
    // Handles that have gone null must be dropped first, because the search below dereferences
    // each one.
    std::erase_if(spare_, [](const Handle<TableViewCell>& cell) { return !cell; });
    const auto found = std::find_if(spare_.begin(), spare_.end(), [&](const auto& cell) {
        return cell->reuseIdentifier == reuseIdentifier;
    });
    if (found == spare_.end()) return nullptr;
    TableViewCell* cell = found->get();
    spare_.erase(found);
    return cell;
}

void TableView::ScrollToRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    // A row from 1000 to 1100 in a window 400 high has its middle at 1050, so the target offset is
    // 850.
    const double middle = (rowTops_[row] + rowTops_[row + 1]) / 2;
    ScrollTo({0, middle - transform().height() / 2.0});
}

TableViewCell* TableView::CellOfRow(int row) const {
    const auto found = shown_.find(row);
    return found == shown_.end() ? nullptr : found->second.get();
}

Scroller::Offset TableView::maxOffset() const {
    // A list shorter than the window gives 0, not a negative number, which keeps the bounds of
    // std::clamp in order.
    return {0, std::max(0.0, rowTops_.back() - transform().height())};
}

void TableView::Place(Offset target) {
    offset_ = target.y;
    Refresh();
}

void TableView::OnFrame() {
    if (transform().size() != refreshedSize_) {
        // A taller window may show past the end of the list at the old position.
        offset_ = std::clamp(offset_, 0.0, maxOffset().y);
        Refresh();
    }
    Scroller::OnFrame();
}

// With tops 0, 50, 80, 100, a y of 50 finds 80 at index 2 and so returns row 1. Positions above or
// below the list give the first or last row. An empty list also gives 0, so callers check
// rowCount() first.
int TableView::RowAt(double y) const {
    const auto after = std::upper_bound(rowTops_.begin(), rowTops_.end(), y);
    const int row = static_cast<int>(after - rowTops_.begin()) - 1;
    return std::clamp(row, 0, std::max(0, rowCount() - 1));
}

void TableView::Recycle(TableViewCell* cell) {
    if (!cell) return;
    cell->object().SetActive(false);
    spare_.emplace_back(cell);
}

void TableView::Refresh() {
    refreshedSize_ = transform().size();
    const double height = refreshedSize_.y;
    const double margin = height * kMarginShare;
    // This empty range stands for no rows or a window without height: every cell is then recycled
    // and none placed.
    int first = 0;
    int last = -1;
    if (rowCount() > 0 && height > 0) {
        first = RowAt(offset_ - margin);
        last = RowAt(offset_ + height + margin);
    }

    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->first < first || it->first > last || !it->second) {
            Recycle(it->second.get());
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }

    TableViewDataSource* source = dataSource.get();
    for (int row = first; row <= last; ++row) {
        auto shown = shown_.find(row);
        const bool isNew = shown == shown_.end();
        if (isNew) {
            if (!source) break;
            TableViewCell& cell = source->GetRowCell(*this, row);
            if (cell.object().parent() != &object()) cell.object().SetParent(&object());
            cell.object().SetActive(true);
            shown = shown_.emplace(row, &cell).first;
        }
        TableViewCell& cell = *shown->second;
        // Rows hang from the top edge across the whole width, placed in doubles, so that rows far
        // down a long list still land on whole units.
        Transform& placement = cell.transform();
        // Subtracting before narrowing to float keeps the number small: a top of 1,000,000 at
        // offset 999,900 becomes 100, placed at -100 because y grows upward.
        const double top = rowTops_[row] - offset_;
        placement.anchorMin = {0, 1};
        placement.anchorMax = {1, 1};
        placement.pivot = {0.5f, 1};
        placement.sizeDelta = {0, static_cast<float>(rowTops_[row + 1] - rowTops_[row])};
        placement.anchoredPosition = {0, static_cast<float>(-top)};
        if (isNew && onCellPlaced) onCellPlaced(cell);
    }
}

}  // namespace zilun
