/*
 * Places the active children in a grid of equal cells inside the object's rectangle. It derives
 * the column count from the width, centres the whole block, then overwrites each child's anchors,
 * size and position, so values set on them by hand do not last.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(GridLayout, Component) {
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
}

void GridLayout::Arrange() {
    std::vector<Object*> cells;
    for (Object* child : object().children()) {
        if (child->isActive()) cells.push_back(child);
    }
    if (cells.empty()) return;

    const Rect area = transform().rect();
    const Vec2 pitch = cellSize + spacing;
    int columns = 1;
    if (pitch.x > 0) {
        // The last column needs no gap after it, so one spacing is added to the width: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = std::max(1, static_cast<int>(std::floor((area.width + spacing.x) / pitch.x)));
    }
    const int count = static_cast<int>(cells.size());
    // A single short row is centred by the cells it has, not by the columns that would fit.
    const int used = std::min(columns, count);
    // Rounds up: 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 block{used * pitch.x - spacing.x, rows * pitch.y - spacing.y};
    // The centre of the first cell, from the centre of the rectangle; rows run downward.
    const Vec2 first{-block.x / 2 + cellSize.x / 2, block.y / 2 - cellSize.y / 2};

    for (int i = 0; i < count; ++i) {
        Transform& cell = cells[i]->transform();
        const int column = i % columns;
        const int row = i / columns;
        const Vec2 centre =
            first + Vec2(static_cast<float>(column) * pitch.x, -static_cast<float>(row) * pitch.y);
        cell.anchorMin = cell.anchorMax = Vec2(0.5f);
        cell.sizeDelta = cellSize;
        // The position places the pivot, not the centre; a pivot of (0, 0) therefore moves it half
        // a cell left and down.
        cell.anchoredPosition = centre + (cell.pivot - Vec2(0.5f)) * cellSize;
    }
}

}  // namespace zilun
