// One frame of a busy screen at 1080 × 1920: listing what it draws, and drawing and reading it
// back.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/engine.h"
#include "engine/world/camera.h"
#include "engine/world/line.h"
#include "engine/world/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// A game screen's worth: a wheel of letters in the world, lines across it, and a canvas of
/// panels, a grid of cells and labels over it.
class BusyScreen {
public:
    BusyScreen() {
        EngineOptions options;
        options.headless = true;
        options.screenSize = {1080, 1920};
        options.dataFolder = folder_.path();
        options.cacheFolder = folder_.path() / "cache";
        options.resourceFolders = {folder_.path()};
        options.assetFolders = {folder_.path()};
        options.seed = 1;
        engine_ = std::make_unique<Engine>(options);

        Object& eye = Object::Create("Camera");
        eye.transform().SetLocalPosition({0, 0, -10});
        eye.Add<Camera>().background = Color::FromBytes(0xF7, 0xEE, 0xDC);
        auto tile = Texture::Create({128, 128});
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const float dx = float(x) - 64, dy = float(y) - 64;
                tile->SetPixel(
                    x, y, Color{0.3f, 0.55f, 0.45f, dx * dx + dy * dy < 60 * 60 ? 1.0f : 0.0f});
            }
        }
        for (int i = 0; i < 8; ++i) {
            Object& letter = Object::Create("Letter");
            const float angle = float(i) * 0.785f;
            letter.transform().SetLocalPosition({2 * std::cos(angle), -2 + 2 * std::sin(angle), 0});
            letter.Add<SpriteRenderer>().sprite.texture = tile;
        }
        Line& line = Object::Create("Line").Add<Line>();
        line.points = {{-2, -2, -1}, {0, 0, -1}, {2, -2, -1}, {0, -4, -1}};
        line.width = 28;
        line.color = Color::FromBytes(0xC0, 0x39, 0x2B);

        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        canvas.Add<CanvasScaler>().Set({1536, 2048}, 0);
        auto card = Texture::Create({64, 64});
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) card->SetPixel(x, y, Color{1, 1, 1, 0.9f});
        }
        for (int i = 0; i < 60; ++i) {
            Object& cell = Object::Create("Cell", &canvas);
            cell.transform().anchoredPosition = {float(i % 6) * 200 - 500, float(i / 6) * 90 + 100};
            cell.transform().sizeDelta = {180, 80};
            Image& image = cell.Add<Image>();
            image.sprite = {card, {16, 16, 16, 16}};
            image.type = Image::Type::Sliced;
            Object& label = Object::Create("Label", &cell);
            label.transform().Stretch();
            label.Add<Text>().text = i % 2 ? "成语" : "字轮 Zilun";
        }
    }

private:
    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
};

void ListFrame(benchmark::State& state) {
    BusyScreen screen;
    Renderer::main().CaptureScreen();  // glyphs rasterised once
    for (auto _ : state) benchmark::DoNotOptimize(Renderer::PaintScene({1080, 1920}));
}
BENCHMARK(ListFrame)->Unit(benchmark::kMillisecond);

void DrawAndReadFrame(benchmark::State& state) {
    BusyScreen screen;
    Renderer& renderer = Renderer::main();
    renderer.CaptureScreen();
    int step = 0;
    for (auto _ : state) {
        // A small change each time, so that every frame is really drawn.
        Scene::main().Find("Line")->Get<Line>()->width = 20 + float(++step % 10);
        benchmark::DoNotOptimize(renderer.CaptureScreen());
    }
}
BENCHMARK(DrawAndReadFrame)->Unit(benchmark::kMillisecond);

void StillFrame(benchmark::State& state) {
    BusyScreen screen;
    Renderer& renderer = Renderer::main();
    renderer.DrawIfChanged();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.DrawIfChanged());
}
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zilun
