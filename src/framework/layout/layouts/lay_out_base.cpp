/*
 * Holds what the run-time layouts share: their template fields, the test of whether they apply
 * now, and the rule for leaving a child out. Derived layouts call Enable before they move
 * anything, and those that place children skip the ones IsIgnoredByLayout reports.
 */
#include "framework/layout/layouts/lay_out_base.h"

#include <array>

#include "engine/template/schema.h"
#include "framework/layout/layouts/layout_util.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

namespace {
// Indexed by the value of Align, so the order has to follow that enum: RIGHT is 3 and so is its
// name here.
constexpr std::array<std::string_view, 12> kAlignNames{
    "UP",       "DOWN",      "LEFT",       "RIGHT",      "CENTER",   "UP_LEFT",
    "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT", "Horizontal", "Vertical", "SAME_POSTION"};
}  // namespace

ZILUN_COMPONENT(LayOutBase, Component) {
    schema.Enum("dispLayVertical", &LayOutBase::dispLayVertical,
                {"TOP_TO_BOTTOM", "BOTTOM_TO_TOP"});
    schema.Enum("dispLayHorizontal", &LayOutBase::dispLayHorizontal,
                {"LEFT_TO_RIGHT", "RIGHT_TO_LEFT"});
    schema.Field("enableLayout", &LayOutBase::enableLayout);
    schema.Field("enableHide", &LayOutBase::enableHide);
    schema.Field("enableOffsetAdBanner", &LayOutBase::enableOffsetAdBanner);
    schema.Field("isOnlyForLandscape", &LayOutBase::isOnlyForLandscape);
    schema.Field("isOnlyForPortrait", &LayOutBase::isOnlyForPortrait);
    schema.Field("space", &LayOutBase::space);
    schema.Enum("align", &LayOutBase::align,
                std::vector<std::string_view>(kAlignNames.begin(), kAlignNames.end()));
}

ZILUN_COMPONENT(LayOutElement, Component) {
    schema.Field("ignoreLayout", &LayOutElement::ignoreLayout);
}

bool LayOutBase::Enable() const {
    if (!enableLayout) return false;
    // The orientation is asked for only when a flag needs it. With both flags set, neither
    // orientation passes.
    if (isOnlyForLandscape || isOnlyForPortrait) {
        const bool landscape = app_links::IsLandscape();
        if (isOnlyForLandscape && !landscape) return false;
        if (isOnlyForPortrait && landscape) return false;
    }
    return true;
}

int LayOutBase::GetChildCount(bool includeHide) const {
    return LayoutUtil::main().GetChildCount(object(), includeHide);
}

bool IsIgnoredByLayout(const Object& child) {
    const auto* element = child.Get<LayOutElement>();
    // A child without a LayOutElement takes part.
    return element && element->ignoreLayout;
}

std::string_view AlignName(LayOutBase::Align align) {
    // A negative value becomes a huge index in this cast, so it also ends up as "?".
    const auto index = static_cast<size_t>(align);
    return index < kAlignNames.size() ? kAlignNames[index] : "?";
}

}  // namespace zilun
