/*
 * Measures gaps between objects and the edges around them, and counts the children that take part
 * in a layout. Each measurement turns its objects into boxes, finds the facing edges as centre
 * plus or minus half the size, and returns either the middle of the gap or its length. Nothing is
 * stored or moved, so the result holds only for the positions and sizes at the time of the call.
 */
#include "framework/layout/layouts/layout_util.h"

#include <cmath>

#include "framework/layout/layouts/banner_space.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

namespace {

// `position` is used as the centre of the box, with zero at the centre of the surrounding area and
// y growing upward. An object whose anchored position means something else gives shifted results.
struct Box {
    Vec2 position;
    Vec2 size;
};

Box BoxOf(const Object& obj) { return {obj.transform().anchoredPosition, obj.transform().size()}; }

Vec2 ParentSize(const Object& obj) { return obj.transform().parentRect().size(); }

// The bounds run from minus half to plus half their size. For a box at y 100 with height 40 in
// bounds 400 high, UP gives (120 + 200) / 2 = 160. `bottom` raises the lower edge alone: with 50,
// DOWN gives (80 - 150) / 2 = -35.
float BetweenEdgeAndBounds(const Box& box, Vec2 bounds, LayOutBase::Align align, float bottom) {
    using Align = LayOutBase::Align;
    switch (align) {
        case Align::UP: return (box.position.y + box.size.y / 2 + bounds.y / 2) / 2;
        case Align::DOWN: return (box.position.y - box.size.y / 2 + (-bounds.y / 2 + bottom)) / 2;
        case Align::LEFT: return (box.position.x - box.size.x / 2 - bounds.x / 2) / 2;
        case Align::RIGHT: return (box.position.x + box.size.x / 2 + bounds.x / 2) / 2;
        // An alignment that is not one plain side yields 0, the centre of the bounds.
        default: return 0;
    }
}

}  // namespace

int LayoutUtil::GetChildCount(const Object& parent, bool includeHide) const {
    int count = 0;
    for (const Object* child : parent.children()) {
        if (!includeHide && !child->isActive()) continue;
        // Children that opt out of layout are left out even when hidden ones are counted.
        if (IsIgnoredByLayout(*child)) continue;
        ++count;
    }
    return count;
}

float LayoutUtil::GetBetweenParentCenter(const Object& obj, LayOutBase::Align align,
                                         bool enableOffsetAdBanner) const {
    // The banner height changes the result for DOWN only.
    const float banner = enableOffsetAdBanner ? BannerSpace::main().heightAdCanvas : 0;
    return BetweenEdgeAndBounds(BoxOf(obj), ParentSize(obj), align, banner);
}

float LayoutUtil::GetBetweenScreenCenter(const Object& obj, LayOutBase::Align align) const {
    // The object's position is still relative to its own anchor, so that anchor has to lie at the
    // canvas centre for the result to fit.
    return BetweenEdgeAndBounds(BoxOf(obj), app_links::CanvasSize(), align, 0);
}

float LayoutUtil::GetBetweenCenterX(const Object& obj1, const Object& obj2) const {
    Box left = BoxOf(obj2);
    Box right = BoxOf(obj1);
    // Sorting by centre makes the argument order irrelevant. With centres -100 and 60 and widths
    // 40 and 20, the facing edges are -80 and 50, and the middle is -15.
    if (right.position.x < left.position.x) std::swap(left, right);
    return ((left.position.x + left.size.x / 2) + (right.position.x - right.size.x / 2)) / 2;
}

float LayoutUtil::GetBetweenCenterY(const Object& obj1, const Object& obj2) const {
    Box lower = BoxOf(obj2);
    Box upper = BoxOf(obj1);
    if (upper.position.y < lower.position.y) std::swap(lower, upper);
    return ((lower.position.y + lower.size.y / 2) + (upper.position.y - upper.size.y / 2)) / 2;
}

float LayoutUtil::GetBetweenSideAndTargetSize(const Object& obj, LayOutSize::SideType type) const {
    const Box box = BoxOf(obj);
    const Vec2 parent = ParentSize(obj);
    switch (type) {
        case LayOutSize::SideType::LEFT:
            // In a parent 400 wide, an object 100 wide at x 50 has its left edge at 0, so the gap
            // is 200. An object that sticks out past the edge gives the overhang as a positive
            // number.
            return std::abs(-parent.x / 2 - (box.position.x - box.size.x / 2));
        case LayOutSize::SideType::RIGHT:
            return std::abs(parent.x / 2 - (box.position.x + box.size.x / 2));
        case LayOutSize::SideType::UP:
            return std::abs(parent.y / 2 - (box.position.y + box.size.y / 2));
        case LayOutSize::SideType::DOWN:
            return std::abs(-parent.y / 2 - (box.position.y - box.size.y / 2));
    }
    return 0;
}

float LayoutUtil::GetBetweenTwoTargetSize(const Object& obj1, const Object& obj2,
                                          bool isHeight) const {
    // Both uses order the two by height, so on one line the second counts as the lower one.
    Box lower = BoxOf(obj2);
    Box upper = BoxOf(obj1);
    if (upper.position.y < lower.position.y) std::swap(lower, upper);
    if (isHeight) {
        // A lower top edge at -80 and an upper bottom edge at 70 give 150. Overlapping objects
        // also give a positive number, the depth of the overlap.
        return std::abs((lower.position.y + lower.size.y / 2) -
                        (upper.position.y - upper.size.y / 2));
    }
    return std::abs((lower.position.x + lower.size.x / 2) - (upper.position.x - upper.size.x / 2));
}

}  // namespace zilun
