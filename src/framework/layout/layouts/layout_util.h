#pragma once

#include <algorithm>

#include "engine/base/singleton.h"
#include "framework/layout/layouts/lay_out_base.h"
#include "framework/layout/layouts/lay_out_size.h"

namespace zilun {

/// The cells along one side of a layout that is given `count` rows or columns. A count below one
/// (a template's 0, a grid that has not been told its size yet) is taken as one, so that the side
/// is one cell and nothing divides by zero.
inline int CellsAlong(int count) { return std::max(count, 1); }

/// Geometry that the layouts share. Each object's anchored position and size are used as they
/// are, so the objects compared must share one anchor frame, as siblings do.
class LayoutUtil : public Singleton<LayoutUtil> {
public:
    int GetChildCount(const Object& parent, bool includeHide) const;

    /// The middle of the gap between `obj`'s edge and its parent's on the side `align`.
    float GetBetweenParentCenter(const Object& obj, LayOutBase::Align align,
                                 bool enableOffsetAdBanner) const;
    /// The middle of the gap between two objects side by side.
    float GetBetweenCenterX(const Object& obj1, const Object& obj2) const;
    /// The middle of the gap between two objects one above the other.
    float GetBetweenCenterY(const Object& obj1, const Object& obj2) const;
    /// The distance between `obj`'s edge and its parent's on that side.
    float GetBetweenSideAndTargetSize(const Object& obj, LayOutSize::SideType type) const;
    /// The distance from the lower object's near edge to the upper one's, across or up.
    float GetBetweenTwoTargetSize(const Object& obj1, const Object& obj2, bool isHeight) const;
    /// As GetBetweenParentCenter, with the canvas in place of the parent and no banner.
    float GetBetweenScreenCenter(const Object& obj, LayOutBase::Align align) const;
};

}  // namespace zilun
