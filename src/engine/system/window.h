#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/system/engine.h"
#include "engine/system/window_events.h"

namespace zilun {

struct WindowOptions {
    std::string title;
    TexturePtr icon;
    /// The name by which the desktop matches the window to its desktop entry (the X11 window
    /// class, the Wayland app id); SDL's own, the program's file name, when empty.
    std::string windowClass;
    /// The window's first shape. It is shrunk to fit the monitor.
    Size shape{1080, 1920};
    /// Whether the screen takes the window's size. If not, it keeps its own and is shown scaled.
    bool screenFollowsWindow = true;
};

/// The window that plays the phone. Open it before anything is drawn.
///
/// It draws at the window's full pixel density. While nothing moves it sleeps until the next
/// event or delayed call, so a still screen takes no time and draws no frames.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Feeds the engine input and real time until the game quits or the window is closed.
    void Run(Engine& engine);

    /// A point of the window, in the window's own units from its top left, on the screen: in
    /// pixels from the bottom left. None outside the screen's part of the window.
    std::optional<Vec2> ToScreen(Vec2 windowPoint) const;
    /// The same, with points beyond the screen held at its nearest edge.
    Vec2 ToScreenClamped(Vec2 windowPoint) const;

private:
    /// How long the loop may wait for an event; still when nothing is drawn, pending, animating
    /// or due within the longest wait.
    struct Pause {
        double seconds;
        bool still;
    };
    Pause NextPause(bool drewLastFrame) const;
    /// Does what an event asks of the window itself.
    void Obey(WindowRequest request);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zilun
