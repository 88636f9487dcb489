#pragma once

#include <string>

#include "engine/base/singleton.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "framework/ui/widgets/ui_segment.h"

namespace zilun {

class UIButton;
class UIImage;
class UIText;
class UILoveCellItem;

using OnUILoveCellItemDelegate = std::function<void(UILoveCellItem& cell)>;

/// One favourite: its idiom with pinyin, or the question of a riddle or saying.
class UILoveCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;
    void UpdateInfo(const DBItemInfoPtr& info);
    bool IsLock() const override { return false; }
    void OnClickBtnDelete();

    Handle<UIImage> imageBg;
    Handle<UIButton> btnDelete;
    Handle<UIText> textTitle;
    Handle<UIText> textPinyin;
    WordItemInfoPtr infoItem;
    std::string gameId;
    OnUILoveCellItemDelegate callbackClickDelete;
};

/// The favourites page: a tab per puzzle family of the place list, the family's favourites newest
/// first, their details, and deleting one or all.
class UILoveController : public UITableViewControllerBase, public ISegmentDelegate {
public:
    static constexpr int kHeightCell = 256;
    static constexpr float kGapBelowTabs = 16;
    /// The gap of the tab row's layout.
    static constexpr float kTabGap = 8;

    void UpdateSegment();
    void UpdateList();
    void OnBtnClickBack();
    void OnBtnClickDeleteAll();
    void OnCellItemDidClick(UICellItemBase& item) override;
    void OnCellItemDidClickDelete(UILoveCellItem& ui);
    void SegmentDidClick(UISegment& seg, SegmentItem& item) override;
    TableViewCell& GetRowCell(TableView& table, int row) override;
    void LayOut() override;
    /// Whether a place of the same puzzle family is in the list.
    static bool IsRepeatGameId(const ItemList& list, const ItemInfo& info);

    Handle<UIButton> btnDeleteAll;
    Handle<UISegment> uiSegment;
    Handle<Object> tableViewTemplate;
    Handle<Object> topBar;
    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    int indexSegment = 0;
    std::string gameId;
    /// The places that the tabs stand for, one per puzzle family.
    ItemList listPlace;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class LoveViewController : public PopViewController, public Singleton<LoveViewController> {
public:
    static constexpr const char* PREFAB = "AppCommon/Prefab/Love/UILoveController";
    void Init();
    void ViewDidLoad() override;

    Prefab<UILoveController> uiPrefab;
    Handle<UILoveController> ui;
};

}  // namespace zilun
