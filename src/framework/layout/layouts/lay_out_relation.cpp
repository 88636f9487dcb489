/*
 * Positions an object against its parent or other objects, and scales one to fit its surroundings.
 * LayOutRelation works from an edge of the parent or target, LayOutBetween finds a middle through
 * LayoutUtil, and LayOutScale picks a factor from the sizes. The setters store their value and lay
 * out at once, so a change shows without a further call. While Enable is false they still store
 * it, but nothing moves until a later LayOut.
 */
#include "framework/layout/layouts/lay_out_relation.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/world/sprite_renderer.h"
#include "framework/layout/layouts/banner_space.h"
#include "framework/layout/layouts/layout_util.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(LayOutRelation, LayOutBase) {
    schema.Field("target", &LayOutRelation::target);
    schema.Field("isOutSide", &LayOutRelation::isOutSide);
    schema.Field("offset", &LayOutRelation::offset);
    schema.Enum("type", &LayOutRelation::type, {"NONE", "PARENT", "TARGET"});
}

ZILUN_COMPONENT(LayOutBetween, LayOutBase) {
    schema.Field("targetMain", &LayOutBetween::targetMain);
    schema.Field("target2", &LayOutBetween::target2);
    schema.Enum("type", &LayOutBetween::type, {"NONE", "PARENT", "TARGET"});
    schema.Field("offset", &LayOutBetween::offset);
}

ZILUN_COMPONENT(LayOutScale, LayOutBase) {
    schema.Enum("scaleType", &LayOutScale::scaleType, {"MIN", "MAX", "SCREEN_MAX"});
    schema.Field("ratio", &LayOutScale::ratio);
    schema.Field("offsetMin", &LayOutScale::offsetMin);
    schema.Field("offsetMax", &LayOutScale::offsetMax);
}

namespace {

// Corner aligns satisfy two of these four tests, so UP_LEFT sets both y and x. CENTER, Horizontal,
// Vertical and SAME_POSTION satisfy none.
bool HasUp(LayOutBase::Align a) {
    using A = LayOutBase::Align;
    return a == A::UP || a == A::UP_LEFT || a == A::UP_RIGHT;
}
bool HasDown(LayOutBase::Align a) {
    using A = LayOutBase::Align;
    return a == A::DOWN || a == A::DOWN_LEFT || a == A::DOWN_RIGHT;
}
bool HasLeft(LayOutBase::Align a) {
    using A = LayOutBase::Align;
    return a == A::LEFT || a == A::UP_LEFT || a == A::DOWN_LEFT;
}
bool HasRight(LayOutBase::Align a) {
    using A = LayOutBase::Align;
    return a == A::RIGHT || a == A::UP_RIGHT || a == A::DOWN_RIGHT;
}

}  // namespace

void LayOutRelation::LayOut() {
    if (!Enable()) return;
    // Starts from the current position, so an axis that the align does not name keeps its value.
    Vec2 position = transform().anchoredPosition;
    // Half the object's own size brings its edge, not its centre, to the line. With isOutSide the
    // centre itself is placed.
    const Vec2 half = isOutSide ? Vec2(0) : transform().size() / 2.0f;
    if (type == Type::TARGET && target) {
        // The two anchored positions are combined directly, so both objects need the same origin.
        // For LEFT, with a target at 100 that is 80 wide, an own width of 40 and an offset of 10,
        // x is 100 - 40 - 20 - 10 = 30, which leaves a gap of 10 between the edges.
        const Vec2 at = target->transform().anchoredPosition;
        const Vec2 size = target->transform().size();
        if (align == Align::SAME_POSTION) position = at;
        if (HasLeft(align)) position.x = at.x - size.x / 2 - half.x - offset.x;
        if (HasRight(align)) position.x = at.x + size.x / 2 + half.x + offset.x;
        if (HasUp(align)) position.y = at.y + size.y / 2 + half.y + offset.y;
        if (HasDown(align)) position.y = at.y - size.y / 2 - half.y - offset.y;
    } else if (type == Type::PARENT && object().parent()) {
        // Measured from the parent's centre, with the offset pointing inward: for UP, a parent
        // 1000 high, an own height of 100 and an offset of 20 give 500 - 50 - 20 = 430.
        const Vec2 parent = transform().parentRect().size();
        if (HasUp(align)) position.y = parent.y / 2 - half.y - offset.y;
        if (HasDown(align)) position.y = -parent.y / 2 + half.y + offset.y;
        if (HasLeft(align)) position.x = -parent.x / 2 + half.x + offset.x;
        if (HasRight(align)) position.x = parent.x / 2 - half.x - offset.x;
    }
    if (enableOffsetAdBanner) position.y += BannerSpace::main().heightAdCanvas;
    transform().anchoredPosition = position;
}

void LayOutRelation::SetOffset(Vec2 value) {
    offset = value;
    LayOut();
}
void LayOutRelation::SetType(Type value) {
    type = value;
    LayOut();
}

