#pragma once

#include "engine/base/singleton.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "screens/common/segment_list_page.h"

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
    void UpdateIcon(const TexturePtr& tex, Color color) const;
    void SetItemType(int type) { itemType = type; }
    void SetSelect(bool isSel);
    /// `tex` with every pixel it draws in `color`, its opacity kept.
    TexturePtr GetIconFillColor(const Texture& tex, Color color) const;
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
    MaterialPtr shaderColor;

protected:
    void OnCreate() override;
};

/// The levels of a place, a tab per place.
class UILearnProgress : public UISegmentListPage {
public:
    /// The places before this one list their parsed levels; from it on, the level ids of the
    /// place's level file.
    static constexpr int kFirstPlaceById = 6;

    void ParserSortList();
    void UpdateTitle();
    void UpdateList();
    void UpdateSortList(int idx);
    void SegmentDidClick(UISegment& seg, SegmentItem& item) override;
    void LayOut() override;

    Handle<RawImage> imageBg;
    ItemList listItemGuanka;
    Color colorSel = Color::Red();
    Color colorUnSel = Color::White();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void PrepareItem(UICellItemBase& item) override;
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
