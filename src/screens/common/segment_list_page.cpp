/*
 * Base behaviour for pages with tabs above a table. Creation fixes the number of columns and
 * connects the page to the table and the tab bar; a derived page then fills listItem and calls
 * ReloadList, which works out the rows before the table asks for them. As each row is fetched, its
 * items pass through PrepareItem before they read their records.
 */
#include "screens/common/segment_list_page.h"

#include <algorithm>
#include <cmath>

#include "content/levels/place/level_manager.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/app/device/device.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/widgets/text_width.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UISegmentListPage, UITableViewControllerBase) {
    schema.Field("uiSegment", &UISegmentListPage::uiSegment);
    schema.Field("textTitle", &UISegmentListPage::textTitle);
    schema.Handler("OnBtnClickBack", &UISegmentListPage::OnBtnClickBack);
}

void UISegmentListPage::OnCreate() {
    UITableViewControllerBase::OnCreate();
    // ReloadList divides by this, so it has to be set before the first reload.
    oneCellNum = Device::isLandscape() ? 2 : 1;
    heightCell = kHeightCell;
    LevelManager::main().ParseGuanka();
    if (tableView) {
        tableView->dataSource = this;
        tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
    }
    if (uiSegment) {
        uiSegment->InitValue(kTabFontSize, Color::Red(), Color::Black());
        uiSegment->iDelegate = this;
    }
}

void UISegmentListPage::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnBtnClickBack();
}

void UISegmentListPage::OnBtnClickBack() {
    UIViewController* con = controller();
    if (con && con->naviController) con->naviController->Pop();
}

void UISegmentListPage::ReloadList() {
    totalItem = static_cast<int>(listItem.size());
    // Rounds up so that a last, partly filled row still counts: 7 records at two a row give 3 + 1
    // = 4 rows.
    numRows = totalItem / oneCellNum + (totalItem % oneCellNum != 0 ? 1 : 0);
    if (tableView) tableView->ReloadData();
}

// Works in two passes, since no tab can be sized until the widest title is known. The margins come
// from the tab's present width, so the first pass must end before any width changes. A tab 200
// wide with a title box of 160 has margins of 40; a text of 250 at font size 64 then needs 250 +
// 40 + 32 = 322.
void UISegmentListPage::FitTabsToTitles() const {
    if (!uiSegment) return;
    float widest = 0;
    for (int k = 0; k < uiSegment->GetCount(); ++k) {
        const SegmentItem* tab = uiSegment->GetItem(k);
        if (!tab || !tab->textTitle) continue;
        const Text& title = *tab->textTitle;
        const float margins = tab->transform().width() - title.transform().width();
        // Half a character more, so that no title touches the tab's frame.
        const float room = static_cast<float>(title.fontSize) / 2;
        widest = std::max(widest, TextWidth(title) + margins + room);
    }
    // With no measurable title the tabs keep their widths.
    if (widest <= 0) return;
    for (int k = 0; k < uiSegment->GetCount(); ++k) {
        if (SegmentItem* tab = uiSegment->GetItem(k)) tab->transform().SetWidth(std::ceil(widest));
    }
}

TableViewCell& UISegmentListPage::GetRowCell(TableView& table, int row) {
    auto& cell = static_cast<UICellBase&>(UITableViewControllerBase::GetRowCell(table, row));
    for (int k = 0; k < cell.itemCount(); ++k) {
        if (UICellItemBase* item = cell.GetItem(k)) PrepareItem(*item);
    }
    // Must follow the loop, because an item may choose what to show by the values PrepareItem has
    // just given it.
    cell.UpdateItem(listItem);
    return cell;
}

}  // namespace zilun
