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
    /// Pages kept: past these, the page that no frame has used for longest makes way for new
    /// glyphs. A frame that needs more gets more.
    static constexpr int kMostPages = 8;

    /// The glyph, valid until the next call.
    const AtlasGlyph& Get(char32_t character, int pixelSize, FontStyle style);
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        TexturePtr texture;
        std::int64_t lastUsed = 0;  ///< The frame that last drew one of its glyphs.
    };
    struct Entry {
        AtlasGlyph glyph;
        int page = -1;
    };

    /// Starts a page for new glyphs: another, or a fresh one in place of the page used longest ago.
    void NextPage();

    std::unordered_map<std::uint64_t, Entry> glyphs_;
    std::vector<Page> pages_;
    int current_ = -1;  ///< The page that new glyphs go to.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace zilun
