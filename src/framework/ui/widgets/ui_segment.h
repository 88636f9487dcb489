#pragma once

#include <memory>
#include <vector>

#include "engine/template/template.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;
class ItemInfo;
class SegmentItem;
class Text;
class UISegment;

class ISegmentDelegate {
public:
    virtual ~ISegmentDelegate() = default;
    virtual void SegmentDidClick(UISegment& seg, SegmentItem& item) = 0;
};

class ISegmentItemDelegate {
public:
    virtual ~ISegmentItemDelegate() = default;
    virtual void SegmentItemDidClick(SegmentItem& item) = 0;
};

/// One tab of a segmented selector, showing the title of its record.
class SegmentItem : public UIView {
public:
    void UpdateInfo(std::shared_ptr<ItemInfo> info);
    /// Only the title's colour changes; the selection background stays as it is.
    void SetSelect(bool isSel);
    void ShowImageBg(bool isShow) const;
    void OnClick();

    Handle<Image> imageSel;
    Handle<Text> textTitle;
    int index = 0;
    Color colorSel = Color::Red();
    Color colorUnSel = Color::White();
    std::shared_ptr<ItemInfo> infoItem;
    ISegmentItemDelegate* iDelegate = nullptr;
};

/// A row of tabs. The owner learns of the first selection through the same call as of a tap, so
/// it sets `iDelegate` before UpdateList.
class UISegment : public UIView, public ISegmentItemDelegate {
public:
    void InitValue(int fontsize, Color sel, Color unsel);
    void AddItem(std::shared_ptr<ItemInfo> info);
    void Select(int idx, bool isClick);
    /// Selects the first tab and reports it.
    void UpdateList() { Select(0, true); }
    void SegmentItemDidClick(SegmentItem& item) override;
    SegmentItem* GetItem(int idx) const;
    int GetCount() const { return static_cast<int>(listItem_.size()); }
    void ShowItemImageBg(bool isShow);

    Handle<Object> objContent;
    Prefab<SegmentItem> segmentItem;
    int indexSelect = 0;
    Color colorSel = Color::Red();
    Color colorUnSel = Color::White();
    int itemFontSize = 24;
    ISegmentDelegate* iDelegate = nullptr;

private:
    std::vector<Handle<SegmentItem>> listItem_;
};

}  // namespace zilun
