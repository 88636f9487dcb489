/*
 * Fills the level grid of the current place and starts the game on a tapped open level. The place
 * is read from LevelManager's placeLevel, so that must be set before the page is created. Creation
 * loads the cell template, settles the base size, reads the place's strings, parses the levels and
 * fits the grid. The layout on the first frame fits the grid again and fills the table.
 */
#include "game/lists/pages/guanka_view_controller.h"

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/lists/rules/list_rules.h"

namespace zilun {

ZILUN_COMPONENT(UIGuankaBase, UIListPage) {}
ZILUN_COMPONENT(UIGuankaController, UIGuankaBase) {}

void UIGuankaController::OnCreate() {
    UIGuankaBase::OnCreate();
    LoadPrefab();
    // The probe is destroyed as soon as its height is read, so it never joins the grid. Without a
    // template the height is 0, and the app type picks the size.
    const float cellHeight = cellItemPrefab ? [this] {
        // The cell template says what size it wants; building one is the only way to ask.
        UICellItemBase& probe = cellItemPrefab.Instantiate(&object());
        const float wanted = probe.GetCellHeight();
        probe.object().Destroy();
        return wanted;
    }()
                                            : 0.0f;
    // The cast drops the fraction: a wish of 250.7 becomes 250. A height below 1 becomes 0 and
    // counts as no wish.
    baseSize_ = GuankaCellBaseSize(static_cast<int>(cellHeight), Common::appType());

    LevelManager& manager = LevelManager::main();
    // Every level of the place needs the place's string table: one that cannot be read keeps the
    // page shut, rather than opening levels that would stand blank.
    if (manager.GetPlaceItemInfo(manager.placeLevel)) {
        LanguageManager::main().UpdateLanguage(manager.placeLevel);
    }
    UpdatePlaceTitle();

    // Parsing comes before listGuanka is read. The list is copied into the page, and a null one
    // leaves listItem as it was.
    manager.ParseGuanka();
    if (const ItemListPtr& levels = GameLevelParse::main().listGuanka) listItem = *levels;
    // Only the fit is done here; the cells are made by the reload in LayOut.
    UpdateTable(false);
}

void UIGuankaController::OnFirstFrame() {
    LayOut();
    OnUIDidFinish(0);
}

void UIGuankaController::LoadPrefab() {
    UITableViewControllerBase::LoadPrefab();
    cellItemPrefab = LoadPrefabOr(kCellItemPrefab, kCellItemPrefabCommon);
}

void UIGuankaController::UpdateTable(bool isLoad) {
    FitGrid(baseSize_, LevelManager::main().maxGuankaNum());
    if (isLoad && tableView) tableView->ReloadData();
}

void UIGuankaController::UpdatePlaceTitle() const {
    LevelManager& levels = LevelManager::main();
    LOG_DEBUG("UIGuankaController place total={} index={}", levels.placeTotal(), levels.placeLevel);
    const ItemInfoPtr place = levels.GetPlaceItemInfo(levels.placeLevel);
    if (!place) return;
    LanguageManager& languages = LanguageManager::main();
    languages.UpdateLanguagePlace();
    const std::string name = languages.LanguageOfPlaceItem(*place);
    if (textTitle) textTitle->SetText(name);
}

void UIGuankaController::LayOut() {
    UIGuankaBase::LayOut();
    UpdateTable(true);
}

void UIGuankaController::OnClickBtnBack() { PopPage(); }

void UIGuankaController::OnCellItemDidClick(UICellItemBase& item) {
    // A locked cell returns before tick changes, so tick keeps the time of the last open level
    // tapped.
    if (item.IsLock()) return;
    tick = Common::GetCurrentTimeMs();
    GotoGame(item.index);
}

void UIGuankaController::GotoGame(int idx) {
    // The choice is stored before the game starts, because game code such as UILetterConnect asks
    // LevelManager for the current level.
    LevelManager::main().SetGameLevel(idx);
    GameManager::main().GotoGame(controller());
}

void GuankaViewController::Init() {
    uiGuankaPrefab = LoadPageTemplate(kPrefabDir, kPrefabPrefix, kPrefabCommon);
}

void GuankaViewController::CreateUI() {
    UIGuankaBase* view = CreateScreenView(*this, uiGuankaPrefab);
    if (view) view->indexPlace = indexPlace;
    uiGuanka = view;
}

void GuankaViewController::LayOutView() {
    UIViewController::LayOutView();
    // The page can be laid out while it has no view, so the handle is checked each time.
    if (UIGuankaBase* view = uiGuanka.get()) view->LayOut();
}

void GuankaViewController::PreLoadDataForWeb() const {
    if (UIGuankaBase* view = uiGuanka.get()) view->PreLoadDataForWeb();
}

}  // namespace zilun
