#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/material.h"

namespace zilun {

/// A smooth line through points of its object's space, with round joins and ends.
class Line : public Graphic {
public:
    void Paint(Painter& painter) const override;
    Rect localBounds() const override;

    std::vector<Vec3> points;  ///< The line lies at the depth of the first.
    float width = 1;           ///< In screen pixels.
    MaterialPtr material;
};

}  // namespace zilun
