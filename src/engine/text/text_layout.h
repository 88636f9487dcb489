#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/text/font.h"

namespace zilun {

/// A character with the colour that tags gave it; none means the text's own colour.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<Color> color;
};

/// Reads `<color=#RRGGBB>` and `<color=#RRGGBBAA>` … `</color>`, which nest. Anything else that
/// looks like a tag is text.
std::vector<StyledCharacter> ParseColorTags(std::string_view text);
std::string StripColorTags(std::string_view text);

struct TextLine {
    std::vector<PlacedGlyph> glyphs;  ///< Pens from 0 along a baseline at 0.
    float width = 0;                  ///< Without the spaces it ends in.
};

struct TextLayoutOptions {
    float fontSize = 64;
    FontStyle style = FontStyle::Regular;
    /// Lines wrap to stay within it; none keeps every line whole.
    std::optional<float> maxWidth;
    float lineSpacing = 1;
};

/// Lines broken where the Unicode line-breaking rules allow: between words, between Chinese
/// characters but never before a closing mark. A word longer than a line is broken where it must.
std::vector<TextLine> BreakLines(const std::vector<StyledCharacter>& characters, Color color,
                                 const TextLayoutOptions& options);

/// The height of `lines` lines: the first line's height, and a spaced line for each further one.
float BlockHeight(int lines, const TextLayoutOptions& options);

}  // namespace zilun
