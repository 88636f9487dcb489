/*
 * Runs a row of tabs, each created from a prefab with the segment as its delegate. A tap goes from
 * SegmentItem::OnClick to SegmentItemDidClick, which recolours the titles through Select and then
 * tells the segment's own delegate. InitValue has to come before AddItem, because colours and font
 * size are copied into each tab as it is added.
 */
#include "framework/ui/widgets/ui_segment.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/records/item_info.h"
#include "framework/ui/widgets/text_width.h"

namespace zilun {

ZILUN_COMPONENT(SegmentItem, UIView) {
    schema.Field("imageSel", &SegmentItem::imageSel);
    schema.Field("textTitle", &SegmentItem::textTitle);
    schema.Field("colorSel", &SegmentItem::colorSel);
    schema.Field("colorUnSel", &SegmentItem::colorUnSel);
    schema.Handler("OnClick", &SegmentItem::OnClick);
}

ZILUN_COMPONENT(UISegment, UIView) {
    schema.Field("objContent", &UISegment::objContent);
    schema.Field("segmentItem", &UISegment::segmentItem);
    schema.Field("colorSel", &UISegment::colorSel);
    schema.Field("colorUnSel", &UISegment::colorUnSel);
    schema.Field("itemFontSize", &UISegment::itemFontSize);
}

void SegmentItem::UpdateInfo(std::shared_ptr<ItemInfo> info) {
    infoItem = std::move(info);
    if (!textTitle) return;
    // A refreshed tab shows as unselected until the next SetSelect.
    textTitle->color = colorUnSel;
    textTitle->text = infoItem ? infoItem->title : "";
}

void SegmentItem::SetSelect(bool isSel) {
    if (textTitle) textTitle->color = isSel ? colorSel : colorUnSel;
}

void SegmentItem::ShowImageBg(bool isShow) const { SetActive(imageSel.get(), isShow); }

void SegmentItem::OnClick() {
    if (iDelegate) iDelegate->SegmentItemDidClick(*this);
}

void UISegment::InitValue(int fontsize, Color sel, Color unsel) {
    itemFontSize = fontsize;
    colorSel = sel;
    colorUnSel = unsel;
}

void UISegment::AddItem(std::shared_ptr<ItemInfo> info) {
    // Without a content object the tabs go directly under the segment.
    Object* row = objContent ? objContent.get() : &object();
    SegmentItem& item = segmentItem.Instantiate(row);
    item.iDelegate = this;
    item.index = GetCount();
    listItem_.emplace_back(&item);
    // Both colours must be set before UpdateInfo, which paints the title with colorUnSel.
    item.colorSel = colorSel;
    item.colorUnSel = colorUnSel;
    if (item.textTitle) item.textTitle->fontSize = itemFontSize;
    // Copied first because info is moved away on the next line, while the width still needs the
    // title.
    const std::string title = info ? info->title : "";
    item.UpdateInfo(std::move(info));
    item.transform().SetSize({TextWidth(title, itemFontSize), row->transform().height()});
    item.transform().scale = Vec2(1);
}

// An index that no tab has leaves every title unselected and reports nothing, though indexSelect
// still takes the value.
void UISegment::Select(int idx, bool isClick) {
    indexSelect = idx;
    // Walks a copy, since OnClick reaches the owner's delegate, which may add tabs and so
    // invalidate iterators of listItem_.
    for (const Handle<SegmentItem>& handle : std::vector(listItem_)) {
        SegmentItem* item = handle.get();
        if (!item) continue;
        const bool selected = item->index == idx;
        item->SetSelect(selected);
        if (selected && isClick) item->OnClick();
    }
}

void UISegment::SegmentItemDidClick(SegmentItem& item) {
    // Passing false stops the recursion: Select(0, true) calls OnClick, which comes back here once
    // and only recolours.
    Select(item.index, false);
    if (iDelegate) iDelegate->SegmentDidClick(*this, item);
}

// Matches the index stored in the tab, not its position in the list, and returns null when none
// fits.
SegmentItem* UISegment::GetItem(int idx) const {
    for (const Handle<SegmentItem>& item : listItem_) {
        if (item && item->index == idx) return item.get();
    }
    return nullptr;
}

void UISegment::ShowItemImageBg(bool isShow) {
    for (const Handle<SegmentItem>& item : listItem_) {
        if (item) item->ShowImageBg(isShow);
    }
}

}  // namespace zilun
