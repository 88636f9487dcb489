/*
 * Keeps a list of object handles and spreads them over a grid inside a rectangle. An item's place
 * in the list decides its cell, and LayOutItem has to be called again after the list, the grid or
 * the rectangle changes.
 */
#include "framework/layout/layouts/lay_out.h"

#include <algorithm>

#include "engine/world/sprite_renderer.h"
#include "framework/layout/layouts/layout_util.h"

namespace zilun {

void LayOut::ReplaceItem(int idx, Object& obj) {
    if (idx < 0 || idx >= count()) return;
    listItem_[static_cast<size_t>(idx)] = &obj;
}

Object* LayOut::GetItem(int idx) const {
    if (idx < 0 || idx >= count()) return nullptr;
    return listItem_[static_cast<size_t>(idx)].get();
}

void LayOut::DestroyAllItem() {
    for (const Handle<Object>& item : listItem_) {
        if (item) item->Destroy();
    }
    listItem_.clear();
}

Vec2 LayOut::GetItemPostion(int i_row, int j_col) const {
    // With rect.x at -100 and cells 50 wide, column 1 has its centre at -100 + 50 + 25 = -25.
    const float cw = rect.width / static_cast<float>(CellsAlong(col));
    const float ch = rect.height / static_cast<float>(CellsAlong(row));
    return {rect.x + cw * static_cast<float>(j_col) + cw / 2,
            rect.y + ch * static_cast<float>(i_row) + ch / 2};
}

void LayOut::LayOutItem() {
    if (listItem_.empty() || row <= 0 || col <= 0) return;
    const float cw = rect.width / static_cast<float>(col);
    const float ch = rect.height / static_cast<float>(row);
    int i = 0;
    for (int j = 0; j < row; ++j) {
        for (int k = 0; k < col && i < count(); ++k, ++i) {
            Object* item = listItem_[static_cast<size_t>(i)].get();
            // An object that is gone still uses up its cell, so the others keep their places.
            if (!item) continue;
            item->transform().anchoredPosition = GetItemPostion(j, k);
            if (!isAutoFitSize) continue;
            const auto* sprite = item->Get<SpriteRenderer>();
            if (!sprite) continue;
            const Vec2 drawn = sprite->drawnSize();
            if (drawn.x <= 0 || drawn.y <= 0) continue;
            // The smaller ratio keeps the whole sprite inside: room of 40 by 40 for a sprite of 80
            // by 40 gives 0.5.
            const float m = std::min(cw * itemScaleRatio / drawn.x, ch * itemScaleRatio / drawn.y);
            item->transform().scale = Vec2(m);
        }
    }
}

}  // namespace zilun
