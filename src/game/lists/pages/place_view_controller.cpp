#include "game/lists/pages/place_view_controller.h"

#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/view/app_links.h"
#include "game/flow/game_view_controller.h"
#include "game/lists/pages/guanka_view_controller.h"
#include "game/lists/rules/list_rules.h"
#include "services/adconfig/ad_config.h"
#include "services/ads/ad_kit_common.h"

namespace zilun {

ZILUN_COMPONENT(UIPlaceBase, UIListPage) {}
ZILUN_COMPONENT(UIPlaceController, UIPlaceBase) {}

void UIPlaceController::OnCreate() {
    UIPlaceBase::OnCreate();
    cellItemPrefab = LoadPrefabOr(kCellItemPrefab, kCellItemPrefabCommon);
    listItem = LevelManager::main().ParsePlaceList();
    // The places' names, read before any card: a table that cannot be read keeps the page shut,
    // rather than showing cards that are blank and level pages that cannot open.
    LanguageManager::main().UpdateLanguagePlace();
    // The place grid is fitted once: places are few, and a resize only scales the page.
    FitGrid(PlaceCellBaseSize(Common::appType()), static_cast<int>(listItem.size()));
}

void UIPlaceController::OnFirstFrame() {
    LayOut();
    if (tableView) tableView->ReloadData();
    OnUIDidFinish(0.2f);
}

void UIPlaceController::OnClickBtnBack() {
    app_links::PlayButtonSound();
    PopPage();
}

void UIPlaceController::OnCellItemDidClick(UICellItemBase& item) {
    if (item.IsLock()) return;
    LevelManager& levels = LevelManager::main();
    levels.placeLevel = item.index;
    app_links::PlayButtonSound();
    const ItemInfoPtr place = levels.GetPlaceItemInfo(item.index);
    UIViewController* page = controller();
    if (page && page->naviController) {
        if (Common::appType() == "sticker") {
            levels.ParseGuanka();
            page->naviController->Push(&GameViewController::main());
        } else {
            GuankaViewController::main().indexPlace = item.index;
            page->naviController->Push(&GuankaViewController::main());
        }
    }
    // The advert opens over the level page, which is already on its way.
    if (place && place->isAd) ShowPlaceAdvert();
}

void UIPlaceController::ShowPlaceAdvert() {
    AdKitCommon* ads = AdKitCommon::main().get();
    if (!ads) return;
    const std::string videoKey =
        AdConfig::main().GetAdKey("gdt", AdConfigParser::SOURCE_TYPE_VIDEO);
    if (Common::BlankString(videoKey) || videoKey == "0") {
        ads->InitAdInsert();
        ads->ShowAdInsert(100);
    } else {
        // The place opens anyway: the video grants nothing.
        ads->ShowAdVideo();
    }
}

void UIPlaceController::ShowParentGate() {
    ScreenRouter::main().ShowParentGate([] { LOG_DEBUG("UIPlaceController parent gate passed"); });
}

void PlaceViewController::Init() {
    uiPrefab = LoadPageTemplate(kPrefabDir, kPrefabPrefix, kPrefabCommon);
}

void PlaceViewController::CreateUI() { ui = CreateScreenView(*this, uiPrefab); }

void PlaceViewController::LayOutView() {
    UIViewController::LayOutView();
    UIPlaceBase* view = ui.get();
    if (!uiPrefab || !view) return;
    ClonePrefabRectTransform(uiPrefab.source(), view->object());
    view->LayOut();
}

void PlaceViewController::PreLoadDataForWeb() const {
    if (UIPlaceBase* view = ui.get()) view->PreLoadDataForWeb();
}

}  // namespace zilun
