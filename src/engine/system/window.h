#pragma once

#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/system/engine.h"

namespace zilun {

struct WindowOptions {
    std::string title;
    TexturePtr icon;
    /// The window's first shape. It is shrunk to fit the monitor.
    Size shape{1080, 1920};
    /// Whether the screen takes the window's size. If not, it keeps its own and is shown scaled.
    bool screenFollowsWindow = true;
};

/// The window that plays the phone. Open it before anything is drawn.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Feeds the engine input and real time until the game quits or the window is closed.
    void Run(Engine& engine);
};

}  // namespace zilun
