/*
 * Reads a line's points, width and shader from a template, paints the line and measures the box
 * around its points.
 */
#include "engine/world/line.h"

#include <glm/common.hpp>

#include "engine/graphics/painter.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(Line, Graphic) {
    schema.Custom("points", [](Line& self, const FieldValue& value) {
        // "x y z x y z ...": three numbers a point.
        const auto numbers = value.As<std::vector<float>>();
        // Checked before the old points are cleared, so a wrong count leaves them as they were.
        // Six numbers give two points, and an empty list gives none.
        if (numbers.size() % 3 != 0) throw Error("points need three numbers each");
        self.points.clear();
        for (std::size_t i = 0; i < numbers.size(); i += 3) {
            self.points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
        }
    });
    schema.Field("width", &Line::width);
    schema.Custom("shader", [](Line& self, const FieldValue& value) {
        self.material = Material::Create(value.text());
    });
}

void Line::Paint(Painter& painter) const { painter.Line(points, width, color); }

Rect Line::localBounds() const {
    if (points.empty()) return {};
    // Starting from the first point, not from zero, keeps the origin out of the box when the line
    // lies away from it.
    Vec2 low(points.front()), high(points.front());
    for (const Vec3& point : points) {
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect::Between(low, high);
}

}  // namespace zilun
