#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace zilun {
namespace {

constexpr int kPadding = 1;

}  // namespace

void GlyphAtlas::NewPage() {
    if (static_cast<int>(pages_.size()) >= kMostPages) {
        // Sizes that were drawn once during an animation fill the pages; start again with those
        // that are still drawn. Pages that a drawing holds stay alive until it lets go.
        pages_.clear();
        glyphs_.clear();
    }
    // RGBA, the layout that the renderer takes as it is.
    auto page = Texture::Create({kPageSize, kPageSize}, PixelFormat::RGBA32);
    // White everywhere, so that a glyph's filtered edge blends towards its own colour.
    auto pixels = page->mutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    pages_.push_back(std::move(page));
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

const AtlasGlyph& GlyphAtlas::Get(char32_t character, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const std::uint64_t key = std::uint64_t(character) << 24 | std::uint64_t(pixelSize) << 1 |
                              (style == FontStyle::Bold ? 1 : 0);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    const GlyphBitmap bitmap = Font::main().Rasterise(character, pixelSize, style);
    AtlasGlyph glyph;
    glyph.size = bitmap.size;
    glyph.bearing = bitmap.bearing;
    glyph.pixelSize = pixelSize;
    if (bitmap.size.x > 0 && bitmap.size.y > 0) {
        const int width = bitmap.size.x + 2 * kPadding;
        const int height = bitmap.size.y + 2 * kPadding;
        if (pages_.empty()) NewPage();
        if (shelfX_ + width > kPageSize) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_;
            shelfHeight_ = 0;
        }
        if (shelfY_ + height > kPageSize) NewPage();
        const TexturePtr& page = pages_.back();
        auto pixels = page->mutablePixels();
        // The page's rows run from the bottom up; the bitmap's from the top down.
        const int bottom = kPageSize - shelfY_ - height;
        for (int row = 0; row < bitmap.size.y; ++row) {
            const int y = bottom + kPadding + (bitmap.size.y - 1 - row);
            for (int column = 0; column < bitmap.size.x; ++column) {
                const int x = shelfX_ + kPadding + column;
                pixels[(std::size_t(y) * kPageSize + x) * 4 + 3] =
                    bitmap.coverage[std::size_t(row) * bitmap.size.x + column];
            }
        }
        glyph.page = page;
        glyph.uv = Rect{float(shelfX_ + kPadding) / kPageSize, float(bottom + kPadding) / kPageSize,
                        float(bitmap.size.x) / kPageSize, float(bitmap.size.y) / kPageSize};
        shelfX_ += width;
        shelfHeight_ = std::max(shelfHeight_, height);
    }
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace zilun
