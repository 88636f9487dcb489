/*
 * Sorts SDL events one by one: pointer, wheel, key and text input goes into the main Input's
 * queue, focus and pause changes go to the main Scene, and what concerns the window itself comes
 * back as a WindowRequest. Positions pass through the mapping first, which either turns away a
 * point beyond the screen or holds it at the edge. The one thing remembered between events is
 * which finger is pointing, so a finger's events must arrive in the order they happened.
 */
#include "engine/system/window_events.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace zilun {

WindowRequest WindowEvents::Translate(const SDL_Event& event) {
    Input& input = Input::main();
    switch (event.type) {
        case SDL_QUIT: return WindowRequest::Quit;
        case SDL_WINDOWEVENT: return WindowChange(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: MouseButton(event); break;
        case SDL_MOUSEMOTION:
            // A finger also arrives as a mouse; it is handled as a finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueuePointerMove(
                mapping_.toScreenClamped({float(event.motion.x), float(event.motion.y)}));
            break;
        case SDL_MOUSEWHEEL: MouseWheel(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: Finger(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Keyboard(event); break;
        case SDL_TEXTINPUT: input.QueueText(event.text.text); break;
        default: break;
    }
    return WindowRequest::None;
}

WindowRequest WindowEvents::WindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowRequest::Resize;
        case SDL_WINDOWEVENT_EXPOSED: return WindowRequest::Repaint;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Scene::main().NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Scene::main().NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: Scene::main().NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: Scene::main().NotifyPause(false); break;
        default: break;
    }
    return WindowRequest::None;
}

void WindowEvents::MouseButton(const SDL_Event& event) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    // A press must land on the screen; a release beyond it is held at its edge.
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 where(float(event.button.x), float(event.button.y));
    // A clamped point is always there, so the check below can only drop a press. Dropping a
    // release would leave the button held after a drag that ends off the screen.
    const auto at = down ? mapping_.toScreen(where) : mapping_.toScreenClamped(where);
    if (!at) return;
    // Buttons other than right and middle, side buttons included, count as primary.
    const PointerButton button = event.button.button == SDL_BUTTON_RIGHT ? PointerButton::Secondary
                                 : event.button.button == SDL_BUTTON_MIDDLE
                                     ? PointerButton::Middle
                                     : PointerButton::Primary;
    if (down) {
        Input::main().QueuePointerDown(*at, button);
    } else {
        Input::main().QueuePointerUp(*at, button);
    }
}

void WindowEvents::MouseWheel(const SDL_Event& event) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    // A flipped wheel reports the opposite sign, which is undone here: a preciseY of -1.5 becomes
    // 1.5 notches.
    const float notches =
        event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
    if (auto at = mapping_.toScreen({float(x), float(y)})) Input::main().QueueWheel(*at, notches);
}

void WindowEvents::Finger(const SDL_Event& event) {
    Input& input = Input::main();
    // In a window of 400 by 800 units, a finger at (0.5, 0.25) is at (200, 200).
    const Vec2 where = Vec2(event.tfinger.x, event.tfinger.y) * mapping_.windowSize();
    if (event.type == SDL_FINGERDOWN) {
        if (finger_) return;  // only the first finger points
        // A finger that lands off the screen is not remembered, so its later events are ignored
        // and another finger may still take the pointer.
        if (auto at = mapping_.toScreen(where)) {
            finger_ = event.tfinger.fingerId;
            input.QueuePointerDown(*at);
        }
        return;
    }
    // An empty finger_ equals no id, so this also stops events that come while no finger points.
    if (finger_ != event.tfinger.fingerId) return;
    if (event.type == SDL_FINGERUP) {
        finger_.reset();
        input.QueuePointerUp(mapping_.toScreenClamped(where));
    } else {
        input.QueuePointerMove(mapping_.toScreenClamped(where));
    }
}

void WindowEvents::Keyboard(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYDOWN) {
        // SDL repeats the key-down event while a key is held, so holding Backspace keeps queuing
        // it.
        if (key == SDLK_BACKSPACE) Input::main().QueueKey(Key::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::main().QueueKey(Key::Enter);
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // The back key counts when it is let go.
        Input::main().QueueKey(Key::Back);
    }
}

}  // namespace zilun
