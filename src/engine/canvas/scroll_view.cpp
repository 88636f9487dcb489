#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/base/clock.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(Scroller, Component) {
    schema.Field("horizontal", &Scroller::horizontal);
    schema.Field("vertical", &Scroller::vertical);
    schema.Field("inertia", &Scroller::inertia);
    schema.Field("onValueChanged", &Scroller::onValueChanged);
}

ZILUN_COMPONENT(ScrollView, Scroller) { schema.Field("content", &ScrollView::content); }

namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr double kDecelerationPerSecond = 0.135;
/// Below this many units a second a flung list stops.
constexpr double kStopSpeed = 5;
/// How quickly the measured speed follows the finger.
constexpr double kSpeedFollow = 10;
/// One notch of the mouse wheel, in units.
constexpr double kWheelStep = 120;

}  // namespace

void Scroller::OnCreate() {
    object().clipsChildren = true;
    lastOffset_ = offset();
}

Scroller::Offset Scroller::Clamped(const Offset& target) const {
    const Offset now = offset();
    const Offset limit = glm::max(maxOffset(), Offset(0));
    const Offset clamped = glm::clamp(target, Offset(0), limit);
    return glm::mix(now, clamped, axes());
}

void Scroller::ScrollTo(const Offset& target) {
    StopMovement();
    Place(Clamped(target));
}

Scroller::Offset Scroller::OffsetChange(Vec2 from, Vec2 to) const {
    // Through the object's own space, so that the canvas's scale and any rotation are undone.
    const Affine toLocal = transform().localToWorld().Inverse();
    const Vec2 moved = toLocal * to - toLocal * from;
    // The content follows the finger: rightward lowers the offset, upward raises it.
    return Offset(-moved.x, moved.y) * axes();
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
    isDragging_ = true;
    velocity_ = {};
    // The pointer has already moved a little before a drag is taken over; the content catches up.
    dragOffset_ = Clamped(offset() + OffsetChange(event.pressPosition, event.position));
    lastPointer_ = event.position;
    Place(dragOffset_);
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (!isDragging_) return;
    // Held at the ends, so that the content turns back as soon as the finger does.
    dragOffset_ = Clamped(dragOffset_ + OffsetChange(lastPointer_, event.position));
    lastPointer_ = event.position;
    Place(dragOffset_);
}

void Scroller::OnEndDrag(const PointerEvent& event) {
    OnDrag(event);
    isDragging_ = false;
    if (!inertia) StopMovement();
}

void Scroller::OnWheel(float notches) {
    const Offset step = vertical ? Offset(0, kWheelStep) : Offset(kWheelStep, 0);
    ScrollTo(offset() - step * static_cast<double>(notches));
}

void Scroller::Coast(double seconds) {
    if (velocity_ == Offset(0)) return;
    const Offset target = offset() + velocity_ * seconds;
    const Offset placed = Clamped(target);
    // Hitting an end stops the movement along that axis.
    for (int axis = 0; axis < 2; ++axis) {
        if (placed[axis] != target[axis]) velocity_[axis] = 0;
    }
    velocity_ *= std::pow(kDecelerationPerSecond, seconds);
    if (glm::length(velocity_) < kStopSpeed) velocity_ = {};
    Place(placed);
}

void Scroller::OnFrame() {
    const double seconds = Clock::main().deltaTime();
    if (seconds > 0) {
        if (isDragging_) {
            const Offset measured = (offset() - lastOffset_) / seconds;
            velocity_ = glm::mix(velocity_, measured, std::min(1.0, seconds * kSpeedFollow));
        } else {
            Coast(seconds);
        }
    }
    const Offset now = offset();
    if (now != lastOffset_) {
        lastOffset_ = now;
        onValueChanged.Fire();
    }
}

Scroller::Offset ScrollView::offset() const {
    const Object* moved = content.get();
    if (!moved) return {};
    const Rect window = transform().rect();
    const Rect box = moved->transform().parentBounds();
    return {static_cast<double>(window.x) - box.x,
            static_cast<double>(box.max().y) - window.max().y};
}

Scroller::Offset ScrollView::maxOffset() const {
    const Object* moved = content.get();
    if (!moved) return {};
    const Vec2 spare = moved->transform().parentBounds().size() - transform().size();
    return glm::max(Offset(spare), Offset(0));
}

void ScrollView::Place(Offset target) {
    Object* moved = content.get();
    if (!moved) return;
    const Offset change = target - offset();
    moved->transform().anchoredPosition += Vec2(-change.x, change.y);
}

}  // namespace zilun
