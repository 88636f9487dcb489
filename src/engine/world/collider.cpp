/*
 * Tests whether a point in the object's space lies in a box or in a triangle of a mesh, by x and y
 * alone.
 */
#include "engine/world/collider.h"

#include <cmath>

#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(BoxCollider, Component) { schema.Field("size", &BoxCollider::size); }

ZILUN_COMPONENT(MeshCollider, Component) {}

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Each product's sign tells on which side of an edge the point lies. Mixed signs mean outside, so
// either winding works, and a zero, on an edge, does not exclude the point.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    if (Cross(b - a, c - a) == 0) return false;  // a triangle without area holds nothing
    const float d1 = Cross(b - a, p - a);
    const float d2 = Cross(c - b, p - b);
    const float d3 = Cross(a - c, p - c);
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNegative && hasPositive);
}

}  // namespace

bool BoxCollider::Contains(Vec2 localPoint) const {
    // A size of 1 by 1 takes -0.5 to 0.5 on both axes, edges included.
    return std::abs(localPoint.x) <= size.x / 2 && std::abs(localPoint.y) <= size.y / 2;
}

bool MeshCollider::Contains(Vec2 localPoint) const {
    if (!mesh) return false;
    const auto& vertices = mesh->vertices;
    const auto& triangles = mesh->triangles;
    const int count = static_cast<int>(vertices.size());
    // The bound i + 2 leaves out an incomplete triple at the end.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        if (InTriangle(localPoint, Vec2(vertices[a]), Vec2(vertices[b]), Vec2(vertices[c]))) {
            return true;
        }
    }
    return false;
}

}  // namespace zilun
