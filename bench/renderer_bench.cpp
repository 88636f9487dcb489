// One frame of a busy game screen at 1080 × 1920, against a frame of its background alone: listing
// what it draws, drawing it off the screen, drawing and reading it back, and drawing and showing it
// in a real window (only where a display is reachable, as under Xvfb).
//
// Every drawn frame waits until the pixels are really there, so that a renderer that only queues
// its work cannot look faster than it is.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl/device.h"
#include "engine/scene/scene.h"
#include "engine/system/engine.h"
#include "engine/system/window.h"
#include "engine/world/camera.h"
#include "engine/world/line.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_text.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

constexpr Size kScreen{1080, 1920};

enum class Load {
    Background,  ///< The full-screen picture behind a game screen, and nothing else.
    Game,        ///< That, with a wheel of letters, a line across it, and panels of labelled cells.
};

/// A screen of `load`, drawn off the screen or, with `window`, in a window of the display.
class BenchScreen {
public:
    BenchScreen(Load load, bool window) {
        EngineOptions options;
        options.headless = true;
        options.screenSize = kScreen;
        options.dataFolder = folder_.path();
        options.cacheFolder = folder_.path() / "cache";
        options.resourceFolders = {folder_.path()};
        options.assetFolders = {folder_.path()};
        options.seed = 1;
        engine_ = std::make_unique<Engine>(options);
        if (window) {
            window_.emplace(WindowOptions{
                .title = "renderer bench", .shape = kScreen, .screenFollowsWindow = false});
        }

        Object& eye = Object::Create("Camera");
        eye.transform().SetLocalPosition({0, 0, -10});
        camera_ = &eye.Add<Camera>();
        camera_->background = Color::FromBytes(0xF7, 0xEE, 0xDC);

        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>().Set({1080, 1920}, 0);
        // The background: a picture as large as the screen, as the game's screens have.
        auto paper = Texture::Create(kScreen);
        for (int y = 0; y < kScreen.y; ++y) {
            for (int x = 0; x < kScreen.x; ++x) {
                paper->SetPixel(x, y, Color{0.97f, 0.93f - float(y) * 1e-4f, 0.86f, 1});
            }
        }
        Object& background = Object::Create("Background", &canvas);
        background.transform().Stretch();
        background.Add<Image>().sprite.texture = paper;
        if (load == Load::Background) return;

        auto tile = Texture::Create({128, 128});
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const float dx = float(x) - 64, dy = float(y) - 64;
                tile->SetPixel(
                    x, y, Color{0.3f, 0.55f, 0.45f, dx * dx + dy * dy < 60 * 60 ? 1.0f : 0.0f});
            }
        }
        Object& wheel = Object::Create("Wheel");
        for (int i = 0; i < 8; ++i) {
            Object& letter = Object::Create("Letter", &wheel);
            const float angle = float(i) * 0.785f;
            letter.transform().SetLocalPosition({2 * std::cos(angle), -2 + 2 * std::sin(angle), 0});
            letter.Add<SpriteRenderer>().sprite.texture = tile;
            Object& label = Object::Create("Character", &letter);
            label.transform().sizeDelta = {1.2f, 1.2f};
            label.Add<WorldText>().text = i % 2 ? "字" : "轮";
        }
        Line& line = Object::Create("Line").Add<Line>();
        line_ = &line;
        line.points = {{-2, -2, -1}, {0, 0, -1}, {2, -2, -1}, {0, -4, -1}};
        line.width = 28;
        line.color = Color::FromBytes(0xC0, 0x39, 0x2B);

        auto card = Texture::Create({64, 64});
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) card->SetPixel(x, y, Color{1, 1, 1, 0.9f});
        }
        for (int i = 0; i < 60; ++i) {
            Object& cell = Object::Create("Cell", &canvas);
            cell.transform().anchoredPosition = {float(i % 6) * 170 - 425, float(i / 6) * 90 + 100};
            cell.transform().sizeDelta = {160, 80};
            Image& image = cell.Add<Image>();
            image.sprite = {card, {16, 16, 16, 16}};
            image.type = Image::Type::Sliced;
            Object& label = Object::Create("Label", &cell);
            label.transform().Stretch();
            auto& text = label.Add<Text>();
            text.text = i % 2 ? "成语" : "字轮 Zilun";
            text.fontSize = 40;
            text.minFontSize = 20;
        }
    }

    /// A small change, so that the next frame is really drawn.
    void Touch() {
        ++step_;
        // Hidden under the background, but a change all the same.
        camera_->background.b = float(step_ % 2) * 0.5f;
        if (line_) line_->width = 20 + float(step_ % 10);
    }

