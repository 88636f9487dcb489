/*
 * Puts the settings table and the language list on screen and carries out what their rows do. Rows
 * are ItemInfo records rebuilt by UpdateItem; a cell finds its record by index and keeps the
 * record's tag, which decides what a click does. The music and sound switches write their flag
 * through Common at once. The language row opens a pop-up that stores the choice in Preferences,
 * and the settings read it back from there when the pop-up closes. In both tables the list and its
 * counts have to be filled before ReloadData, because the table sizes itself from them.
 */
#include "screens/settings/setting_view_controller.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/storage/preferences.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/consts/app_res.h"
#include "framework/app/device/device.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/lists/rules/list_rules.h"
#include "screens/common/screen_kit.h"
#include "screens/router/screen_services.h"

namespace zilun {

// The strings are the names by which a template binds its parts and clicks to the members, so a
// member can be renamed freely but a string only together with the templates that use it.
ZILUN_COMPONENT(UISettingCellItem, UICellItemBase) {
    schema.Field("textTitle", &UISettingCellItem::textTitle);
    schema.Field("imageBg", &UISettingCellItem::imageBg);
    schema.Field("imageArrow", &UISettingCellItem::imageArrow);
    schema.Field("btnSwitch", &UISettingCellItem::btnSwitch);
    schema.Handler("CellSwitchDidClick", &UISettingCellItem::CellSwitchDidClick);
}

ZILUN_COMPONENT(UILanguageCellItem, UICellItemBase) {
    schema.Field("textTitle", &UILanguageCellItem::textTitle);
    schema.Field("imageBg", &UILanguageCellItem::imageBg);
}

ZILUN_COMPONENT(UISettingControllerBase, UITableViewControllerBase) {
    schema.Field("textTitle", &UISettingControllerBase::textTitle);
    schema.Field("imageBar", &UISettingControllerBase::imageBar);
    schema.Field("btnBack", &UISettingControllerBase::btnBack);
    schema.Field("imageBg", &UISettingControllerBase::imageBg);
    schema.Handler("OnClickBtnBack", &UISettingControllerBase::OnClickBtnBack);
}

ZILUN_COMPONENT(UILanguage, UIViewPop) {
    schema.Field("cellItemPrefab", &UILanguage::cellItemPrefab);
    schema.Field("imageBoard", &UILanguage::imageBoard);
    schema.Field("imageBg", &UILanguage::imageBg);
    schema.Field("objContent", &UILanguage::objContent);
    schema.Field("tableView", &UILanguage::tableView);
    schema.Field("textTitle", &UILanguage::textTitle);
    schema.Handler("OnClickBtnBack", &UILanguage::OnClickBtnBack);
}

namespace {

// Any tag but the music one yields the sound key: 3 gives BACKGROUND_MUSIC, 4 gives PLAY_SOUND,
// and 2 would give PLAY_SOUND as well. Callers therefore check that the tag belongs to a switch
// row first.
const char* SwitchKey(int tag) {
    return tag == TAG_SETTING_BACKGROUND_MUSIC ? settings_keys::BACKGROUND_MUSIC
                                               : settings_keys::PLAY_SOUND;
}

ItemInfoPtr Row(std::string title, int tag) {
    auto info = std::make_shared<ItemInfo>();
    info->title = std::move(title);
    info->tag = tag;
    return info;
}

/// A row of one item per row, from the item template, whose click goes to `click`.
TableViewCell& OneItemRow(TableView& table, int row, const Prefab<UICellBase>& cellPrefab,
                          const Prefab<UICellItemBase>& itemPrefab, int heightCell, int total,
                          const ItemList& list, int& created,
                          std::function<void(UICellItemBase&)> click) {
    const std::string reuse = "UICellBase";
    auto* cell = dynamic_cast<UICellBase*>(table.GetReusableCell(reuse));
    // Only a new cell gets an item and a click handler. A reused cell keeps those of its creation
    // and the `click` passed this time is dropped, so the handler must not depend on the row; it
    // learns the row from the item it is given.
    if (!cell) {
        cell = &cellPrefab.Instantiate(&table.object());
        cell->reuseIdentifier = reuse;
        cell->object().name = "UICellBase" + std::to_string(++created);
        UICellItemBase& item = itemPrefab.Instantiate(&cell->object());
        item.width = table.transform().width();
        item.height = static_cast<float>(heightCell);
        item.transform().SetSize({item.width, item.height});
        item.callbackClick = std::move(click);
        cell->AddItem(item);
    }
    // Runs for new and reused cells alike, so that a recycled cell takes on its new row before its
    // item is filled from the list.
    cell->totalItem = total;
    cell->rowIndex = row;
    cell->oneCellNum = 1;
    cell->UpdateItem(list);
    return *cell;
}

}  // namespace

void UISettingCellItem::UpdateItem(const ItemList& list) {
    // An index outside the list leaves the old title, tag and switch in place; the row is still
    // laid out.
    if (index >= 0 && index < static_cast<int>(list.size())) {
        const ItemInfo& info = *list[static_cast<size_t>(index)];
        if (textTitle) textTitle->SetText(info.title);
        // Kept for later clicks: CellSwitchDidClick picks the stored flag by it, and the
        // controller's OnCellItemDidClick picks the action.
        tagValue = info.tag;
        // Set on every update, not just once, because a recycled cell may have shown a row of the
        // other kind. A cell that held the sound row and now holds the language row has to lose
        // its switch and get its arrow back.
        ShowSwitchButton(IsShowSwitchButton(info));
        if (IsShowSwitchButton(info)) UpdateBtnSwitch(Common::GetBool(SwitchKey(info.tag)));
        if (imageBg) imageBg->UpdateImageByKey(screen_kit::CellBgKey(index));
    }
    LayOut();
}

bool UISettingCellItem::IsShowSwitchButton(const ItemInfo& info) {
    return info.tag == TAG_SETTING_BACKGROUND_MUSIC || info.tag == TAG_SETTING_SOUND;
}

// The switch and the arrow exclude each other: a row that can be toggled shows no arrow, and the
// others show no switch.
void UISettingCellItem::ShowSwitchButton(bool isShow) const {
    SetActive(btnSwitch.get(), isShow);
    SetActive(imageArrow.get(), !isShow);
}

void UISettingCellItem::UpdateBtnSwitch(bool isSel) const {
    if (btnSwitch) btnSwitch->UpdateSwitch(isSel);
}

// Flips the stored flag, then makes the button and, for the music row, the player follow it. The
// stored value is the starting point, not the button's look.
void UISettingCellItem::CellSwitchDidClick() {
    LOG_DEBUG("CellSwitchDidClick");
    if (tagValue != TAG_SETTING_BACKGROUND_MUSIC && tagValue != TAG_SETTING_SOUND) return;
    // Read before the write below, since the old value decides everything after it. With music
    // stored as on, wasOn is true: false is saved, the switch turns off and the music stops.
    const bool wasOn = Common::GetBool(SwitchKey(tagValue));
    Common::SetBool(SwitchKey(tagValue), !wasOn);
    UpdateBtnSwitch(!wasOn);
    // For the sound row the saved flag and the redrawn switch are all there is to do here; the
    // music row goes on to the player, which may be absent.
    if (tagValue != TAG_SETTING_BACKGROUND_MUSIC) return;
    if (MusicBgPlay* music = MusicBgPlay::main().get()) {
        if (wasOn) {
            music->Stop();
        } else {
            music->PlayMusicBg();
        }
    }
}

void UISettingCellItem::OnFirstFrame() {
    LayOut();
    // A second pass a tenth of a second later lays the row out again with the sizes in force by
    // then.
    CallAfter(0.1f, [this] { LayOut(); });
}

void UILanguageCellItem::UpdateItem(const ItemList& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = *list[static_cast<size_t>(index)];
    if (textTitle) textTitle->SetText(info.title);
    // The tag of a language row is the language number itself, which
    // UILanguage::OnCellItemDidClick applies and stores.
    tagValue = info.tag;
    if (imageBg) imageBg->UpdateImageByKey(screen_kit::CellBgKey(index));
}

// Prepares the item template, the records and the counts, so that they are ready when OnFirstFrame
// reloads the table. UpdateItem sets the row count equal to the item count, which is right only
// with one item per row, hence oneCellNum is 1.
void UISettingControllerBase::OnCreate() {
    UITableViewControllerBase::OnCreate();
    heightCell = kHeightCell;
    cellItemPrefab = PrefabCache::main().Load("Common/Prefab/Setting/UISettingCellItem");
    UpdateItem();
    oneCellNum = 1;
}

void UISettingControllerBase::OnFirstFrame() {
    UIViewController* con = controller();
    if (con && con->naviController) SetActive(btnBack.get(), false);
    if (tableView) {
        // The data source and the placement hook go in before ReloadData below, which builds the
        // first cells.
        tableView->dataSource = this;
        tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
    }
    LayOut();
    screen_kit::FitBarToTitle(imageBar ? &imageBar->object() : nullptr, textTitle.get());
    if (tableView) tableView->ReloadData();
    OnUIDidFinish(0.5f);
}

void UISettingControllerBase::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnClickBtnBack();
    // The veil is sized to the canvas at layout time, so a rotation calls for a new layout.
    if (Device::isDeviceDidRotation()) LayOut();
}

