#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace zilun {

/// Places a list of objects in the cells of a rectangle, row by row from its lower edge up. A plain
/// helper, not a component.
class LayOut {
public:
    int count() const { return static_cast<int>(listItem_.size()); }
    void AddItem(Object& obj) { listItem_.emplace_back(&obj); }
    /// Keeps the positions; only the object in that place changes.
    void ReplaceItem(int idx, Object& obj);
    Object* GetItem(int idx) const;
    void Clear() { listItem_.clear(); }
    void DestroyAllItem();

    Vec2 GetItemPostion(int i_row, int j_col) const;
    void LayOutItem();

    int row = 0;
    int col = 0;
    Rect rect;
    /// Scales sprites to fill `itemScaleRatio` of their cell.
    bool isAutoFitSize = false;
    float itemScaleRatio = 1;

private:
    std::vector<Handle<Object>> listItem_;
};

}  // namespace zilun
