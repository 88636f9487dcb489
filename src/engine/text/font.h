#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/singleton.h"

namespace zilun {

enum class FontStyle { Regular, Bold };

/// A glyph's coverage at one pixel size, rows from the top down.
struct GlyphBitmap {
    Size size{0};
    /// From the pen's position on the baseline to the bitmap's top left, in pixels, y upward.
    Vec2 bearing{0};
    std::vector<std::uint8_t> coverage;
};

/// The one game font. Measuring needs no graphics device and agrees with what is drawn.
///
/// Every length is in the unit of the font size asked for: the advances are the outlines' own,
/// scaled without hinting, so a text is as wide at 20 pixels as a tenth of it at 200.
class Font : public Singleton<Font> {
public:
    Font();
    ~Font();

    /// Opens both faces now; throws, naming the file, when one cannot give its glyphs. A start
    /// calls it, so that a damaged font ends the start rather than leaving every text blank.
    void Open();

    /// The sum of the characters' advances on one line, in the unit of `size`.
    float MeasureWidth(std::string_view text, float size, FontStyle style = FontStyle::Regular);
    bool HasGlyph(char32_t character);

    float Advance(char32_t character, float size, FontStyle style = FontStyle::Regular);
    /// From one baseline to the next.
    float LineHeight(float size, FontStyle style = FontStyle::Regular);
    /// From the top of a line to its baseline.
    float Ascent(float size, FontStyle style = FontStyle::Regular);

    /// A character the font lacks draws as the font's own box for missing glyphs.
    GlyphBitmap Rasterise(char32_t character, int pixelSize, FontStyle style);

private:
    struct Face;
    Face& FaceFor(FontStyle style);

    struct Library;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Face> faces_[2];
};

}  // namespace zilun
