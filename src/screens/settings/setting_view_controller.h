#pragma once

#include "engine/base/singleton.h"
#include "framework/records/item_info.h"
#include "framework/ui/alert/ui_view_alert.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "framework/ui/table/ui_table_view_controller_base.h"

namespace zilun {

class Image;
class UIButton;
class UIImage;
class UIText;

enum SettingItemTag {
    TAG_SETTING_COMMENT = 0,
    TAG_SETTING_VERSION = 1,
    TAG_SETTING_LANGUAGE = 2,
    TAG_SETTING_BACKGROUND_MUSIC = 3,
    TAG_SETTING_SOUND = 4,
    TAG_SETTING_LAST = 7,
};

/// A settings row: its title, and an on/off switch for music and sound.
class UISettingCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;
    void LayOut() override { LayOutInternal(); }
    void CellSwitchDidClick();
    static bool IsShowSwitchButton(const ItemInfo& info);
    void ShowSwitchButton(bool isShow) const;
    void UpdateBtnSwitch(bool isSel) const;

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    Handle<UIImage> imageArrow;
    Handle<UIButton> btnSwitch;

protected:
    void OnFirstFrame() override;
};

/// A row of the language list.
class UILanguageCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
};

/// The settings: rating, version, language, music, sound.
class UISettingControllerBase : public UITableViewControllerBase {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION =
        "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";
    static constexpr int kHeightCell = 160;

    /// Lays the rows out and spreads the veil over the whole canvas.
    void LayOut() override;
    /// Rebuilds the rows; the rating and version rows only once the store-review gate is open.
    virtual void UpdateItem();
    void OnCellItemDidClick(UICellItemBase& item) override;
    /// Runs after every row click.
    virtual void OnClickItem(UICellItemBase& /*item*/) {}
    void OnClickBtnBack();
    void ShowLanguage(bool isShow);
    void OnUILanguageDidClose();
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes);
    void ShowVersionAlert();
    void ReloadRows();

    Handle<UIText> textTitle;
    Handle<UIImage> imageBar;
    Handle<UIButton> btnBack;
    /// The dark veil over what the settings cover, as under every pop-up.
    Handle<Image> imageBg;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The language list, over the settings or on its own.
class UILanguage : public UIViewPop, public TableViewDataSource {
public:
    /// The app's own look of the list, when it has one; else the common one.
    static constexpr const char* PREFAB_APP = "App/Prefab/Setting/UILanguage";
    static constexpr int kHeightCell = 160;

    void LayOut() override;
    void UpdateItem();
    void OnClickBtnBack();
    void OnCellItemDidClick(UICellItemBase& item);
    int GetRowCount(TableView& table) override;
    float GetRowHeight(TableView& table, int row) override;
    TableViewCell& GetRowCell(TableView& table, int row) override;

    Prefab<UICellItemBase> cellItemPrefab;
    Prefab<UICellBase> cellPrefab;
    Handle<Image> imageBoard;
    Handle<Image> imageBg;
    Handle<Object> objContent;
    Handle<TableView> tableView;
    Handle<UIText> textTitle;
    int numRows = 0;
    int numInstancesCreated = 0;
    ItemList listItem;
    int oneCellNum = 1;
    int heightCell = kHeightCell;
    int totalItem = 0;
    std::function<void(UILanguage&)> callbackClose;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class SettingViewController : public PopViewController, public Singleton<SettingViewController> {
public:
    static constexpr const char* PREFAB_APP = "App/Prefab/Setting/UISettingController";
    static constexpr const char* PREFAB = "Common/Prefab/Setting/UISettingController";

    void Init();
    void ViewDidLoad() override;

    Prefab<UISettingControllerBase> uiSettingPrefab;
    Handle<UISettingControllerBase> uiSetting;
};

/// The language list as a screen of its own.
class LanguageViewController : public PopViewController, public Singleton<LanguageViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/Setting/UILanguage";
    void Init();
    void ViewDidLoad() override;

    Prefab<UILanguage> uiPrefab;
    Handle<UILanguage> ui;
};

}  // namespace zilun
