#include "engine/system/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/pixels.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl/device.h"
#include "engine/input/input.h"
#include "engine/net/web_client.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"

namespace zilun {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// A still screen still wakes this often, for anything that polls without telling the scheduler.
constexpr double kLongestSleep = 1.0;
/// How often a web transfer is looked at while nothing else happens.
constexpr double kWebPollSeconds = 0.03;

/// True while a tween plays: it changes the screen, or will, without a delayed call to wake for.
bool IsAnimating() {
    for (const Object* object : Scene::main().ActiveObjects()) {
        for (const auto& component : object->components()) {
            if (component->enabled && component->className() == "TweenPlayer") return true;
        }
    }
    return false;
}

SDL_Surface* SurfaceOf(const Texture& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    const ByteSpan pixels = icon.rawPixels();
    const std::size_t rowBytes = std::size_t(icon.width()) * BytesPerPixel(icon.format());
    // The texture's rows run from the bottom up, the surface's from the top down.
    for (int y = 0; y < icon.height(); ++y) {
        RowToRgba(pixels.data() + std::size_t(y) * rowBytes, icon.format(), icon.width(),
                  static_cast<std::uint8_t*>(surface->pixels) +
                      std::ptrdiff_t(icon.height() - 1 - y) * surface->pitch);
    }
    SDL_UnlockSurface(surface);
    return surface;
}

constexpr const char* kNoDisplay =
    "no display: neither X11 nor Wayland could be reached (is DISPLAY or WAYLAND_DISPLAY set?)";

/// Whether a Wayland compositor could be looked for: its socket is handed over, named by a path,
/// or lies in the session's runtime folder. Without any, SDL's look for one only makes libwayland
/// complain on standard error.
bool WaylandReachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("WAYLAND_SOCKET") || (display && display[0] == '/') ||
           (runtime && runtime[0] == '/');
}

}  // namespace

struct Window::State {
    WindowOptions options;
    SDL_Window* window = nullptr;
    std::uint64_t lastTicks = 0;
    bool textInput = false;
    bool quit = false;