void LayOutBetween::LayOut() {
    if (!Enable() || !targetMain) return;
    // At most one axis is rewritten below. An align that does not suit the type, or a missing
    // target2, leaves the object where it is.
    Vec2 position = transform().anchoredPosition;
    const LayoutUtil& util = LayoutUtil::main();
    if (type == Type::TARGET && target2) {
        if (align == Align::Horizontal) {
            position.x = util.GetBetweenCenterX(*targetMain, *target2) + offset.x;
        } else if (align == Align::Vertical) {
            position.y = util.GetBetweenCenterY(*targetMain, *target2) + offset.y;
        }
    } else if (type == Type::PARENT) {
        if (align == Align::LEFT || align == Align::RIGHT) {
            position.x = util.GetBetweenParentCenter(*targetMain, align, false) + offset.x;
        } else if (align == Align::UP || align == Align::DOWN) {
            // Below a target the banner always counts as part of the parent's bottom edge.
            position.y = util.GetBetweenParentCenter(*targetMain, align, true) + offset.y;
        }
    }
    LOG_DEBUG("LayOutBetween x={} y={} align={}", position.x, position.y, AlignName(align));
    transform().anchoredPosition = position;
}

void LayOutBetween::SetOffset(Vec2 value) {
    offset = value;
    LayOut();
}
void LayOutBetween::SetType(Type value) {
    type = value;
    LayOut();
}

void LayOutScale::OnCreate() { LOG_DEBUG("LayOutScale created on {}", object().name); }

// Waiting a frame lets LayOut read sizes that are still being changed when this is called.
Routine LayOutScale::LayOutNextFrame() {
    co_await NextFrame{};
    LayOut();
}

void LayOutScale::LayOut() {
    if (Enable()) UpdateType(scaleType);
}

// Does not ask Enable, unlike LayOut, so a direct call scales even while the layout is switched
// off.
void LayOutScale::UpdateType(Type ty) {
    scaleType = ty;
    switch (scaleType) {
        case Type::SCREEN_MAX: {
            const Vec2 canvas = app_links::CanvasSize();
            const Vec2 size = transform().size();
            LOG_DEBUG("LayOutScale rect={}", transform().rect());
            if (size.x <= 0 || size.y <= 0) return;
            // The larger ratio covers the canvas and may overhang it: 500 by 500 on a canvas of
            // 1000 by 2000 gives max(2, 4) = 4. The ratio and offset fields play no part in this
            // case.
            const float s = std::max(canvas.x / size.x, canvas.y / size.y);
            transform().scale = Vec2(s);
            // The centre in whole pixels, as an odd size would put it between two.
            const Size screen = Screen::main().size();
            const Size centre = screen / 2;
            transform().SetWorldPosition(
                {static_cast<float>(centre.x), static_cast<float>(centre.y), 0});
            break;
        }
        case Type::MIN: ScaleObj(object(), false); break;
        case Type::MAX: ScaleObj(object(), true); break;
    }
}

void LayOutScale::ScaleObj(Object& obj, bool isMaxFit) const {
    // The transform's size serves when there is no picture component, or a sprite renderer without
    // a texture. An image or raw image without a texture returns early and keeps its scale.
    Vec2 content = obj.transform().size();
    if (const auto* sprite = obj.Get<SpriteRenderer>()) {
        if (sprite->sprite.texture) {
            content = Vec2(sprite->sprite.texture->size()) / Sprite::kPixelsPerUnit;
        }
    } else if (const auto* raw = obj.Get<RawImage>()) {
        if (!raw->texture) return;
        content = Vec2(raw->texture->size());
    } else if (const auto* image = obj.Get<Image>()) {
        if (!image->sprite.texture) return;
        content = Vec2(image->sprite.texture->size());
    }
    // Both offsets are margins taken off the parent: 1000 by 700 with 100 by 50 at either end
    // leaves 800 by 600.
    const Vec2 room = obj.transform().parentRect().size() - (offsetMin + offsetMax);
    float s = 1;
    // Content with a side of 0 cannot be divided by, so it gets a scale of exactly 1, without the
    // ratio.
    if (content.x != 0 && content.y != 0) {
        const Vec2 fit = room / content;
        // A room of nothing would scale the content away: keep it at its size instead.
        if (room.x == 0 || room.y == 0) {
            s = 1;
        } else {
            // For content of 400 by 200 in a room of 800 by 600 the fits are 2 and 3. The smaller
            // shows everything at 800 by 400, the larger fills the room at 1200 by 600.
            s = isMaxFit ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y);
        }
        s *= ratio;
    }
    LOG_DEBUG("LayOutScale scale={} w_parent={} h_parent={}", s, room.x, room.y);
    obj.transform().scale = Vec2(s);
}

void LayOutScale::SetScaleType(Type value) {
    scaleType = value;
    LayOut();
}
void LayOutScale::SetOffsetMin(Vec2 value) {
    offsetMin = value;
    LayOut();
}
void LayOutScale::SetOffsetMax(Vec2 value) {
    offsetMax = value;
    LayOut();
}

}  // namespace zilun
