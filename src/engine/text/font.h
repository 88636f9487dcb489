#pragma once

#include <string_view>

#include "engine/base/singleton.h"

namespace zilun {

enum class FontStyle { Regular, Bold };

/// The one game font. Measuring needs no graphics device and agrees with what is drawn.
class Font : public Singleton<Font> {
public:
    /// The sum of the characters' advances on one line, in the unit of `size`.
    float MeasureWidth(std::string_view text, float size, FontStyle style = FontStyle::Regular);
    bool HasGlyph(char32_t character);
};

}  // namespace zilun
