#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class UITouchEvent;

using OnUITouchEventDelegate =
    std::function<void(UITouchEvent& ui, const PointerEvent& eventData, int status)>;
using OnUIScrollViewTouchEventDelegate =
    std::function<void(const PointerEvent& eventData, int status)>;

/// Turns the pointer's press and release on its object into one callback with a status.
class UITouchEvent : public Component, public PressListener {
public:
    static constexpr int STATUS_TOUCH_DOWN = 0;
    static constexpr int STATUS_TOUCH_MOVE = 1;
    static constexpr int STATUS_TOUCH_UP = 2;

    void OnPointerDown(const PointerEvent& event) override { Report(event, STATUS_TOUCH_DOWN); }
    void OnPointerUp(const PointerEvent& event) override { Report(event, STATUS_TOUCH_UP); }

    OnUITouchEventDelegate callBackTouch;

protected:
    void Report(const PointerEvent& event, int status) {
        if (callBackTouch) callBackTouch(*this, event, status);
    }
};

/// Also reports each movement of the held pointer, for the letter wheel.
class UITouchEventWithMove : public UITouchEvent, public DragListener {
public:
    void OnDrag(const PointerEvent& event) override { Report(event, STATUS_TOUCH_MOVE); }
};

/// Reports where a drag of a scrolling view begins and ends, so that a paged view can snap.
class UIScrollViewTouchEvent : public Component, public DragListener {
public:
    static constexpr int DRAG_BEGIN = 0;
    static constexpr int DRAG_END = 1;

    void OnBeginDrag(const PointerEvent& event) override { Report(event, DRAG_BEGIN); }
    void OnEndDrag(const PointerEvent& event) override { Report(event, DRAG_END); }

    OnUIScrollViewTouchEventDelegate callbackTouch;

private:
    void Report(const PointerEvent& event, int status) const {
        if (callbackTouch) callbackTouch(event, status);
    }
};

/// A view that follows the pointer while it is dragged, keeping its offset from the pointer.
class UIDragEvent : public UIView, public PressListener, public DragListener {
public:
    /// 0 down, 1 drag, 2 up, as UITouchEvent reports them.
    void OnUIDragEvent(const PointerEvent& eventData, int status);
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& /*eventData*/) override {}
    void OnDrag(const PointerEvent& eventData) override;

    Vec3 posDown{0};
    Vec3 posInPutDown{0};
    bool enableDrag = false;

private:
    Vec3 PointerInWorld() const;
};

/// A pressable button with a press animation, the button sound and a short block against a
/// second tap.
class AnimateButton : public Component, public ClickListener {
public:
    static constexpr float kFireSeconds = 0.2f;
    static constexpr float kBlockSeconds = 0.5f;

    void OnPointerClick(const PointerEvent& event) override;
    void Press();
    std::string clickHandlerName() const override { return onClick.name(); }

    bool interactable = true;
    bool isPlaySound = true;
    Event onClick;
    bool blockInput = false;

protected:
    void OnFirstFrame() override;

private:
    Routine FireAfterPress();
    Routine UnblockLater();

    Handle<class Animator> animator_;
};

}  // namespace zilun
