#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/graphics/texture.h"
#include "engine/text/font.h"

namespace zilun {

/// A rasterised glyph's place in the atlas.
struct AtlasGlyph {
    TexturePtr page;  ///< White, with the glyph's coverage as alpha. Null for a blank glyph.
    Rect uv;
    Size size{0};  ///< In pixels at `pixelSize`.
    Vec2 bearing{0};
    int pixelSize = 0;
};

/// Glyphs rasterised at the sizes that they are drawn at, packed into a few textures.
class GlyphAtlas : public Singleton<GlyphAtlas> {
public:
    static constexpr int kPageSize = 512;
    /// Larger glyphs are rasterised at this size and drawn enlarged.
    static constexpr int kLargestPixelSize = 384;
    static constexpr int kMostPages = 32;

    const AtlasGlyph& Get(char32_t character, int pixelSize, FontStyle style);

private:
    void NewPage();

    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<TexturePtr> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace zilun
