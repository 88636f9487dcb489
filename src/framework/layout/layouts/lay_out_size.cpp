/*
 * Works out a width and a height by a separate rule for each side, then writes both to `sizeDelta`
 * together. The creation hooks and the setters go through LayOut, which runs UpdateSize once, or
 * twice when one side copies the other. UpdateSize picks each raw side by its type, takes the
 * margins and the banner height off, and last of all may make the two sides equal. Sizes of gaps
 * come from LayoutUtil.
 */
#include "framework/layout/layouts/lay_out_size.h"

#include <algorithm>
#include <array>

#include "engine/template/schema.h"
#include "framework/layout/layouts/banner_space.h"
#include "framework/layout/layouts/layout_util.h"

namespace zilun {

namespace {
// The names stand in the order of LayOutSize::Type, and both axes use this one list; a new type
// needs its name at the same place here.
constexpr std::array<std::string_view, 9> kTypeNames{
    "MATCH_CONTENT", "MATCH_PARENT", "MATCH_TARGET",        "MATCH_PARENT_MIN",  "MATCH_PARENT_MAX",
    "MATCH_WIDTH",   "MATCH_HEIGHT", "BETWEEN_SIDE_TARGET", "BETWEEN_TWO_TARGET"};

std::vector<std::string_view> TypeNames() { return {kTypeNames.begin(), kTypeNames.end()}; }
}  // namespace

ZILUN_COMPONENT(LayOutSize, LayOutBase) {
    schema.Field("ratioW", &LayOutSize::ratioW);
    schema.Field("ratioH", &LayOutSize::ratioH);
    schema.Field("target", &LayOutSize::target);
    schema.Field("target2", &LayOutSize::target2);
    schema.Enum("sideType", &LayOutSize::sideType, {"LEFT", "RIGHT", "UP", "DOWN"});
    schema.Enum("typeX", &LayOutSize::typeX, TypeNames());
    schema.Enum("typeY", &LayOutSize::typeY, TypeNames());
    schema.Field("offsetMin", &LayOutSize::offsetMin);
    schema.Field("offsetMax", &LayOutSize::offsetMax);
    schema.Enum("typeWidthHeightScale", &LayOutSize::typeWidthHeightScale, {"NONE", "MIN", "MAX"});
}

void LayOutSize::LayOut() {
    if (!Enable()) return;
    UpdateSize();
    // The first pass copies the other side as it was before that pass. Say the object is 100 by
    // 100, typeX is MATCH_HEIGHT and typeY gives 400: the first pass writes 100 by 400, and the
    // second reads that height and writes 400 by 400.
    if (typeX == Type::MATCH_HEIGHT || typeY == Type::MATCH_WIDTH) UpdateSize();
}

void LayOutSize::UpdateSize() {
    if (!object().parent()) return;
    const Vec2 parent = transform().parentRect().size();
    const Vec2 own = transform().size();
    const LayoutUtil& util = LayoutUtil::main();

    // A target rule whose target is not set falls back to the current side; the margins below
    // still come off it.
    auto side = [&](Type type, bool isX) -> float {
        const float current = isX ? own.x : own.y;
        const float parentSide = isX ? parent.x : parent.y;
        const float ratio = isX ? ratioW : ratioH;
        switch (type) {
            case Type::MATCH_CONTENT: return current;
            case Type::MATCH_PARENT: return parentSide * ratio;
            case Type::MATCH_TARGET:
                if (!target) return current;
                return (isX ? target->transform().width() : target->transform().height()) * ratio;
            // Both axes get the same base here: in a parent of 1080 by 1920 with a ratio of 0.5,
            // the MIN rule gives 540 for either side.
            case Type::MATCH_PARENT_MIN: return std::min(parent.x, parent.y) * ratio;
            case Type::MATCH_PARENT_MAX: return std::max(parent.x, parent.y) * ratio;
            // A copied side is taken as it is, without the ratio.
            case Type::MATCH_WIDTH: return own.x;
            case Type::MATCH_HEIGHT: return own.y;
            case Type::BETWEEN_SIDE_TARGET: {
                const bool across = sideType == SideType::LEFT || sideType == SideType::RIGHT;
                // A gap to the left or right is a width and one above or below is a height, so the
                // rule acts on the matching axis only.
                if (across != isX || !target) return current;
                return util.GetBetweenSideAndTargetSize(*target, sideType);
            }
            case Type::BETWEEN_TWO_TARGET:
                if (!target || !target2) return current;
                return util.GetBetweenTwoTargetSize(*target, *target2, !isX);
        }
        return current;
    };

    float width = side(typeX, true);
    float height = side(typeY, false);
    height -= offsetMin.y + offsetMax.y;
    if (enableOffsetAdBanner) height -= BannerSpace::main().heightAdCanvas;
    width -= offsetMin.x + offsetMax.x;
    // Comes after the margins, so the compared sides are the reduced ones: 300 by 200 becomes 300
    // by 300 with MAX and 200 by 200 with MIN.
    if (typeWidthHeightScale == TypeWidthHeightScale::MAX) width = height = std::max(width, height);
    if (typeWidthHeightScale == TypeWidthHeightScale::MIN) width = height = std::min(width, height);
    transform().sizeDelta = {width, height};
}

void LayOutSize::SetTypeX(Type type) {
    typeX = type;
    LayOut();
}
void LayOutSize::SetTypeY(Type type) {
    typeY = type;
    LayOut();
}
void LayOutSize::SetOffsetMin(Vec2 offset) {
    offsetMin = offset;
    LayOut();
}
void LayOutSize::SetOffsetMax(Vec2 offset) {
    offsetMax = offset;
    LayOut();
}
void LayOutSize::SetTypeWidthHeightScale(TypeWidthHeightScale scale) {
    typeWidthHeightScale = scale;
    LayOut();
}

}  // namespace zilun
