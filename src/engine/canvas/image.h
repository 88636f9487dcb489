#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/texture.h"

namespace zilun {

/// A sprite drawn in its object's rectangle; without a sprite, a plain fill of `color`.
/// In templates: texture="resource/path" border="l b r t" (a border makes it Sliced) type="Fit".
class Image : public Graphic {
public:
    enum class Type {
        Simple,  ///< Stretched.
        Sliced,  ///< Stretched between the sprite's borders, which shrink when they do not fit.
        Fit,     ///< As large as fits, undistorted.
        Cover,   ///< Filling the rectangle, undistorted and cropped.
    };

    void Paint(Painter& painter) const override;

    Sprite sprite;
    Type type = Type::Simple;
};

/// A texture stretched over its object's rectangle; nothing without one.
class RawImage : public Graphic {
public:
    void Paint(Painter& painter) const override;

    TexturePtr texture;
    bool keepsAspect = false;
};

}  // namespace zilun
