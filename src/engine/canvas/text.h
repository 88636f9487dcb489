#pragma once

#include <string>

#include "engine/graphics/graphic.h"
#include "engine/text/font.h"

namespace zilun {

/// Text laid out in its object's rectangle. `<color=#RRGGBBAA>…</color>` colours a part of it.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Text() { color = Color::Black(); }

    void Paint(Painter& painter) const override;
    std::optional<std::string> shownText() const override;  ///< Without colour tags.

    /// The width of the longest line when nothing wraps or shrinks.
    float preferredWidth() const;
    /// The height of the lines at the rectangle's present width, when nothing shrinks.
    float preferredHeight() const;

    std::string text;
    int fontSize = 64;
    FontStyle style = FontStyle::Regular;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;  ///< A multiple of the font's line height.
    bool wrap = true;
    /// When above 0, text that would not fit the rectangle shrinks, down to this size.
    int minFontSize = 0;
    /// Text that still does not fit is cut after the last character that does, and ends in "…".
    bool ellipsis = false;
};

}  // namespace zilun