void UISettingControllerBase::LayOut() {
    LayOutInternal();
    if (imageBg) screen_kit::CoverCanvas(imageBg->transform());
}

void UISettingControllerBase::OnClickBtnBack() {
    // The cast gives null without a controller or with one of another kind, and then the click
    // does nothing.
    if (auto* con = dynamic_cast<PopViewController*>(controller())) con->Close();
}

void UISettingControllerBase::UpdateItem() {
    // This runs again after each language change; without the clear the rows would pile up.
    listItem.clear();
    const Language& lang = Language::main();
    // The number of rows varies: three with the gate closed, four with it open, five if a review
    // page can be opened too. The language row may thus stand first, second or third, which is why
    // clicks go by tag and not by position.
    if (AppCheckGate::appCheckHasFinished()) {
        if (ScreenServices::main().CanGotoComment())
            listItem.push_back(Row(lang.GetString("STR_SETTING_COMMENT"), TAG_SETTING_COMMENT));
        listItem.push_back(
            Row(lang.GetString("STR_SETTING_VERSION") + "(" + Common::GetAppVersion() + ")",
                TAG_SETTING_VERSION));
    }
    listItem.push_back(Row(lang.GetString("STR_SETTING_LANGUAGE"), TAG_SETTING_LANGUAGE));
    listItem.push_back(
        Row(lang.GetString("STR_SETTING_BACKGROUND_MUSIC"), TAG_SETTING_BACKGROUND_MUSIC));
    listItem.push_back(Row(lang.GetString("STR_SETTING_SOUND"), TAG_SETTING_SOUND));
    totalItem = numRows = static_cast<int>(listItem.size());
}