    double SecondsSinceLastFrame() const {
        return double(SDL_GetPerformanceCounter() - lastTicks) /
               double(SDL_GetPerformanceFrequency());
    }
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>()) {
    state_->options = options;
    // Drawing done off the screen so far chose SDL's driver for that; the window chooses afresh.
    Renderer::main().UseDevice(nullptr);
    sdl::Device::CloseOffscreen();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked && !WaylandReachable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // SDL reads the class when video starts; one set by the user's environment wins.
    if (!options.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (asked) throw Error("no display: {}", SDL_GetError());
        throw Error(kNoDisplay);
    }
    // Without a display SDL falls back to drawing nowhere; a window is only wanted there when
    // the environment asks for that driver by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Error(kNoDisplay);
    }
    // The window's shape, shrunk to fit the monitor's free area with a margin.
    Vec2 shape = glm::max(Vec2(options.shape), Vec2(1));
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const float fit =
        std::min({1.0f, 0.92f * float(usable.w) / shape.x, 0.92f * float(usable.h) / shape.y});
    shape = glm::max(glm::round(shape * fit), Vec2(64));

    state_->window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(shape.x),
        int(shape.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!state_->window) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw Error("no display: {}", reason);
    }
    SDL_SetWindowMinimumSize(state_->window, 160, 160);
    if (options.icon) {
        if (SDL_Surface* icon = SurfaceOf(*options.icon)) {
            SDL_SetWindowIcon(state_->window, icon);
            SDL_FreeSurface(icon);
        }
    }
    try {
        Renderer::main().UseDevice(sdl::Device::ForWindow(state_->window));
    } catch (...) {
        SDL_DestroyWindow(state_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    if (options.screenFollowsWindow) {
        Screen::main().Resize(Renderer::main().device()->outputSize());
    }
    // Typing goes to the game only while a field has the keyboard.
    SDL_StopTextInput();
    SDL_ShowWindow(state_->window);
}

Window::~Window() {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    Renderer::main().UseDevice(nullptr);
    SDL_DestroyWindow(state_->window);
    // Video stays up until the process ends: unloading the graphics driver in between loses
    // track of memory it still holds.
}

std::optional<Vec2> Window::ToScreen(Vec2 windowPoint) const {
    const sdl::Device* device = Renderer::main().device();
    if (!device) return std::nullopt;
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(state_->window, &windowWidth, &windowHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return std::nullopt;
    const Vec2 output(device->outputSize());
    const Vec2 drawable = windowPoint * output / Vec2(windowWidth, windowHeight);
    const Rect area = device->screenArea();
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    const Vec2 screen(Screen::main().size());
    const Vec2 fromTop = (drawable - area.min()) * screen / area.size();
    if (fromTop.x < 0 || fromTop.y < 0 || fromTop.x >= screen.x || fromTop.y >= screen.y) {
        return std::nullopt;
    }
    return Vec2(fromTop.x, screen.y - fromTop.y);
}

Vec2 Window::ToScreenClamped(Vec2 windowPoint) const {
    if (auto inside = ToScreen(windowPoint)) return *inside;
    const sdl::Device* device = Renderer::main().device();
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(state_->window, &windowWidth, &windowHeight);
    const Vec2 output(device ? device->outputSize() : Size(windowWidth, windowHeight));
    const Vec2 drawable = windowPoint * output / glm::max(Vec2(windowWidth, windowHeight), Vec2(1));
    const Rect area = device ? device->screenArea() : Rect{0, 0, output.x, output.y};
    const Vec2 screen(Screen::main().size());
    const Vec2 fromTop = (drawable - area.min()) * screen / glm::max(area.size(), Vec2(1));
    return glm::clamp(Vec2(fromTop.x, screen.y - fromTop.y), Vec2(0), screen - 1.0f);
}

Window::Pause Window::NextPause(bool drewLastFrame) const {
    const double sinceLastFrame = state_->SecondsSinceLastFrame();
    if (drewLastFrame || Dispatcher::hasPending() || Scene::main().hasUnstartedComponents() ||
        IsAnimating()) {
        return {kFrameSeconds - sinceLastFrame, false};
    }
    double idle = kLongestSleep;
    if (auto due = Scheduler::main().secondsUntilDue()) idle = std::min(idle, *due);
    if (WebClient::main().isBusy()) idle = std::min(idle, kWebPollSeconds);
    return {idle - sinceLastFrame, idle >= kLongestSleep};
}

void Window::Obey(WindowRequest request) {
    switch (request) {
        case WindowRequest::None: break;
        case WindowRequest::Quit: state_->quit = true; break;
        case WindowRequest::Resize:
            if (state_->options.screenFollowsWindow) {
                const Size output = Renderer::main().device()->outputSize();
                if (output.x > 0 && output.y > 0 && output != Screen::main().size()) {
                    Screen::main().Resize(output);
                }
            }
            Renderer::main().Present();
            break;
        case WindowRequest::Repaint: Renderer::main().Present(); break;
    }
}

void Window::Run(Engine& engine) {
    State& state = *state_;
    Input& input = Input::main();
    WindowEvents events({[this](Vec2 point) { return ToScreen(point); },
                         [this](Vec2 point) { return ToScreenClamped(point); },
                         [&state] {
                             int width = 0, height = 0;
                             SDL_GetWindowSize(state.window, &width, &height);
                             return Vec2(float(width), float(height));
                         }});
    const auto runFrame = [&](double seconds) {
        state.lastTicks = SDL_GetPerformanceCounter();
        engine.RunFrame(static_cast<float>(seconds));
    };
    state.lastTicks = SDL_GetPerformanceCounter();

    // For measuring start-up: the run ends as soon as its first screen is drawn and at rest.
    const bool exitWhenStill = std::getenv("ZILUN_EXIT_WHEN_STILL") != nullptr;
    // For measuring: with ZILUN_LONGEST_FRAME set, the longest frame, run and drawn, once the first
    // screen is shown is told at the end.
    const bool tellLongestFrame = std::getenv("ZILUN_LONGEST_FRAME") != nullptr;
    double longestFrame = 0;
    bool drewLastFrame = true;
    while (!state.quit) {
        const Pause pause = NextPause(drewLastFrame);
        if (exitWhenStill && pause.still && Renderer::main().framesDrawn() > 0) break;
        const double sleep = pause.seconds;
        SDL_Event event;
        if (sleep > 0.001 &&
            SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(sleep * 1000)))) {
            // Woken early by the player: let the game catch up with the time that passed before
            // the event reaches it, so that what it starts begins from now.
            const double asleep = state.SecondsSinceLastFrame();
            if (asleep > kFrameSeconds) runFrame(asleep - kFrameSeconds);
            Obey(events.Translate(event));
        }
        while (SDL_PollEvent(&event)) Obey(events.Translate(event));
        if (state.quit) break;

        if (input.wantsText() != state.textInput) {
            state.textInput = input.wantsText();
            state.textInput ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        const bool shown = tellLongestFrame && Renderer::main().framesDrawn() > 0;
        runFrame(std::max(state.SecondsSinceLastFrame(), 0.0));
        const Application& application = Application::main();
        if (application.quitRequested() || application.failure()) break;
        drewLastFrame = Renderer::main().DrawIfChanged();
        if (shown) longestFrame = std::max(longestFrame, state.SecondsSinceLastFrame());
    }
    if (tellLongestFrame)
        std::fprintf(stderr, "zilun: longest frame %.1f ms\n", longestFrame * 1000);
}

}  // namespace zilun
