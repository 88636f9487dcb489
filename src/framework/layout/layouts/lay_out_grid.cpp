/*
 * Places the direct children of an object in rows and columns. CellLayoutBase::LayOut walks the
 * children, turns a running count into a cell and asks the subclass for that cell's position,
 * which may also resize the child. A single row or column first recounts its children to set its
 * length, while a grid uses the row and col it was given. Both work from the size of the child at
 * hand, so cells line up only if the children are of equal size.
 */
#include "framework/layout/layouts/lay_out_grid.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/layout/layouts/layout_util.h"

namespace zilun {

ZILUN_COMPONENT(CellLayoutBase, LayOutBase) {
    schema.Field("row", &CellLayoutBase::row);
    schema.Field("col", &CellLayoutBase::col);
    schema.Field("childControlHeight", &CellLayoutBase::childControlHeight);
    schema.Field("childControlWidth", &CellLayoutBase::childControlWidth);
    schema.Field("childForceExpandHeight", &CellLayoutBase::childForceExpandHeight);
    schema.Field("childForceExpandWidth", &CellLayoutBase::childForceExpandWidth);
}
ZILUN_COMPONENT(HorizontalOrVerticalLayoutBase, CellLayoutBase) {}
ZILUN_COMPONENT(LayOutHorizontal, HorizontalOrVerticalLayoutBase) {}
ZILUN_COMPONENT(LayOutVertical, HorizontalOrVerticalLayoutBase) {}
ZILUN_COMPONENT(LayOutGrid, CellLayoutBase) {}

void CellLayoutBase::LayOut() {
    // Without cells there is nowhere to put anything, and nothing to divide by.
    if (!Enable() || row <= 0 || col <= 0) return;
    // Counts placed children only, so a skipped child leaves no empty cell.
    int k = 0;
    for (Object* child : object().children()) {
        if (IsIgnoredByLayout(*child)) continue;
        if (!enableHide && !child->isActive()) continue;
        // With 2 rows and 3 columns, child 3 gets r = 1 and c = 0. Top to bottom turns r into 0,
        // the lower row, and right to left turns c into 2. Children beyond row * col land in
        // further rows outside the block.
        int r = k / col;
        if (dispLayVertical == DispLayVertical::TOP_TO_BOTTOM) r = row - 1 - r;
        int c = k % col;
        if (dispLayHorizontal == DispLayHorizontal::RIGHT_TO_LEFT) c = col - 1 - c;
        child->transform().anchoredPosition = GetItemPostion(*child, r, c);
        LOG_DEBUG("GetItemPostion:idx={} r={} c={} pt={}", k, r, c,
                  child->transform().anchoredPosition);
        ++k;
    }
}

Vec2 CellLayoutBase::ItemSize(Object& obj) const {
    const Vec2 own = transform().size();
    Transform& item = obj.transform();
    Vec2 size = item.size();
    if (childControlWidth) {
        const int cols = CellsAlong(col);
        // A gap lies on both sides of every column, hence one more gap than columns: a width of
        // 340 with 3 columns and gaps of 10 leaves (340 - 40) / 3 = 100.
        size.x = (own.x - space.x * static_cast<float>(cols + 1)) / static_cast<float>(cols);
        item.sizeDelta.x = size.x;
    }
    if (childControlHeight) {
        const int rows = CellsAlong(row);
        size.y = (own.y - space.y * static_cast<float>(rows + 1)) / static_cast<float>(rows);
        item.sizeDelta.y = size.y;
    }
    return size;
}

namespace {

// Adds the cells and gaps before this one to the block's lower left corner. From -170, with items
// of 100 and gaps of 10, column 1 has its centre at -170 + 100 + 50 + 20 = 0.
Vec2 CellCentre(Vec2 start, Vec2 item, Vec2 space, int r, int c) {
    return {
        start.x + item.x * static_cast<float>(c) + item.x / 2 + space.x * static_cast<float>(c + 1),
        start.y + item.y * static_cast<float>(r) + item.y / 2 +
            space.y * static_cast<float>(r + 1)};
}

}  // namespace

Vec2 HorizontalOrVerticalLayoutBase::GetItemPostion(Object& obj, int r, int c) {
    const Vec2 own = transform().size();
    const Vec2 item = ItemSize(obj);
    const Vec2 block = item * Vec2(static_cast<float>(col), static_cast<float>(row)) +
                       space * Vec2(static_cast<float>(col + 1), static_cast<float>(row + 1));
    Vec2 start;
    // Force-expand only moves the start to the edge here; the gaps stay as set. Aligns that name
    // neither side, corner ones included, centre the block.
    if (childForceExpandWidth || align == Align::LEFT) {
        start.x = -own.x / 2;
    } else if (align == Align::RIGHT) {
        start.x = own.x / 2 - block.x;
    } else {
        start.x = -block.x / 2;
    }
    if (childForceExpandHeight || align == Align::DOWN) {
        start.y = -own.y / 2;
    } else if (align == Align::UP) {
        start.y = own.y / 2 - block.y;
    } else {
        start.y = -block.y / 2;
    }
    const Vec2 position = CellCentre(start, item, space, r, c);
    LOG_DEBUG("GetItemPostion:item_w={} item_h={} r={} c={} pt={} w={} h={}", item.x, item.y, r, c,
              position, own.x, own.y);
    return position;
}

void LayOutHorizontal::OnCreate() {
    // Replaces whatever the template gave, as a row has exactly one line.
    row = 1;
    col = GetChildCount(enableHide);
}

void LayOutHorizontal::LayOut() {
    if (!Enable()) return;
    // Counted afresh because children come and go. It has to follow the same enableHide rule as
    // the placing loop, or the block would have the wrong width.
    col = GetChildCount(enableHide);
    HorizontalOrVerticalLayoutBase::LayOut();
}

void LayOutVertical::OnCreate() {
    col = 1;
    row = GetChildCount(enableHide);
}

void LayOutVertical::LayOut() {
    if (!Enable()) return;
    row = GetChildCount(enableHide);
    HorizontalOrVerticalLayoutBase::LayOut();
}

Vec2 LayOutGrid::GetItemPostion(Object& obj, int r, int c) {
    const Vec2 own = transform().size();
    const Vec2 item = ItemSize(obj);
    const float cols = static_cast<float>(CellsAlong(col));
    const float rows = static_cast<float>(CellsAlong(row));
    const Vec2 block = item * Vec2(cols, rows) + space * Vec2(cols + 1, rows + 1);
    // A grid that is neither expanded nor centred starts its block at the middle: unlike a row or a
    // column, it has no centred fallback.
    Vec2 start{0};
    if (childForceExpandWidth) {
        // Shares the width left over among the gaps: 500 less three items of 100 leaves 200 for 4
        // gaps, so 50 each. If the layout also controls the width, ItemSize has already used up
        // the rest and the same gap comes out.
        space.x = (own.x - item.x * cols) / (cols + 1);
        start.x = -own.x / 2;
    } else if (align == Align::RIGHT) {
        start.x = own.x / 2 - block.x;
    } else if (align == Align::LEFT) {
        start.x = -own.x / 2;
    } else if (align == Align::CENTER) {
        start.x = -block.x / 2;
    }
    if (childForceExpandHeight) {
        space.y = (own.y - item.y * rows) / (rows + 1);
        start.y = -own.y / 2;
    } else if (align == Align::UP) {
        start.y = own.y / 2 - block.y;
    } else if (align == Align::DOWN) {
        start.y = -own.y / 2;
    } else if (align == Align::CENTER) {
        start.y = -block.y / 2;
    }
    return CellCentre(start, item, space, r, c);
}

}  // namespace zilun
