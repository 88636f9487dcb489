#pragma once

#include "framework/layout/layouts/lay_out_base.h"

namespace zilun {

/// Places the direct children in cells of `row` rows and `col` columns. Row 0 is the bottom one.
class CellLayoutBase : public LayOutBase {
public:
    void LayOut() override;
    /// The anchored position of cell (r, c); may resize `obj` to the cell.
    virtual Vec2 GetItemPostion(Object& obj, int r, int c) = 0;

    int row = 1;
    int col = 1;
    /// The layout sets the children's height or width to the cell's.
    bool childControlHeight = false;
    bool childControlWidth = false;
    /// Start at the edge instead of aligning the block.
    bool childForceExpandHeight = false;
    bool childForceExpandWidth = false;

protected:
    /// The cell size, after resizing `obj` where the layout controls it.
    Vec2 ItemSize(Object& obj) const;
};

/// One row or one column of the direct children.
class HorizontalOrVerticalLayoutBase : public CellLayoutBase {
public:
    Vec2 GetItemPostion(Object& obj, int r, int c) override;
};

class LayOutHorizontal : public HorizontalOrVerticalLayoutBase {
public:
    void LayOut() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

class LayOutVertical : public HorizontalOrVerticalLayoutBase {
public:
    void LayOut() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

/// A grid of the `row` and `col` that the template or the screen gives it. With force-expand, the
/// gaps are worked out so that the items spread evenly, and kept in `space`.
class LayOutGrid : public CellLayoutBase {
public:
    Vec2 GetItemPostion(Object& obj, int r, int c) override;

protected:
    void OnFirstFrame() override { LayOut(); }
};

}  // namespace zilun