void UISettingControllerBase::ReloadRows() {
    UpdateItem();
    if (tableView) tableView->ReloadData();
}

void UISettingControllerBase::OnCellItemDidClick(UICellItemBase& item) {
    switch (item.tagValue) {
        case TAG_SETTING_COMMENT: ScreenServices::main().GotoComment(); break;
        case TAG_SETTING_VERSION: ShowVersionAlert(); break;
        case TAG_SETTING_LANGUAGE: ShowLanguage(true); break;
        // The music and sound rows land here: a click on the row itself changes nothing, only
        // their switch does. OnClickItem below still runs for them.
        default: break;
    }
    OnClickItem(item);
}

void UISettingControllerBase::ShowVersionAlert() {
    const Language& lang = Language::main();
    ScreenServices& services = ScreenServices::main();
    // Asked once and used twice, so the message and the flag handed to the alert agree.
    const bool needUpdate = services.appNeedUpdate();
    ViewAlertManager::main().ShowFull(
        lang.GetString("STR_UIVIEWALERT_TITLE_UPDATE_VERSION"),
        needUpdate ? services.strUpdateNote()
                   : lang.GetString("STR_UIVIEWALERT_MSG_NEWEST_VERSION"),
        lang.GetString("STR_UIVIEWALERT_YES"), lang.GetString("STR_UIVIEWALERT_NO"), needUpdate,
        STR_KEYNAME_VIEWALERT_UPDATE_VERSION, WhileAlive([this](UIViewAlert& alert, bool isYes) {
            OnUIViewAlertFinished(alert, isYes);
        }));
}

// The key name given to ShowFull comes back in the alert and tells which question was answered;
// another key or a No ends here.
void UISettingControllerBase::OnUIViewAlertFinished(UIViewAlert& alert, bool isYes) {
    if (alert.keyName != STR_KEYNAME_VIEWALERT_UPDATE_VERSION || !isYes) return;
    ScreenServices::main().OpenUpdatePage();
}

void UISettingControllerBase::ShowLanguage(bool isShow) {
    if (!isShow || !PopUpManager::main()) return;
    // The load doubles as a test: if it yields the app's own template, that path is used,
    // otherwise the common one that LanguageViewController uses too.
    const std::string path = PrefabCache::main().Load(UILanguage::PREFAB_APP)
                                 ? UILanguage::PREFAB_APP
                                 : LanguageViewController::PREFAB;
    PopUpManager::main()->Show<UILanguage>(
        path, [](UILanguage&) { LOG_DEBUG("UIViewAlert Open "); },
        WhileAlive([this](UIViewPop&) { OnUILanguageDidClose(); }));
}

