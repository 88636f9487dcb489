#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/texture.h"

namespace zilun {

/// A sprite in the world, centred on its object. In templates: texture="resource/path".
class SpriteRenderer : public Graphic {
public:
    enum class Mode {
        Natural,  ///< 100 of the texture's pixels to a world unit.
        Stretch,  ///< `size` exactly.
        Fit,      ///< As large as fits `size`, undistorted.
        FitRect,  ///< As large as fits the object's rectangle, undistorted.
    };

    void Paint(Painter& painter) const override;
    Rect localBounds() const override { return Rect::Around({0, 0}, drawnSize()); }
    Vec2 drawnSize() const;

    Sprite sprite;
    Mode mode = Mode::Natural;
    Vec2 size{1};
};

}  // namespace zilun