private:
    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
    std::optional<Window> window_;
    Camera* camera_ = nullptr;
    Line* line_ = nullptr;
    int step_ = 0;
};

bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool offscreen = driver && std::string_view(driver) == "offscreen";
    return !offscreen && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

Load LoadOf(const benchmark::State& state) { return static_cast<Load>(state.range(0)); }

void SetLabel(benchmark::State& state) {
    const char* device = Renderer::main().device() ? Renderer::main().device()->name() : "none";
    state.SetLabel(std::string(LoadOf(state) == Load::Game ? "game" : "background") + ", " +
                   device);
}

void ListFrame(benchmark::State& state) {
    BenchScreen screen(LoadOf(state), false);
    Renderer::main().CaptureScreen();  // glyphs rasterised once
    for (auto _ : state) benchmark::DoNotOptimize(Renderer::PaintScene(kScreen));
    SetLabel(state);
}

/// One changed frame, drawn and shown, and waited for. Kept apart so that an instruction count
/// (valgrind --tool=callgrind --toggle-collect='*DrawChangedFrame*') sees frames alone.
[[gnu::noinline]] void DrawChangedFrame(BenchScreen& screen) {
    screen.Touch();
    Renderer::main().DrawIfChanged();
    Renderer::main().device()->Finish();
}

/// The first frames of a kind make the graphics driver prepare its ways of drawing; a measure
/// starts after them.
void WarmUp(BenchScreen& screen) {
    for (int i = 0; i < 3; ++i) {
        screen.Touch();
        Renderer::main().DrawIfChanged();
        Renderer::main().device()->Finish();
    }
}

/// Drawn off the screen, waiting for the device to finish: what a frame costs without a window.
void DrawFrame(benchmark::State& state) {
    BenchScreen screen(LoadOf(state), false);
    WarmUp(screen);
    for (auto _ : state) DrawChangedFrame(screen);
    SetLabel(state);
}

/// Drawn and read back whole, as a screenshot or a capture is.
void DrawAndReadFrame(benchmark::State& state) {
    BenchScreen screen(LoadOf(state), false);
    Renderer& renderer = Renderer::main();
    for (int i = 0; i < 3; ++i) renderer.CaptureScreen();
    for (auto _ : state) {
        screen.Touch();
        benchmark::DoNotOptimize(renderer.CaptureScreen());
    }
    SetLabel(state);
}

/// Drawn and shown in a window, as the game does 60 times a second while something moves.
void DrawAndPresentFrame(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under Xvfb for the window's frames)");
        return;
    }
    BenchScreen screen(LoadOf(state), true);
    WarmUp(screen);
    for (auto _ : state) DrawChangedFrame(screen);
    SetLabel(state);
}

/// Nothing changed: the frame is listed and compared, and nothing is drawn.
void StillFrame(benchmark::State& state) {
    BenchScreen screen(LoadOf(state), false);
    Renderer& renderer = Renderer::main();
    renderer.DrawIfChanged();
    const int before = renderer.framesDrawn();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.DrawIfChanged());
    if (renderer.framesDrawn() != before) state.SkipWithError("a still screen was drawn again");
    SetLabel(state);
}

void BothLoads(benchmark::internal::Benchmark* bench) {
    bench->Arg(int(Load::Background))->Arg(int(Load::Game))->Unit(benchmark::kMillisecond);
}

BENCHMARK(ListFrame)->Apply(BothLoads);
BENCHMARK(StillFrame)->Apply(BothLoads);
BENCHMARK(DrawFrame)->Apply(BothLoads)->UseRealTime();
BENCHMARK(DrawAndReadFrame)->Apply(BothLoads)->UseRealTime();
BENCHMARK(DrawAndPresentFrame)->Apply(BothLoads)->UseRealTime();

}  // namespace
}  // namespace zilun
