#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/material.h"

namespace zilun {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;        ///< (0, 0) is the texture's bottom left.
    std::vector<int> triangles;  ///< Three vertex indices each.
};

/// Draws a mesh with its material's "_MainTex".
class MeshRenderer : public Graphic {
public:
    void Paint(Painter& painter) const override;
    Rect localBounds() const override;

    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    MaterialPtr material;
};

}  // namespace zilun
