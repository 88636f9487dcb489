/*
 * Shows saved favourites by puzzle family and lets the user open or delete them. The places are
 * reduced to one tab per gameId; the selected tab's index picks an entry of listPlace, whose
 * gameId selects the store, the way a cell reads its record and the detail prefab. UpdateSegment
 * therefore has to run before UpdateList. Deletions change the store first and then go through
 * UpdateList, so the records, the empty notice and the delete-all button are refreshed together.
 */
#include "screens/favourites/love_view_controller.h"

#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse_base.h"
#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/settings/common.h"
#include "framework/layout/layouts/lay_out_size.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/popups/base/ui_game_pop_base.h"
#include "game/popups/detail/ui_detail.h"
#include "screens/common/screen_kit.h"

namespace zilun {

// gameId and callbackClickDelete are not registered here: UILoveController::PrepareItem sets them
// in code.
ZILUN_COMPONENT(UILoveCellItem, UICellItemBase) {
    schema.Field("imageBg", &UILoveCellItem::imageBg);
    schema.Field("btnDelete", &UILoveCellItem::btnDelete);
    schema.Field("textTitle", &UILoveCellItem::textTitle);
    schema.Field("textPinyin", &UILoveCellItem::textPinyin);
    schema.Handler("OnClickBtnDelete", &UILoveCellItem::OnClickBtnDelete);
}

ZILUN_COMPONENT(UILoveController, UISegmentListPage) {
    schema.Field("btnDeleteAll", &UILoveController::btnDeleteAll);
    schema.Field("tableViewTemplate", &UILoveController::tableViewTemplate);
    schema.Field("topBar", &UILoveController::topBar);
    schema.Field("textDetail", &UILoveController::textDetail);
    schema.Handler("OnBtnClickDeleteAll", &UILoveController::OnBtnClickDeleteAll);
}

void UILoveCellItem::UpdateItem(const ItemList& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    // The cast gives null for a record of another type. The cell then still gets its background
    // but skips the texts.
    infoItem = std::dynamic_pointer_cast<WordItemInfo>(list[static_cast<size_t>(index)]);
    if (imageBg) imageBg->UpdateImageByKey(screen_kit::CellBgKey(index));
    if (infoItem) UpdateInfo(infoItem->dbInfo);
    LayOut();
}

// Chooses the fields by gameId, not by the record's type, so gameId must be set first; while it is
// empty neither branch runs and the old texts stay. The families named here have to match those in
// HasStore.
void UILoveCellItem::UpdateInfo(const DBItemInfoPtr& info) {
    if (gameId == "Idiom") {
        // Parsing comes first so that the title and pronunciation below are read after it.
        LevelParseIdiom::main().ParseItem(infoItem);
        if (auto* idiom = dynamic_cast<IdiomItemInfo*>(info.get())) {
            LOG_DEBUG("Love UpdateInfo{}", idiom->title);
            if (textTitle) textTitle->SetText(idiom->title);
            if (textPinyin) textPinyin->SetText(idiom->pronunciation);
            // An idiom without a pronunciation hides the line rather than leaving it blank.
            SetActive(textPinyin.get(), !Common::isBlankString(idiom->pronunciation));
        }
    } else if (gameId == "Riddle" || gameId == "Xiehouyu") {
        if (auto* twoPart = dynamic_cast<DBInfoTwoPart*>(info.get())) {
            if (textTitle) textTitle->SetText(twoPart->head);
        }
        // The cell may have shown an idiom's pinyin earlier, so the line is hidden explicitly.
        SetActive(textPinyin.get(), false);
    }
    LayOut();
}

void UILoveCellItem::OnClickBtnDelete() {
    // The controller's callback ends by reloading the table, so do not use the cell after this
    // call.
    if (callbackClickDelete) callbackClickDelete(*this);
}

void UILoveController::OnCreate() {
    UISegmentListPage::OnCreate();
    cellItemPrefab = PrefabCache::main().Load("AppCommon/Prefab/Love/UILoveCellItem");
    listItem.clear();
    indexSegment = 0;
    LanguageManager::main().UpdateLanguagePlace();
    LanguageManager::main().UpdateLanguage(0);
}

// The order matters: UpdateSegment fills listPlace, UpdateList takes the gameId from it, and
// LayOut needs to know whether the tabs ended up visible.
void UILoveController::OnFirstFrame() {
    UpdateSegment();
    UpdateList();
    LayOut();
}

bool UILoveController::IsRepeatGameId(const ItemList& list, const ItemInfo& info) {
    for (const ItemInfoPtr& item : list) {
        if (item && item->gameId == info.gameId) return true;
    }
    return false;
}

void UILoveController::UpdateSegment() {
    const ItemList& places = LevelManager::main().ParsePlaceList();
    LanguageManager::main().UpdateLanguagePlace();
    listPlace.clear();
    for (const ItemInfoPtr& place : places) {
        if (!place) continue;
        LOG_DEBUG("infoplace.gameId={}", place->gameId);
        // The first place of a family supplies its tab's id and title; later ones are dropped.
        // Places with the gameIds Idiom, Riddle, Idiom give two tabs.
        if (IsRepeatGameId(listPlace, *place)) continue;
        // Tabs are added in the same order as these entries, which is what lets a tab's index
        // serve as an index into listPlace.
        listPlace.push_back(place);
        if (uiSegment) {
            auto tab = std::make_shared<ItemInfo>();
            tab->id = place->id;
            tab->gameId = place->gameId;
            tab->title = LanguageManager::main().LanguageOfPlaceItem(*place);
            uiSegment->AddItem(tab);
        }
    }
    if (!uiSegment) return;
    uiSegment->UpdateList();
    uiSegment->Select(indexSegment, true);
    // A single family leaves nothing to choose, so the bar is hidden and LayOut gives its room to
    // the list.
    SetActive(uiSegment.get(), uiSegment->GetCount() > 1);
    FitTabsToTitles();
    UIView::LayOutObj(uiSegment->object());
    // Comes last because the shrink factor depends on the widths that FitTabsToTitles has just
    // set.
    screen_kit::FitRowToWidth(uiSegment->object(), kTabGap);
}

bool UILoveController::HasStore() const {
    return gameId == "Idiom" || gameId == "Riddle" || gameId == "Xiehouyu";
}

void UILoveController::UpdateList() {
    // With no places, or an index outside them, the previous gameId stays in use.
    if (indexSegment >= 0 && indexSegment < static_cast<int>(listPlace.size())) {
        gameId = listPlace[static_cast<size_t>(indexSegment)]->gameId;
    }
    LOG_DEBUG("gameId={}", gameId);
    DBLove& love = DBLove::main();
    // Selects the store that the later reads, DeleteItem and ClearDB work on, so it must come
    // before them.
    love.GetDB(gameId);
    listItem.clear();
    // A family without a store lists nothing, whatever store was chosen before.
    const bool hasStore = HasStore();
    if (hasStore) love.GetAllItem(listItem);
    // The short circuit keeps DBEmpty from being asked for a family without a store.
    const bool empty = !hasStore || love.DBEmpty();
    SetActive(textDetail.get(), empty);
    SetActive(btnDeleteAll.get(), !empty);
    ReloadList();
}

void UILoveController::SegmentDidClick(UISegment& /*seg*/, SegmentItem& item) {
    indexSegment = item.index;
    UpdateList();
}

// Lays out twice: the first pass settles the bar above so that its lower edge can be measured, and
// the second lets the contents follow the list's new height.
void UILoveController::LayOut() {
    UIView::LayOut();
    // The list reaches up to the tabs, or to the top bar when there is one family only.
    const bool tabsShown = uiSegment && uiSegment->object().isActive();
    Object* above = tabsShown ? &uiSegment->object() : topBar.get();
    Object* holder = tableViewTemplate.get();
    if (!above || !holder || !holder->parent()) return;
    const Transform& parent = holder->parent()->transform();
    // The bar and the list may have different parents, so the edge is taken in world space and
    // converted to the space of the list's parent.
    const float bottomOfAbove = parent.WorldToLocal(above->transform().worldBounds().min()).y;
    const float top = parent.rect().max().y;
    Transform& t = holder->transform();
    // Only the top edge moves. With the parent's top at 500 and the bar's bottom at 380, the
    // offset is -(500 - 380) - 16 = -136, which suits a holder anchored to its parent's top.
    t.SetOffsets(t.offsetMin(), {t.offsetMax().x, -(top - bottomOfAbove) - kGapBelowTabs});
    UIView::LayOut();
}

void UILoveController::PrepareItem(UICellItemBase& item) {
    auto* love = dynamic_cast<UILoveCellItem*>(&item);
    if (!love) return;
    // Set on each call, since the family changes with the tab, whereas the callback below is the
    // same for all families and is set once.
    love->gameId = gameId;
    if (!love->callbackClickDelete) {
        love->callbackClickDelete =
            WhileAlive([this](UILoveCellItem& ui) { OnCellItemDidClickDelete(ui); });
    }
}

void UILoveController::OnCellItemDidClick(UICellItemBase& item) {
    if (item.IsLock() || item.index < 0 || item.index >= static_cast<int>(listItem.size())) return;
    auto record =
        std::dynamic_pointer_cast<WordItemInfo>(listItem[static_cast<size_t>(item.index)]);
    const std::string path = "AppCommon/Prefab/Game/Detail/UIDetail" + gameId;
    LOG_DEBUG("strPrefab={}", path);
    // A family whose detail prefab does not load simply ignores the click.
    if (!PopUpManager::main() || !PrefabCache::main().Load(path)) return;
    PopUpManager::main()->Show<UIViewPop>(
        path,
        [record](UIViewPop& pop) {
            LOG_DEBUG("UIItemDetail Open ");
            // Detail prefabs carry one of two unrelated view types, so the second is tried only
            // when the first is absent.
            if (auto* detail = pop.object().Get<UIDetailBase>()) {
                detail->UpdateItem(record);
            } else if (auto* word = pop.object().Get<UIWordDetail>()) {
                word->UpdateItem(record);
            }
        },
        [](UIViewPop&) { LOG_DEBUG("UIItemDetail Close "); });
}

void UILoveController::OnCellItemDidClickDelete(UILoveCellItem& ui) {
    if (ui.index < 0 || ui.index >= static_cast<int>(listItem.size())) return;
    auto record = std::dynamic_pointer_cast<WordItemInfo>(listItem[static_cast<size_t>(ui.index)]);
    if (record && record->dbInfo) DBLove::main().DeleteItem(*record->dbInfo);
    // Runs even when nothing was deleted, which brings the list back in line with the store.
    UpdateList();
}

void UILoveController::OnBtnClickDeleteAll() {
    // ClearDB names no family and empties the chosen store, so the check keeps a family without
    // one from clearing another's favourites.
    if (HasStore()) DBLove::main().ClearDB();
    UpdateList();
}

// Has to run before ViewDidLoad, which builds the page from this prefab.
void LoveViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

void LoveViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    // The page draws its own top bar.
    if (naviController) naviController->HideNavibar(true);
    ui = CreateScreenView(*this, uiPrefab);
}

}  // namespace zilun
