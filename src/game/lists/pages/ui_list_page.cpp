/*
 * Holds what the list pages share: fitting the grid, the back key, leaving the page and finding
 * its template. FitGrid stores the grid numbers in the table base's fields and hooks the table up
 * to the page. UIListPageController hides the navigation bar and then has the derived class build
 * its view.
 */
#include "game/lists/pages/ui_list_page.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/lists/rules/list_rules.h"

namespace zilun {

ZILUN_COMPONENT(UIListPage, UITableViewControllerBase) {
    schema.Field("btnBack", &UIListPage::btnBack);
    schema.Field("textTitle", &UIListPage::textTitle);
    schema.Field("imageBar", &UIListPage::imageBar);
    schema.Handler("OnClickBtnBack", &UIListPage::OnClickBtnBack);
}

void UIListPage::FitGrid(int baseSize, int total) {
    const TableGrid grid = FitTableGrid(app_links::CanvasSize().x, baseSize, total);
    // Compared before oneCellNum is overwritten below. Zero means no fit has been made yet, so the
    // first one discards nothing.
    const bool rowsChange = oneCellNum != 0 && grid.oneCellNum != oneCellNum;
    totalItem = total;
    oneCellNum = grid.oneCellNum;
    heightCell = grid.heightCell;
    numRows = grid.numRows;
    LOG_DEBUG("list total:{} oneCellNum={} heightCell={}", totalItem, oneCellNum, heightCell);
    // Without a table the grid numbers are still stored, but nothing is hooked up.
    if (!tableView) return;
    if (rowsChange) tableView->DiscardCells();
    tableView->dataSource = this;
    // The row template's layouts place the items once the table has sized the row.
    tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
}

void UIListPage::OnFrame() {
    UIViewController* page = controller();
    if (page && page->IsBackKeyForMe()) OnClickBtnBack();
}

void UIListPage::PopPage() {
    UIViewController* page = controller();
    if (page && page->naviController) page->naviController->Pop();
}

void UIListPageController::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    if (naviController) naviController->HideNavibar(true);
    CreateUI();
}

std::string UIListPageController::PrefabName(const char* prefix) {
    // Asking for the name also sets the page's own name: "UIPlace" under the app type
    // "ZezeRazizez" gives "UIPlaceZezeRazizez".
    name = prefix + Common::appType();
    return name;
}

Template::Ptr UIListPageController::LoadPageTemplate(const char* dir, const char* prefix,
                                                     const char* common) {
    return LoadPrefabOr(dir + PrefabName(prefix), common);
}

}  // namespace zilun
