/*
 * Sizes a sprite by its mode and paints it centred on its object. drawnSize() settles the size,
 * localBounds() centres it, and Paint() fills that same rectangle, so the bounds and the picture
 * agree.
 */
#include "engine/world/sprite_renderer.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(SpriteRenderer, Graphic) {
    schema.Custom("texture", [](SpriteRenderer& self, const FieldValue& value) {
        self.sprite.texture = value.As<TexturePtr>();
    });
    schema.Custom("border", [](SpriteRenderer& self, const FieldValue& value) {
        self.sprite.border = value.As<Border>();
    });
    schema.Enum("mode", &SpriteRenderer::mode, {"Natural", "Stretch", "Fit", "FitRect"});
    schema.Field("size", &SpriteRenderer::size);
}

Vec2 SpriteRenderer::drawnSize() const {
    // An empty sprite has no natural size to scale. Stretch needs none, so it keeps its bounds
    // although Paint() draws nothing.
    if (!sprite) return mode == Mode::Stretch ? size : Vec2(0);
    const Vec2 natural = Vec2(sprite.texture->size()) / Sprite::kPixelsPerUnit;
    const auto fit = [&](Vec2 box) {
        if (natural.x <= 0 || natural.y <= 0) return Vec2(0);
        // The smaller ratio keeps both sides within the box: a natural 4 by 2 in a box of 2 by 2
        // has ratios 0.5 and 1, and is drawn 2 by 1.
        return natural * std::min(box.x / natural.x, box.y / natural.y);
    };
    switch (mode) {
        case Mode::Natural: return natural;
        case Mode::Stretch: return size;
        case Mode::Fit: return fit(size);
        case Mode::FitRect: return fit(transform().size());
    }
    return natural;
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (!sprite) return;
    const Rect rect = localBounds();
    if (sprite.border != Border{}) {
        painter.NineSlice(rect, sprite, color, 1 / Sprite::kPixelsPerUnit);
        return;
    }
    painter.Quad(rect, sprite.texture, color);
}

}  // namespace zilun
