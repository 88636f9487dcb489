#pragma once

#include <string>

#include "engine/base/singleton.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "screens/common/segment_list_page.h"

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
class UILoveController : public UISegmentListPage {
public:
    static constexpr float kGapBelowTabs = 16;

    void UpdateSegment();
    void UpdateList();
    void OnBtnClickDeleteAll();
    void OnCellItemDidClick(UICellItemBase& item) override;
    void OnCellItemDidClickDelete(UILoveCellItem& ui);
    void SegmentDidClick(UISegment& seg, SegmentItem& item) override;
    void LayOut() override;
    /// Whether a place of the same puzzle family is in the list.
    static bool IsRepeatGameId(const ItemList& list, const ItemInfo& info);
    /// Whether the listed family keeps favourites: idioms, riddles and sayings do.
    bool HasStore() const;

    Handle<UIButton> btnDeleteAll;
    Handle<Object> tableViewTemplate;
    Handle<Object> topBar;
    Handle<UIText> textDetail;
    std::string gameId;
    /// The places that the tabs stand for, one per puzzle family.
    ItemList listPlace;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void PrepareItem(UICellItemBase& item) override;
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
