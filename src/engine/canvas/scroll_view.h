#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace zilun {

/// A clipped window onto something larger, moved by dragging, flinging and the mouse wheel.
class Scroller : public Component, public DragListener, public WheelListener {
public:
    /// How far the window is from the content's top left, rightward and downward. Doubles, because
    /// a long list is taller than a float can count in whole units.
    using Offset = glm::dvec2;

    virtual Offset offset() const = 0;
    virtual Offset maxOffset() const = 0;

    /// Jumps to `target`, or as near as the content allows.
    void ScrollTo(const Offset& target);
    void StopMovement() { velocity_ = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Fires in each frame in which the content has moved.
    Event onValueChanged;

protected:
    virtual void Place(Offset offset) = 0;

    void OnCreate() override;
    void OnFrame() override;

private:
    Offset axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Offset Clamped(const Offset& target) const;
    void Coast(double seconds);
    /// How far a pointer movement on screen moves the offset.
    Offset OffsetChange(Vec2 from, Vec2 to) const;

    bool isDragging_ = false;
    Offset dragOffset_;  ///< Where the finger alone would have put the content.
    Vec2 lastPointer_;
    Offset velocity_;
    Offset lastOffset_;
};

/// Scrolls one child object, however that is anchored. Moving `content` by hand scrolls too.
class ScrollView : public Scroller {
public:
    Offset offset() const override;
    Offset maxOffset() const override;

    Handle<Object> content;

protected:
    void Place(Offset offset) override;
};

}  // namespace zilun
