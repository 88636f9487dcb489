/*
 * Feeds hand-made SDL events to WindowEvents and checks what reaches Input. Translate passes an
 * event on as input or returns a request for the window's owner, and Deliver must follow before
 * the pointer or the back key is read. A square window of 100 points makes a finger's position, a
 * share from 0 to 1, easy to trace.
 */
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/system/window_events.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// A 100 × 100 window whose points are the screen's own, with nothing outside it.
WindowEvents::Mapping SquareWindow() {
    // The far edges are outside: 99 is the last whole point within, which is also where the clamp
    // below holds a drag.
    const auto inside = [](Vec2 point) -> std::optional<Vec2> {
        if (point.x < 0 || point.y < 0 || point.x >= 100 || point.y >= 100) return std::nullopt;
        return point;
    };
    return {inside, [](Vec2 point) { return glm::clamp(point, Vec2(0), Vec2(99)); },
            [] { return Vec2(100); }};
}

// SDL_Event is a union, so it is zeroed first and the fields not named here read as zero.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

class WindowEventsTest : public EngineFixture {
protected:
    void SetUp() override { StartEngine(); }

    Vec2 Delivered() {
        Input::main().Deliver();
        return Input::main().pointerPosition();
    }

    // Built with the fixture, before SetUp starts the engine.
    WindowEvents events{SquareWindow()};
};

TEST_F(WindowEventsTest, OnlyTheFirstFingerDownPointsUntilItIsLifted) {
    events.Translate(FingerEvent(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
    events.Translate(FingerEvent(SDL_FINGERDOWN, 2, 0.75f, 0.5f));
    events.Translate(FingerEvent(SDL_FINGERMOTION, 2, 0.75f, 0.75f));
    // 0.25 and 0.5 of 100 points; the second finger's (75, 75) is ignored.
    EXPECT_EQ(Delivered(), Vec2(25, 50));

    // A drag beyond the window is held at its edge.
    events.Translate(FingerEvent(SDL_FINGERMOTION, 1, 1.5f, 0.5f));
    EXPECT_EQ(Delivered(), Vec2(99, 50));
    // The second finger's lift must not free the pointer, and the first one's lift still moves it,
    // to (50, 50).
    events.Translate(FingerEvent(SDL_FINGERUP, 2, 0.75f, 0.75f));
    events.Translate(FingerEvent(SDL_FINGERUP, 1, 0.5f, 0.5f));
    EXPECT_EQ(Delivered(), Vec2(50, 50));

    // Lifted, the first finger gives way to the next one down.
    events.Translate(FingerEvent(SDL_FINGERDOWN, 2, 0.1f, 0.2f));
    EXPECT_EQ(Delivered(), Vec2(10, 20));
}

TEST_F(WindowEventsTest, AMouseThatAFingerMakesIsLeftToTheFinger) {
    events.Translate(FingerEvent(SDL_FINGERDOWN, 1, 0.25f, 0.5f));
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEMOTION;
    // SDL also sends touches as mouse events under this id; taken as a real mouse, it would move
    // the pointer to (90, 90).
    mouse.motion.which = SDL_TOUCH_MOUSEID;
    mouse.motion.x = 90;
    mouse.motion.y = 90;
    events.Translate(mouse);
    EXPECT_EQ(Delivered(), Vec2(25, 50));
}

TEST_F(WindowEventsTest, BackCountsWhenItIsLetGoAndTheWindowIsToldWhatConcernsIt) {
    EXPECT_EQ(events.Translate(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)), WindowRequest::None);
    Input::main().Deliver();
    EXPECT_FALSE(Input::main().backReleased());
    events.Translate(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    Input::main().Deliver();
    EXPECT_TRUE(Input::main().backReleased());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(events.Translate(quit), WindowRequest::Quit);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    EXPECT_EQ(events.Translate(resized), WindowRequest::Resize);
}

}  // namespace
}  // namespace zilun
