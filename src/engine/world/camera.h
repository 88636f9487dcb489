#pragma once

#include "engine/graphics/painter.h"
#include "engine/graphics/render_target.h"
#include "engine/scene/object.h"

namespace zilun {

/// Looks along +z at everything that is not under a canvas.
class Camera : public Component {
public:
    /// The camera that draws the world: the first active one, or null.
    static Camera* Active();

    // Screen points are pixels from the bottom left; their z is the distance from the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;

    /// How this camera sees the world on a screen of that size.
    WorldView view(Size screen) const;

    /// Draws the world alone into `target`.
    void Render(RenderTarget& target) const;

    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the visible height, in world units.
    float fieldOfView = 60;      ///< From bottom to top, when not orthographic.
    Color background = Color::Black();
};

}  // namespace zilun
