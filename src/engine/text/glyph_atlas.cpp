#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace zilun {
namespace {

constexpr int kPadding = 1;

TexturePtr BlankPage() {
    // RGBA, the layout that the renderer takes as it is.
    auto page =
        Texture::Create({GlyphAtlas::kPageSize, GlyphAtlas::kPageSize}, PixelFormat::RGBA32);
    // White everywhere, so that a glyph's filtered edge blends towards its own colour.
    auto pixels = page->mutablePixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    return page;
}

}  // namespace

void GlyphAtlas::NextPage() {
    const std::int64_t frame = Clock::main().frame();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    const auto oldest =
        std::min_element(pages_.begin(), pages_.end(),
                         [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
    if (static_cast<int>(pages_.size()) < kMostPages || oldest->lastUsed >= frame) {
        pages_.push_back({BlankPage(), frame});
        current_ = static_cast<int>(pages_.size()) - 1;
        return;
    }
    // Each level brings characters and sizes of its own, which would otherwise fill page after
    // page. The old page's glyphs go; a drawing that still holds it keeps it until it lets go.
    current_ = static_cast<int>(oldest - pages_.begin());
    std::erase_if(glyphs_, [this](const auto& item) { return item.second.page == current_; });
    *oldest = {BlankPage(), frame};
}

const AtlasGlyph& GlyphAtlas::Get(char32_t character, int pixelSize, FontStyle style) {
    pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
    const std::uint64_t key = std::uint64_t(character) << 24 | std::uint64_t(pixelSize) << 1 |
                              (style == FontStyle::Bold ? 1 : 0);
    const std::int64_t frame = Clock::main().frame();
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        if (found->second.page >= 0) pages_[std::size_t(found->second.page)].lastUsed = frame;
        return found->second.glyph;
    }

    const GlyphBitmap bitmap = Font::main().Rasterise(character, pixelSize, style);
    Entry entry;
    AtlasGlyph& glyph = entry.glyph;
    glyph.size = bitmap.size;
    glyph.bearing = bitmap.bearing;
    glyph.pixelSize = pixelSize;
    if (bitmap.size.x > 0 && bitmap.size.y > 0) {
        const int width = bitmap.size.x + 2 * kPadding;
        const int height = bitmap.size.y + 2 * kPadding;
        if (current_ < 0) NextPage();
        if (shelfX_ + width > kPageSize) {
            shelfX_ = 0;
            shelfY_ += shelfHeight_;
            shelfHeight_ = 0;
        }
        if (shelfY_ + height > kPageSize) NextPage();
        Page& page = pages_[std::size_t(current_)];
        page.lastUsed = frame;
        auto pixels = page.texture->mutablePixels();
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
        glyph.page = page.texture;
        glyph.uv = Rect{float(shelfX_ + kPadding) / kPageSize, float(bottom + kPadding) / kPageSize,
                        float(bitmap.size.x) / kPageSize, float(bitmap.size.y) / kPageSize};
        entry.page = current_;
        shelfX_ += width;
        shelfHeight_ = std::max(shelfHeight_, height);
    }
    return glyphs_.insert_or_assign(key, std::move(entry)).first->second.glyph;
}

}  // namespace zilun
