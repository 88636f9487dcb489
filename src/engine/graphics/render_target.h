#pragma once

#include "engine/graphics/material.h"

namespace zilun {

/// A picture off the screen that can be drawn into and read back.
class RenderTarget {
public:
    explicit RenderTarget(Size size);

    Size size() const { return pixels_->size(); }

    /// Replaces the contents with `source`, stretched to fit and passed through `material`.
    void Blit(const Texture& source, const Material* material = nullptr);

    TexturePtr ReadPixels(const Rect& area, PixelFormat format = PixelFormat::ARGB32) const;

    /// Replaces the contents with a drawing of the same size.
    void Assign(TexturePtr pixels);

private:
    TexturePtr pixels_;
};

}  // namespace zilun
