#pragma once

#include "engine/graphics/graphic.h"
#include "engine/text/font.h"

namespace zilun {

/// One line of text in the world, centred on its object.
class WorldText : public Graphic {
public:
    void Paint(Painter& painter) const override;
    std::optional<std::string> shownText() const override { return text; }

    std::string text;
    FontStyle style = FontStyle::Bold;
    /// The font size, as a fraction of the height of the object's rectangle.
    float relativeSize = 0.6f;
};

}  // namespace zilun
