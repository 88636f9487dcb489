/*
 * Turns a string with colour tags into glyphs placed in the object's rectangle. Paint parses the
 * tags and lays the text out at full size, shrinks it if a minimum size allows, cuts it if it
 * still does not fit and an ellipsis is wanted, and then aligns the lines and passes their glyphs
 * to the painter in one call. Each layout carries the options it was made with, so the later steps
 * measure and draw at the size finally chosen. The preferred sizes are taken at the full font
 * size.
 */
#include "engine/canvas/text.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/template/schema.h"
#include "engine/text/text_layout.h"

namespace zilun {

ZILUN_COMPONENT(Text, Graphic) {
    schema.Field("text", &Text::text);
    schema.Field("fontSize", &Text::fontSize);
    schema.Enum("style", &Text::style, {"Regular", "Bold"});
    schema.Enum("align", &Text::align, {"Left", "Center", "Right"});
    schema.Enum("verticalAlign", &Text::verticalAlign, {"Top", "Middle", "Bottom"});
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("wrap", &Text::wrap);
    schema.Field("minFontSize", &Text::minFontSize);
    schema.Field("ellipsis", &Text::ellipsis);
}

namespace {

struct Laid {
    TextLayoutOptions options;
    std::vector<TextLine> lines;
};

Laid LayOut(const std::vector<StyledCharacter>& characters, Color color, float size,
            FontStyle style, std::optional<float> width, float lineSpacing) {
    Laid laid{{size, style, width, lineSpacing}, {}};
    laid.lines = BreakLines(characters, color, laid.options);
    return laid;
}

// Checks widths as well as height, since without a wrapping width a line can be any length. The
// slack lets a block 100.4 high pass in an area 100 high.
bool Fits(const Laid& laid, Vec2 area) {
    constexpr float kSlack = 0.5f;
    if (BlockHeight(static_cast<int>(laid.lines.size()), laid.options) > area.y + kSlack) {
        return false;
    }
    return std::all_of(laid.lines.begin(), laid.lines.end(),
                       [&](const TextLine& line) { return line.width <= area.x + kSlack; });
}

/// The longest start of `characters` that fits `area` with "…" after it, laid out as `laid` was.
Laid CutToFit(const std::vector<StyledCharacter>& characters, const Laid& laid, Color color,
              Vec2 area) {
    const TextLayoutOptions& o = laid.options;
    // Every candidate is laid out afresh, because the added "…" can change where lines break. It
    // takes the colour of the last character kept, or none of its own when nothing is left.
    const auto withEllipsis = [&](std::size_t count) {
        std::vector<StyledCharacter> cut(characters.begin(),
                                         characters.begin() + static_cast<std::ptrdiff_t>(count));
        // A line break or a space just before the "…" would leave it alone on a line.
        while (!cut.empty() && (cut.back().character == '\n' || cut.back().character == ' '))
            cut.pop_back();
        cut.push_back({U'…', cut.empty() ? std::nullopt : cut.back().color});
        return LayOut(cut, color, o.fontSize, o.style, o.maxWidth, o.lineSpacing);
    };
    std::size_t low = 0;
    std::size_t high = characters.size();
    while (low < high) {
        // Rounding up makes the loop end: with low 4 and high 5 it tries 5, where rounding down
        // would try 4 again and, if that fits, never move. If not even a bare "…" fits, low stays
        // 0 and the bare "…" is returned.
        const std::size_t middle = (low + high + 1) / 2;
        if (Fits(withEllipsis(middle), area)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return withEllipsis(low);
}

}  // namespace

void Text::Paint(Painter& painter) const {
    if (text.empty()) return;
    const Rect rect = transform().rect();
    const auto characters = ParseColorTags(text);
    // No width means that lines break without regard to the rectangle.
    const std::optional<float> width = wrap ? std::optional(rect.width) : std::nullopt;
    Laid laid = LayOut(characters, color, float(fontSize), style, width, lineSpacing);
    if (minFontSize > 0 && minFontSize < fontSize && !Fits(laid, rect.size())) {
        // The largest size that fits; the smallest allowed when none does.
        int low = minFontSize;
        // The full size has just failed, so the search starts one below it. From 64 with a minimum
        // of 20, the range is 20 to 63 and the first trial is 42.
        int high = fontSize - 1;
        Laid best = LayOut(characters, color, float(low), style, width, lineSpacing);
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            Laid trial = LayOut(characters, color, float(middle), style, width, lineSpacing);
            if (Fits(trial, rect.size())) {
                low = middle;
                best = std::move(trial);
            } else {
                high = middle - 1;
            }
        }
        if (best.options.fontSize != float(low)) {
            best = LayOut(characters, color, float(low), style, width, lineSpacing);
        }
        laid = std::move(best);
    }
    // Cutting comes after shrinking, so it works at the reduced size and removes as little as it
    // can.
    if (ellipsis && !Fits(laid, rect.size())) laid = CutToFit(characters, laid, color, rect.size());

    Font& font = Font::main();
    const float size = laid.options.fontSize;
    const float lineHeight = font.LineHeight(size, style);
    const float blockHeight = BlockHeight(static_cast<int>(laid.lines.size()), laid.options);
    // Here top is the upper edge of the whole block, with y growing upward. In a rectangle from 0
    // to 100, a block 40 high set in the middle starts at 70 and ends at 30.
    float top = rect.max().y;
    if (verticalAlign == VerticalAlign::Middle) top = rect.centre().y + blockHeight / 2;
    if (verticalAlign == VerticalAlign::Bottom) top = rect.y + blockHeight;
    // The line box is centred on the glyphs' ascent and descent, however tall the font's lines.
    const float baselineFromTop = font.Ascent(size, style);

    std::vector<PlacedGlyph> glyphs;
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        const TextLine& line = laid.lines[i];
        float left = rect.x;
        // Each line is aligned by its own width: a line of 120 in a rectangle 200 wide starts 40
        // from the left when centred.
        if (align == Align::Center) left = rect.centre().x - line.width / 2;
        if (align == Align::Right) left = rect.max().x - line.width;
        const float baseline = top - baselineFromTop - float(i) * lineHeight * lineSpacing;
        // The glyph is taken by value, because its origin is counted from the start of its line
        // and is moved here into the object's space.
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.origin += Vec2(left, baseline);
            glyphs.push_back(glyph);
        }
    }
    painter.Glyphs(glyphs, size, style);
}

std::optional<std::string> Text::shownText() const { return StripColorTags(text); }

float Text::preferredWidth() const {
    // The empty width turns wrapping off whatever `wrap` says, and the spacing of 1 has no bearing
    // on the result, as only line widths are read.
    const auto lines = BreakLines(ParseColorTags(text), color, {float(fontSize), style, {}, 1});
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

// When wrapping, the answer depends on the width the rectangle has now, so the width has to be set
// before this is asked.
float Text::preferredHeight() const {
    if (text.empty()) return 0;
    const TextLayoutOptions options{float(fontSize), style,
                                    wrap ? std::optional(transform().width()) : std::nullopt,
                                    lineSpacing};
    const auto lines = BreakLines(ParseColorTags(text), color, options);
    return BlockHeight(static_cast<int>(lines.size()), options);
}

}  // namespace zilun
