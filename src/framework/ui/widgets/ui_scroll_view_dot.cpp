/*
 * Builds a row of square dots and swaps their textures to mark one of them. SetTotal loads the
 * prefab once through Init, destroys the old dots, adds new ones and selects index 0.
 */
#include "framework/ui/widgets/ui_scroll_view_dot.h"

#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(UIDot, UIView) { schema.Field("image", &UIDot::image); }

ZILUN_COMPONENT(UIScrollViewDot, UIView) {}

void UIDot::UpdateItem(bool isSel) const {
    if (!image) return;
    // The dot keeps the size that its row gives it.
    if (TexturePtr texture = app_links::LoadTexture(isSel ? IMAGE_DOT_SEL : IMAGE_DOT_UNSEL)) {
        image->sprite = Sprite{texture, {}};
    }
}

void UIScrollViewDot::Init() {
    if (isInitialised_) return;
    isInitialised_ = true;
    indexSel = -1;
    uiDotPrefab = app_links::LoadPrefab(UIDot::PREFAB_UIDOT);
}

void UIScrollViewDot::AddItem() {
    UIDot& dot = uiDotPrefab.Instantiate(&object());
    dot.transform().scale = Vec2(1);
    // Taken before the dot joins the list, so indices start at 0 and match list positions.
    dot.index = count();
    const float h = transform().height();
    // The row's height is both sides: a row 24 high gets dots of 24 by 24.
    dot.transform().SetSize({h, h});
    dot.UpdateItem(false);
    listItem_.emplace_back(&dot);
}

void UIScrollViewDot::ClearAllItem() {
    for (const Handle<UIDot>& dot : listItem_) {
        if (dot) dot->object().Destroy();
    }
    listItem_.clear();
}

void UIScrollViewDot::SetTotal(int total) {
    Init();
    ClearAllItem();
    // Forgets the old selection; otherwise UpdateItem(0) could return early and leave the new
    // first dot unmarked.
    indexSel = -1;
    for (int i = 0; i < total; ++i) AddItem();
    UpdateItem(0);
}

void UIScrollViewDot::UpdateItem(int sel) {
    if (sel == indexSel) return;
    indexSel = sel;
    // With 3 dots, sel 5 is stored in indexSel and the dot marked before stays marked.
    if (sel < 0 || sel >= count()) return;
    for (const Handle<UIDot>& dot : listItem_) {
        if (dot) dot->UpdateItem(dot->index == sel);
    }
}

UIDot* UIScrollViewDot::GetItem(int idx) const {
    if (idx < 0 || idx >= count()) return nullptr;
    return listItem_[static_cast<size_t>(idx)].get();
}

}  // namespace zilun
