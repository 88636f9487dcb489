#pragma once

#include "engine/scene/object.h"

namespace zilun {

class Painter;

/// A component that draws. Its fields are plain data: each frame the renderer lists what every
/// graphic would draw, and touches the screen only when that list has changed.
class Graphic : public Component {
public:
    /// Adds this graphic's shapes, in its object's own space.
    virtual void Paint(Painter& painter) const = 0;

    /// The box around what is drawn, in the object's own space.
    virtual Rect localBounds() const { return transform().rect(); }
    Rect worldBounds() const { return transform().localToWorld().Bounds(localBounds()); }

    Color color = Color::White();
};

}  // namespace zilun
