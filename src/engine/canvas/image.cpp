/*
 * Paints sprites and plain textures into their object's rectangle. Image picks a way of drawing
 * from its type, while RawImage chooses only between stretching and keeping the shape. Fit changes
 * the rectangle that is drawn; Cover keeps the rectangle and narrows the part of the texture
 * shown.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/graphics/painter.h"
#include "engine/template/schema.h"

namespace zilun {
namespace {

/// The largest rectangle of the texture's shape that fits in `area`, centred in it.
Rect FitInside(const Rect& area, Vec2 textureSize) {
    if (textureSize.x <= 0 || textureSize.y <= 0) return area;
    // The smaller ratio keeps both sides inside: a 100 x 100 texture in a 200 x 100 area gets
    // scale 1 and is drawn 100 x 100 in the middle.
    const float scale = std::min(area.width / textureSize.x, area.height / textureSize.y);
    return Rect::Around(area.centre(), textureSize * scale);
}

/// The part of the texture that fills `area` when it covers it undistorted.
Rect CoverUv(const Rect& area, Vec2 textureSize) {
    // Either size being empty would lead to a division by zero below, so the whole texture is
    // used.
    if (textureSize.x <= 0 || textureSize.y <= 0 || area.width <= 0 || area.height <= 0) {
        return {0, 0, 1, 1};
    }
    const float scale = std::max(area.width / textureSize.x, area.height / textureSize.y);
    // For the same 200 x 100 area and square texture the scale is 2, so the share shown is (1,
    // 0.5): full width and the middle half of the height.
    const Vec2 shown = area.size() / (textureSize * scale);
    return Rect::Around({0.5f, 0.5f}, shown);
}

}  // namespace

ZILUN_COMPONENT(Graphic, Component) { schema.Field("color", &Graphic::color); }

ZILUN_COMPONENT(Image, Graphic) {
    schema.Custom("texture", [](Image& self, const FieldValue& value) {
        self.sprite.texture = value.As<TexturePtr>();
    });
    schema.Custom("border", [](Image& self, const FieldValue& value) {
        self.sprite.border = value.As<Border>();
        // A border of zeros leaves the type as it was, and a type applied after the border
        // replaces Sliced.
        if (self.sprite.border != Border{}) self.type = Image::Type::Sliced;
    });
    schema.Enum("type", &Image::type, {"Simple", "Sliced", "Fit", "Cover"});
}

ZILUN_COMPONENT(RawImage, Graphic) {
    schema.Field("texture", &RawImage::texture);
    schema.Field("keepsAspect", &RawImage::keepsAspect);
}

void Image::Paint(Painter& painter) const {
    const Rect rect = transform().rect();
    if (!sprite) {
        painter.FillRect(rect, color);
        return;
    }
    // Reads through the texture pointer, so it must stay below the test for an empty sprite.
    const Vec2 textureSize(sprite.texture->size());
    switch (type) {
        case Type::Simple: painter.Quad(rect, sprite.texture, color); break;
        case Type::Sliced: painter.NineSlice(rect, sprite, color); break;
        case Type::Fit: painter.Quad(FitInside(rect, textureSize), sprite.texture, color); break;
        case Type::Cover:
            painter.Quad(rect, sprite.texture, color, CoverUv(rect, textureSize));
            break;
    }
}

void RawImage::Paint(Painter& painter) const {
    if (!texture) return;
    const Rect rect = transform().rect();
    painter.Quad(keepsAspect ? FitInside(rect, Vec2(texture->size())) : rect, texture, color);
}

}  // namespace zilun
