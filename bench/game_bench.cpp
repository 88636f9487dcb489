// The wheel under the finger and the level change: a dragging frame, drawing apart, costs well
// under a millisecond, and the next level is built well inside one frame.

#include <benchmark/benchmark.h>

#include "content/levels/place/level_manager.h"
#include "engine/system/driver.h"
#include "game/screen/ui_game_zeze_razizez.h"
#include "game/wheel/letter_connect.h"
#include "support/game_fixture.h"

namespace zilun {
namespace {

/// The game fixture outside a test: the word edition's first chapter, with its answer-list board,
/// on a phone screen.
class BenchGame : public GameFixture {
public:
    void TestBody() override {}

    void Open() {
        edition = "words";
        OpenGame({1080, 1920});
    }
    void End() { TearDown(); }

    using GameFixture::driver;
    using GameFixture::LetterOnScreen;
    using GameFixture::screen;
    using GameFixture::wheel;
};

// One pointer movement and the frame it runs in, as a finger circles the wheel: over letters,
// through the gaps, back onto the letter before (a step back), and off the disc.
void DragFrame(benchmark::State& state) {
    BenchGame game;
    game.Open();
    const int n = game.wheel().letterCount();
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        const Vec2 here = game.LetterOnScreen(i);
        const Vec2 next = game.LetterOnScreen((i + 1) % n);
        points.push_back(here);
        points.push_back((here + next) * 0.5f);
    }
    points.push_back(game.LetterOnScreen(n - 2));
    points.push_back({540, 400});
    Driver& driver = game.driver();
    driver.Down(game.LetterOnScreen(0));
    std::size_t k = 0;
    for (auto _ : state) {
        driver.Move(points[k]);
        if (++k == points.size()) k = 0;
    }
    driver.Up(points[k]);
    game.End();
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond);

// Building the next level of the place: board, wheel, letters and the partner's copies.
void NextLevel(benchmark::State& state) {
    BenchGame game;
    game.Open();
    int level = 0;
    for (auto _ : state) {
        level = (level + 1) % 5;
        LevelManager::main().SetGameLevel(level);
        game.screen().UpdateGuankaLevel(level);
    }
    game.End();
}
BENCHMARK(NextLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zilun
