#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/text/font.h"

namespace zilun {

/// The width of `text` on one line. Every font name gives the one game font, so this is what a
/// label of that size and style draws.
inline float TextWidth(const std::string& text, int fontSize,
                       FontStyle style = FontStyle::Regular) {
    return Font::main().MeasureWidth(text, static_cast<float>(fontSize), style);
}

inline float TextWidth(const Text& label) {
    return TextWidth(label.text, label.fontSize, label.style);
}

}  // namespace zilun
