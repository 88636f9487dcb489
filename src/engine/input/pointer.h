#pragma once

#include "engine/scene/component.h"

namespace zilun {

enum class PointerButton { Primary, Secondary, Middle };

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last event that this listener got.
    Vec2 pressPosition;
    PointerButton button = PointerButton::Primary;
};

// A component takes pointer events by implementing the interfaces below. Under a canvas, that makes
// its object's rectangle a target; in the world, the object also needs a Collider. An event goes to
// the topmost target under the pointer, or to its nearest ancestor that listens for the kind.

class PressListener {
public:
    virtual ~PressListener() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Follows every OnPointerDown: on release, or when an ancestor takes over the press as a drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickListener {
public:
    virtual ~ClickListener() = default;
    /// Pressed and released on this object, without having become an ancestor's drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// On the pressed object itself a drag starts with the first movement. An ancestor takes the press
/// over only once the pointer has clearly moved, so that an unsteady tap still clicks.
///
/// OnBeginDrag is followed at once by an OnDrag; both carry the movement since the press as their
/// delta, so a listener that adds up the deltas of OnDrag follows the pointer exactly.
class DragListener {
public:
    virtual ~DragListener() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelListener {
public:
    virtual ~WheelListener() = default;
    /// Positive notches turn away from the player.
    virtual void OnWheel(float notches) = 0;
};

/// Lets no pointer event through its object's rectangle, neither to what lies beneath nor to an
/// ancestor. Pictures and texts alone never stop an event.
class PointerBlocker : public Component {
public:
    /// Also shuts out the object's own children, as for a pop-up that is closing.
    bool blocksChildren = false;
};

}  // namespace zilun
