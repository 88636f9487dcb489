#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/input/pointer.h"
#include "engine/scene/object.h"

namespace zilun {

enum class Key { Back, Backspace, Enter };

/// Receives typing while it has the keyboard.
class KeyboardListener {
public:
    virtual ~KeyboardListener() = default;
    virtual void OnTextTyped(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnKeyboardLost() = 0;
};

/// Takes the back key ahead of the game, as a window that another program puts over the game does
/// on a phone.
class BackKeyTaker {
public:
    virtual ~BackKeyTaker() = default;
    virtual void OnBackKey() = 0;
};

/// The one pointer (the mouse or the first finger) and the keys. The window and the test driver
/// queue events here; the next frame delivers every one of them, in order.
class Input : public Singleton<Input> {
public:
    /// Screen pixels from the bottom left. While an event is delivered, that event's position.
    Vec2 pointerPosition() const { return position_; }

    /// True throughout the frame in which Escape or the back key was released, unless a taker
    /// had it.
    bool backReleased() const { return backReleased_; }

    /// While `taker` lives, each press of the back key goes to it alone: the last one given that
    /// still lives has it, and backReleased() stays false.
    void TakeBackKey(const Handle<BackKeyTaker>& taker);

    /// The object that a press at `position` would reach first, or null.
    static Object* HitTest(Vec2 position);

    /// Gives `listener` the keyboard, until a press elsewhere or another call. Null takes it away.
    void SetKeyboardListener(const Handle<KeyboardListener>& listener);
    bool wantsText() const { return keyboard_ != nullptr; }

    void QueuePointerDown(Vec2 position, PointerButton button = PointerButton::Primary);
    void QueuePointerMove(Vec2 position);
    void QueuePointerUp(Vec2 position, PointerButton button = PointerButton::Primary);
    void QueueWheel(Vec2 position, float notches);
    void QueueKey(Key key);
    void QueueText(std::string text);

    /// The engine's loop calls this at the start of each frame.
    void Deliver();

private:
    /// What the pointer holds between down and up.
    struct Press {
        bool isDown = false;
        bool isDragging = false;
        PointerEvent event;  ///< The last one delivered.
        Handle<Object> hit;
        Handle<Object> pressed;
        Handle<Object> clicked;
        Handle<Object> dragged;
    };

    void PointerDown(Vec2 position, PointerButton button);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position, PointerButton button);
    bool TryBeginDrag();
    void Wheel(Vec2 position, float notches);
    void DeliverKey(zilun::Key key);
    void DeliverText(const std::string& text);

    std::vector<std::function<void()>> queue_;
    Vec2 position_;
    Press press_;
    bool backReleased_ = false;
    Handle<KeyboardListener> keyboard_;
    std::vector<Handle<BackKeyTaker>> backTakers_;
};

}  // namespace zilun
