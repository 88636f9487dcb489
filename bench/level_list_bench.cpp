// The level page of a very long place: opening it and scrolling it cost what they cost for a
// short one, since the table builds rows only for what is in view.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/table_view.h"
#include "engine/system/driver.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "game/lists/pages/guanka_view_controller.h"
#include "screens/home/controller/home_view_controller.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// The riddle edition with one place of `count` riddles, at its home on a phone screen.
class BenchList : public RoadFixture {
public:
    void TestBody() override {}

    void Open(int count) {
        Log::SetVerbose(false);
        std::string levels = R"({"type": "bench", "items": [)";
        for (int i = 0; i < count; ++i) {
            if (i > 0) levels += ",\n";
            levels +=
                R"({"id": "谜)" + std::to_string(i) +
                R"(", "head": "一物生来本领大", "end": "谜底", "type": "打一物", "tips": ""})";
        }
        levels += "]}";
        folder_.Write("GameRes/guanka/item_bench.json", levels);
        folder_.Write("GameRes/place/place_list.json",
                      R"({"places": [{"id": "bench", "game": "Text", "gameId": "Riddle"}]})");
        assetsFirst = folder_.path();
        StartGame("riddle");
    }
    void End() { TearDown(); }

    /// The level page pushed over the home, with its first frame run.
    void PushLevels() {
        HomeViewController::main().naviController->Push(&GuankaViewController::main());
        driver().Frame();
    }
    void Pop() {
        HomeViewController::main().naviController->Pop();
        driver().Frame();
    }

    using RoadFixture::driver;

private:
    TemporaryFolder folder_;
};

void BM_OpenLevelList(benchmark::State& state) {
    BenchList list;
    list.Open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        list.PushLevels();
        state.PauseTiming();
        list.Pop();
        state.ResumeTiming();
    }
    state.counters["levels"] = static_cast<double>(LevelManager::main().maxGuankaNum());
    list.End();
}
BENCHMARK(BM_OpenLevelList)->Arg(30)->Arg(300)->Arg(15000)->Unit(benchmark::kMillisecond);

// One frame of a finger dragging the list up and down, rows coming into view and leaving it.
void BM_ScrollLevelList(benchmark::State& state) {
    BenchList list;
    list.Open(static_cast<int>(state.range(0)));
    list.PushLevels();
    Driver& driver = list.driver();
    const Vec2 top{540, 500};
    const Vec2 bottom{540, 1700};
    driver.Down(bottom);
    float y = bottom.y;
    float step = -40;
    for (auto _ : state) {
        y += step;
        if (y < top.y || y > bottom.y) step = -step;
        driver.Move({540, y});
    }
    driver.Up({540, y});
    list.End();
}
BENCHMARK(BM_ScrollLevelList)->Arg(30)->Arg(300)->Arg(15000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zilun
