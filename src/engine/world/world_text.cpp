/*
 * Lays out text with its colour tags, at a font size taken from the object's height, and paints
 * the first line centred on the object.
 */
#include "engine/world/world_text.h"

#include "engine/graphics/painter.h"
#include "engine/template/schema.h"
#include "engine/text/text_layout.h"

namespace zilun {

ZILUN_COMPONENT(WorldText, Graphic) {
    schema.Field("text", &WorldText::text);
    schema.Enum("style", &WorldText::style, {"Regular", "Bold"});
    schema.Field("relativeSize", &WorldText::relativeSize);
}

void WorldText::Paint(Painter& painter) const {
    if (text.empty()) return;
    // A fraction of 0.6 and a height of 2 give size 1.2; without a height nothing is painted.
    const float size = relativeSize * transform().height();
    if (size <= 0) return;
    const TextLayoutOptions options{size, style, {}, 1};
    auto lines = BreakLines(ParseColorTags(text), color, options);
    Font& font = Font::main();
    // Centred on the line box, which is centred on the object.
    const float baseline = font.LineHeight(size, style) / 2 - font.Ascent(size, style);
    std::vector<PlacedGlyph> glyphs;
    for (const TextLine& line : lines) {
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.origin += Vec2(-line.width / 2, baseline);
            glyphs.push_back(glyph);
        }
        break;  // one line
    }
    painter.Glyphs(glyphs, size, style);
}

}  // namespace zilun
