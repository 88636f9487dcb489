/*
 * Holds its contents as one texture, and drawing swaps that texture for another instead of writing
 * into it.
 */
#include "engine/graphics/render_target.h"

namespace zilun {

RenderTarget::RenderTarget(Size size) : pixels_(Texture::Create(size)) {}

void RenderTarget::Blit(const Texture& source, const Material* material) {
    TexturePtr scaled = source.size() == size()
                            ? source.Cropped({0, 0, float(size().x), float(size().y)})
                            : source.Resized(size());
    pixels_ = material ? material->Apply(*scaled) : scaled;
}

TexturePtr RenderTarget::ReadPixels(const Rect& area, PixelFormat format) const {
    return pixels_->Cropped(area, format);
}

void RenderTarget::Assign(TexturePtr pixels) {
    // Null or a texture of another size is ignored, so the contents and size() stay as they were.
    if (pixels && pixels->size() == size()) pixels_ = std::move(pixels);
}

}  // namespace zilun
