/*
 * Builds, inverts and bounds maps of the plane, and writes vectors and rectangles as text for fmt.
 * From produces the two axes and the origin that operator* combines; Inverse and Bounds then work
 * through that same operator.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace zilun {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Scale multiplies each axis before the turn. At 90 degrees with scale (2, 3) the axes come
    // out as about (0, 2) and (-3, 0).
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // For a map made by From the determinant is scale.x * scale.y, so a zero on either axis ends
    // here, before the divisions below.
    if (std::abs(determinant) < 1e-12f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse;
    inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
    inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
    // The origin must be zero while operator* runs on the next line, so that it applies the linear
    // part alone.
    inverse.origin = Vec2(0);
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 corners[] = {*this * rect.min(), *this * Vec2(rect.x + rect.width, rect.y),
                            *this * rect.max(), *this * Vec2(rect.x, rect.y + rect.height)};
    // Starting from a real corner keeps the point (0, 0) out of the box when the image lies away
    // from it.
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

}  // namespace zilun

fmt::format_context::iterator fmt::formatter<zilun::Vec2>::format(zilun::Vec2 v,
                                                                  format_context& context) {
    return fmt::format_to(context.out(), "({}, {})", v.x, v.y);
}

fmt::format_context::iterator fmt::formatter<zilun::Vec3>::format(zilun::Vec3 v,
                                                                  format_context& context) {
    return fmt::format_to(context.out(), "({}, {}, {})", v.x, v.y, v.z);
}

fmt::format_context::iterator fmt::formatter<zilun::Rect>::format(const zilun::Rect& r,
                                                                  format_context& context) {
    return fmt::format_to(context.out(), "[{}, {}, {}, {}]", r.x, r.y, r.width, r.height);
}
