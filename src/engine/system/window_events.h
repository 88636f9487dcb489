#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/math.h"

union SDL_Event;

namespace zilun {

/// What an event asks of the window itself, beyond the input it queues.
enum class WindowRequest { None, Quit, Resize, Repaint };

/// Turns SDL's events into the engine's queued input, focus and pause notices.
///
/// Points arrive in the window's units from its top left; the mapping onto the screen is the
/// window's, given at construction. Only the first finger down points, until it is lifted.
class WindowEvents {
public:
    struct Mapping {
        /// The point on the screen, or none outside the screen's part of the window.
        std::function<std::optional<Vec2>(Vec2)> toScreen;
        /// The same, held at the nearest edge.
        std::function<Vec2(Vec2)> toScreenClamped;
        /// The window's size in its own units, which fingers are given as fractions of.
        std::function<Vec2()> windowSize;
    };

    explicit WindowEvents(Mapping mapping) : mapping_(std::move(mapping)) {}

    WindowRequest Translate(const SDL_Event& event);

private:
    WindowRequest WindowChange(const SDL_Event& event);
    void MouseButton(const SDL_Event& event);
    void MouseWheel(const SDL_Event& event);
    void Finger(const SDL_Event& event);
    void Keyboard(const SDL_Event& event);

    Mapping mapping_;
    std::optional<std::int64_t> finger_;
};

}  // namespace zilun
