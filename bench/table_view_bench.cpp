// Scrolling a long list costs what scrolling a short one does: only the rows in view have cells.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/table_view.h"
#include "engine/scene/object.h"
#include "engine/system/engine.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

// Times one scroll step and one frame of a TableView, first with 30 rows and then with 100,000.
// The table gets its row count, heights and cells from BenchRows, which makes a new cell only when
// the table has none to hand back for reuse. ScrollTable builds the engine and the table before
// the timed loop, so the measured part is the stepping of the offset, ScrollTo and RunFrame.
class BenchRows : public Component, public TableViewDataSource {
public:
    int GetRowCount(TableView&) override { return count; }
    float GetRowHeight(TableView&, int row) override { return row % 3 == 0 ? 120.0f : 90.0f; }
    TableViewCell& GetRowCell(TableView& table, int /*row*/) override {
        if (TableViewCell* cell = table.GetReusableCell("Row")) return *cell;
        auto& cell = Object::Create("Row").Add<TableViewCell>();
        cell.reuseIdentifier = "Row";
        return cell;
    }

    int count = 0;
};

void ScrollTable(benchmark::State& state) {
    const TemporaryFolder folder;
    EngineOptions options;
    options.headless = true;
    options.screenSize = {1080, 1920};
    options.dataFolder = folder.path();
    options.cacheFolder = folder.path() / "cache";
    options.resourceFolders = {folder.path()};
    options.assetFolders = {folder.path()};
    options.seed = 1;
    auto engine = std::make_unique<Engine>(options);

    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& object = Object::Create("Table", &canvas);
    object.transform().Stretch();
    auto& rows = object.Add<BenchRows>();
    auto& table = object.Add<TableView>();
    // Has to be set before ReloadData: the count starts at 0, which would load an empty list.
    rows.count = static_cast<int>(state.range(0));
    table.dataSource = &rows;
    table.ReloadData();

    // A finger's worth of scrolling a frame, back and forth over the whole list.
    const double end = table.maxOffset().y;
    double offset = 0;
    double step = 37;
    for (auto _ : state) {
        offset += step;
        // With an end of 100, 74 + 37 = 111 is too far: the step becomes -37 and the offset 111 -
        // 74 = 37, one step back from the last one shown.
        if (offset > end || offset < 0) {
            step = -step;
            offset += 2 * step;
        }
        table.ScrollTo({0, offset});
        engine->RunFrame(1.0f / 60);
    }
    state.counters["cells"] = static_cast<double>(object.children().size());
    engine.reset();
}

BENCHMARK(ScrollTable)->Arg(30)->Arg(100'000);

}  // namespace
}  // namespace zilun
