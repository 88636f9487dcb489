/*
 * Shows a list of records as a grid in a TableView, several items to a row. UpdateTable works out
 * the columns, the row height and the row count from the view's width, then reloads the table. The
 * table asks for its rows through GetRowCount, GetRowHeight and GetRowCell, which use those stored
 * numbers. GetRowCell reuses a row or builds one, and UICellBase::UpdateItem numbers its items and
 * fills or blanks them. After listItem changes, UpdateTable must run again, because the counts are
 * taken there.
 */
#include "framework/ui/table/ui_table_view_controller_base.h"

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(UICellItemBase, UIView) {
    schema.Field("objContent", &UICellItemBase::objContent);
    schema.Field("tagValue", &UICellItemBase::tagValue);
    schema.Handler("OnItemClick", &UICellItemBase::OnItemClick);
}

ZILUN_COMPONENT(UICellBase, TableViewCell) {}

ZILUN_COMPONENT(UITableViewControllerBase, UIView) {
    schema.Field("cellItemPrefab", &UITableViewControllerBase::cellItemPrefab);
    schema.Field("cellPrefab", &UITableViewControllerBase::cellPrefab);
    schema.Field("tableView", &UITableViewControllerBase::tableView);
}

void UICellItemBase::UpdateItem(const ItemList& /*list*/) {
    LOG_DEBUG("UICellItemBase UpdateItem");
}

void UICellItemBase::OnItemClick() {
    if (callbackClick) callbackClick(*this);
}

void UICellItemBase::ShowContent(bool isShow) {
    SetActive(objContent.get(), isShow);
    // An empty place at the end of the last row is blank, and a tap on it does nothing.
    if (auto* button = object().Get<Button>()) button->interactable = isShow;
}

void UICellBase::UpdateItem(const ItemList& list) {
    LOG_DEBUG("UICellBase UpdateItem count={}", listItem_.size());
    for (size_t k = 0; k < listItem_.size(); ++k) {
        UICellItemBase* item = listItem_[k].get();
        // A destroyed item is skipped, but its place still counts, so the items after it keep
        // their index.
        if (!item) continue;
        // In row 2 with 4 items per row, the places get 8 to 11. With 10 items in all, 8 and 9 are
        // filled and the other two are blanked.
        item->index = static_cast<int>(k) + rowIndex * oneCellNum;
        if (item->index < totalItem) {
            item->ShowContent(true);
            item->UpdateItem(list);
        } else {
            item->ShowContent(false);
        }
    }
}

void UICellBase::ClearAllItem() {
    for (const Handle<UICellItemBase>& item : listItem_) {
        if (item) item->object().Destroy();
    }
    listItem_.clear();
}

UICellItemBase* UICellBase::GetItem(int idx) const {
    if (idx < 0 || idx >= itemCount()) return nullptr;
    return listItem_[static_cast<size_t>(idx)].get();
}

// Width 1000, wanted size 300 and 10 items give 4 columns, since 1000 / 300 is 3 with a remainder.
// Cells are then 250 high, and there are 3 rows, the last with two items.
TableGrid FitTableGrid(float width, int wantedSize, int total) {
    const int whole = static_cast<int>(width);
    // Guards the divisions below. A width under 1 is cut to 0 and also gives the default grid.
    if (whole <= 0 || wantedSize <= 0) return {};
    TableGrid grid;
    // Round up, so that items are never wider than wanted.
    grid.oneCellNum = whole / wantedSize + (whole % wantedSize != 0 ? 1 : 0);
    // A cell is as high as a column is wide before gaps, with the fraction cut off: 1000 over 3
    // columns gives 333.
    grid.heightCell = static_cast<int>(width / static_cast<float>(grid.oneCellNum));
    grid.numRows = total / grid.oneCellNum + (total % grid.oneCellNum != 0 ? 1 : 0);
    return grid;
}

// Takes the gaps between items off the row before sharing it out: 4 items have 3 gaps, and a
// single item gets the full width.
float TableItemWidth(float rowWidth, int n) {
    if (n <= 0) return 0;
    return (rowWidth - UITableViewControllerBase::kItemGap * static_cast<float>(n - 1)) /
           static_cast<float>(n);
}

void UITableViewControllerBase::OnCreate() {
    LoadPrefab();
    // A starting value until UpdateTable works out the real height.
    heightCell = kWantedItemSize;
}

void UITableViewControllerBase::LoadPrefab() {
    cellPrefab = app_links::LoadPrefab("Common/Prefab/TableView/UICellBase");
}

void UITableViewControllerBase::UpdateTable(bool isReload) {
    const float w = transform().width();
    // A view with no width yet keeps its earlier numbers and is not reloaded, so the call has to
    // be repeated once it has been sized.
    if (static_cast<int>(w) <= 0) return;
    totalItem = static_cast<int>(listItem.size());
    const TableGrid grid = FitTableGrid(w, kWantedItemSize, totalItem);
    oneCellNum = grid.oneCellNum;
    heightCell = grid.heightCell;
    numRows = grid.numRows;
    LOG_DEBUG("uiplace total:{} oneCellNum={} heightCell={} width={}", totalItem, oneCellNum,
              heightCell, w);
    if (!tableView) return;
    tableView->dataSource = this;
    // The row template's layouts place the items once the table has sized the row.
    tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
    // Comes last, because the table's questions are answered from the data source and numbers set
    // above.
    if (isReload) tableView->ReloadData();
}

int UITableViewControllerBase::GetRowCount(TableView& /*table*/) { return numRows; }

float UITableViewControllerBase::GetRowHeight(TableView& /*table*/, int /*row*/) {
    return static_cast<float>(heightCell);
}

TableViewCell& UITableViewControllerBase::GetRowCell(TableView& table, int row) {
    // The same key is stored in reuseIdentifier below, so that a row built here can be found
    // again.
    const std::string reuse = cellPrefab ? cellPrefab.source()->path() : "UICellBase";
    auto* cell = dynamic_cast<UICellBase*>(table.GetReusableCell(reuse));
    // Also true when the table hands back a cell that is not a UICellBase; a new row is built then
    // too.
    if (!cell) {
        cell = &cellPrefab.Instantiate(&table.object());
        cell->reuseIdentifier = reuse;
        ++numInstancesCreated;
        cell->object().name = "UICellBase" + std::to_string(numInstancesCreated);
        const float itemWidth = TableItemWidth(table.transform().width(), oneCellNum);
        for (int i = 0; i < oneCellNum; ++i) {
            UICellItemBase& item = cellItemPrefab.Instantiate(&cell->object());
            item.width = itemWidth;
            item.height = static_cast<float>(heightCell);
            item.transform().SetSize({item.width, item.height});
            item.index = i + row * oneCellNum;
            item.totalItem = totalItem;
            item.callbackClick =
                WhileAlive([this](UICellItemBase& clicked) { OnCellItemDidClick(clicked); });
            cell->AddItem(item);
        }
    }
    // Done for reused rows as well, which still carry the values of the row they showed before.
    // The three fields must be set before UpdateItem, which works out each index from them.
    cell->totalItem = totalItem;
    cell->rowIndex = row;
    cell->oneCellNum = oneCellNum;
    cell->UpdateItem(listItem);
    return *cell;
}

void UITableViewControllerBase::OnCellItemDidClick(UICellItemBase& /*item*/) {}

void UITableViewControllerBase::TableViewCellOnClik() { LOG_DEBUG("TableViewCellOnClik1111"); }

}  // namespace zilun
