#pragma once

#include "engine/base/singleton.h"
#include "engine/graphics/texture.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "framework/ui/widgets/ui_segment.h"

namespace zilun {

class Image;
class RawImage;
class UIText;

/// One level of the learning progress: its picture, its title once won, and its status.
class UILearnProgressCellItem : public UICellItemBase {
public:
    /// The title of a level not yet won.
    static constexpr const char* kHiddenTitle = "******";

    void UpdateItem(const ItemList& list) override;
    void UpdateInfo(const ItemInfo& info);
    void UpdateIcon(const TexturePtr& tex, Color color);
    void SetItemType(int type) { itemType = type; }
    void SetSelect(bool isSel);
    bool IsLock() const override { return false; }
    void LayOut() override;

    Handle<Image> imageBg;
    Handle<Image> imageIcon;
    Handle<Object> objIconContent;
    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    int itemType = 0;
    Color colorSel = Color::Red();
    Color colorUnSel = Color::White();
};

/// The levels of a place, a tab per place.
class UILearnProgress : public UITableViewControllerBase, public ISegmentDelegate {
public:
    static constexpr int kHeightCell = 256;

    void ParserSortList();
    void UpdateList();
    void UpdateSortList(int idx);
    void OnBtnClickBack();
    void SegmentDidClick(UISegment& seg, SegmentItem& item) override;
    TableViewCell& GetRowCell(TableView& table, int row) override;
    void LayOut() override;

    Handle<RawImage> imageBg;
    Handle<UISegment> uiSegment;
    Handle<UIText> textTitle;
    ItemList listItemGuanka;
    Color colorSel = Color::Red();
    Color colorUnSel = Color::White();
    int indexSegment = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class LearnViewController : public PopViewController, public Singleton<LearnViewController> {
public:
    static constexpr const char* PREFAB = "AppCommon/Prefab/Learn/UILearnProgress";
    void Init();
    void ViewDidLoad() override;

    Prefab<UILearnProgress> uiPrefab;
    Handle<UILearnProgress> ui;
};

}  // namespace zilun