// Runs when the list closes, whether or not a language was picked, so it relies on the stored
// number and not on a result from the pop-up. The language is set first because the title and the
// rows below take their texts from it; the bar is fitted after the title, whose width may have
// changed.
void UISettingControllerBase::OnUILanguageDidClose() {
    const int language = Preferences::main().GetInt(settings_keys::LANGUAGE, 0);
    Language::main().SetLanguage(language, true);
    if (textTitle) textTitle->SetText(Language::main().GetString("STR_SETTING"));
    screen_kit::FitBarToTitle(imageBar ? &imageBar->object() : nullptr, textTitle.get());
    ReloadRows();
}

void UILanguage::OnCreate() {
    UIViewPop::OnCreate();
    if (textTitle) {
        textTitle->SetColor(AppRes::colorTitle);
        textTitle->SetText(Language::main().GetString("STR_LANGUAGE"));
    }
    cellPrefab = PrefabCache::main().Load("Common/Prefab/TableView/UICellBase");
    // A template can bind its own cellItemPrefab; the common one only fills the gap.
    if (!cellItemPrefab) {
        cellItemPrefab = PrefabCache::main().Load("Common/Prefab/Setting/UILanguageCellItem");
    }
}

// The records and counts come before ReloadData, as GetRowCount answers with numRows, which is 0
// until then.
void UILanguage::OnFirstFrame() {
    UIViewPop::OnFirstFrame();
    UpdateItem();
    oneCellNum = 1;
    totalItem = numRows = static_cast<int>(listItem.size());
    LayOut();
    if (tableView) {
        tableView->dataSource = this;
        tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
        tableView->ReloadData();
    }
}

// The titles are literals, so each language reads the same whichever one is current. The tag is
// the number passed to SetLanguage and saved: 6 for 中文, 10 for English.
void UILanguage::UpdateItem() {
    listItem.clear();
    listItem.push_back(Row("中文", static_cast<int>(6)));
    listItem.push_back(Row("English", static_cast<int>(10)));
}

void UILanguage::OnFrame() {
    if (IsBackKeyForMe()) OnClickBtnBack();
    if (Device::isDeviceDidRotation()) LayOut();
}

// The list has two hosts. On its own screen the LanguageViewController is closed; without such a
// controller the pop-up closes itself.
void UILanguage::OnClickBtnBack() {
    if (auto* con = dynamic_cast<PopViewController*>(controller())) {
        con->Close();
    } else {
        Close();
    }
}

void UILanguage::OnCellItemDidClick(UICellItemBase& item) {
    // Once closing has begun further taps are ignored, so the first choice stands.
    if (isClosing()) return;
    Language::main().SetLanguage(item.tagValue, false);
    // Saved before the callback and the close, because the settings read the number back when the
    // list closes. A tap on English stores 10, and OnUILanguageDidClose then reads 10.
    Preferences::main().SetInt(settings_keys::LANGUAGE, item.tagValue);
    if (callbackClose) callbackClose(*this);
    OnClickBtnBack();
}

// Lays out twice: the first pass settles the view's own size, from which the content's size is
// taken, and the second lets the children follow the resized content.
void UILanguage::LayOut() {
    UIView::LayOut();
    if (imageBg) screen_kit::CoverCanvas(imageBg->transform());
    const Vec2 size = transform().size();
    // The content is a square of 80% of the shorter side, so it fits in portrait and landscape
    // alike: a view of 2000 by 1000 gives 800 by 800.
    if (objContent) objContent->transform().SetSize(Vec2(0.8f * std::min(size.x, size.y)));
    UIView::LayOut();
}

int UILanguage::GetRowCount(TableView& /*table*/) { return numRows; }

float UILanguage::GetRowHeight(TableView& /*table*/, int /*row*/) {
    return static_cast<float>(heightCell);
}

TableViewCell& UILanguage::GetRowCell(TableView& table, int row) {
    return OneItemRow(table, row, cellPrefab, cellItemPrefab, heightCell, totalItem, listItem,
                      numInstancesCreated,
                      WhileAlive([this](UICellItemBase& item) { OnCellItemDidClick(item); }));
}

// Has to run before ViewDidLoad, which builds the view from this prefab; the app's own template is
// named first, the common one second.
void SettingViewController::Init() { uiSettingPrefab = LoadPrefabOr(PREFAB_APP, PREFAB); }

void SettingViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    if (naviController) naviController->HideNavibar(true);
    uiSetting = CreateScreenView(*this, uiSettingPrefab);
}

void LanguageViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

// Here the list gets a PopViewController as its host, so its back button closes this screen.
void LanguageViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    ui = CreateScreenView(*this, uiPrefab);
}

}  // namespace zilun
