#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace zilun {

/// The base of the components that place objects at run time, so that one view template suits
/// every canvas size and orientation. Positions are anchored positions, y upward.
class LayOutBase : public Component {
public:
    enum class DispLayVertical { TOP_TO_BOTTOM, BOTTOM_TO_TOP };
    enum class DispLayHorizontal { LEFT_TO_RIGHT, RIGHT_TO_LEFT };
    enum class Align {
        UP,
        DOWN,
        LEFT,
        RIGHT,
        CENTER,
        UP_LEFT,
        UP_RIGHT,
        DOWN_LEFT,
        DOWN_RIGHT,
        Horizontal,
        Vertical,
        SAME_POSTION,
    };

    /// False while switched off, or in the orientation that the component is not for.
    bool Enable() const;
    virtual void LayOut() {}
    /// How many direct children take part in layout.
    int GetChildCount(bool includeHide) const;

    DispLayVertical dispLayVertical = DispLayVertical::TOP_TO_BOTTOM;
    DispLayHorizontal dispLayHorizontal = DispLayHorizontal::LEFT_TO_RIGHT;
    bool enableLayout = true;
    /// Inactive children are counted and placed too.
    bool enableHide = true;
    /// Leaves room for the banner advert at the bottom of the screen.
    bool enableOffsetAdBanner = false;
    bool isOnlyForLandscape = false;
    bool isOnlyForPortrait = false;
    /// The gap between items and along the edges.
    Vec2 space{0};
    Align align = Align::CENTER;
};

/// Keeps an object out of its parent's row, column and grid layouts.
class LayOutElement : public Component {
public:
    bool ignoreLayout = false;
};

/// Whether a child is left out of its parent's layouts.
bool IsIgnoredByLayout(const Object& child);

/// The name by which templates and the log know an align.
std::string_view AlignName(LayOutBase::Align align);

}  // namespace zilun
