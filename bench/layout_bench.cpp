// One layout pass over a screen of 500 objects: the work that every resize and every widget
// change asks of a view.

#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/system/engine.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/layout/layouts/lay_out_relation.h"
#include "framework/layout/layouts/lay_out_size.h"
#include "framework/ui/view/ui_view.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// A column of 24 rows, each a title stuck to its row's left edge, a badge sized to the row and
/// 18 cells in a row layout: 1 + 24 × 21 = 505 objects and 97 layout components.
UIView& BuildScreen() {
    Object& root = Object::Create("Screen");
    root.transform().sizeDelta = {1080, 1920};
    auto& view = root.Add<UIView>();
    auto& column = root.Add<LayOutVertical>();
    column.space = {0, 8};
    column.childControlHeight = true;
    for (int r = 0; r < 24; ++r) {
        Object& row = Object::Create("Row" + std::to_string(r), &root);
        row.transform().sizeDelta = {1000, 72};
        auto& cells = row.Add<LayOutHorizontal>();
        cells.space = {6, 0};
        cells.childControlWidth = true;
        Object& title = Object::Create("Title", &row);
        title.Add<LayOutElement>().ignoreLayout = true;
        title.transform().sizeDelta = {200, 60};
        auto& stick = title.Add<LayOutRelation>();
        stick.align = LayOutBase::Align::LEFT;
        stick.offset = {12, 0};
        Object& badge = Object::Create("Badge", &row);
        badge.Add<LayOutElement>().ignoreLayout = true;
        auto& size = badge.Add<LayOutSize>();
        size.typeY = LayOutSize::Type::MATCH_PARENT;
        size.typeX = LayOutSize::Type::MATCH_HEIGHT;
        size.ratioH = 0.8f;
        for (int c = 0; c < 18; ++c) {
            Object::Create("Cell", &row).transform().sizeDelta = {40, 40};
        }
    }
    return view;
}

void BM_LayoutPass500Objects(benchmark::State& state) {
    Log::SetVerbose(false);
    TemporaryFolder resources;
    TemporaryFolder data;
    EngineOptions options;
    options.headless = true;
    options.platform = Platform::Editor;
    options.resourceFolders = {resources.path()};
    options.assetFolders = {resources.path()};
    options.dataFolder = data.path();
    options.cacheFolder = data.path() / "cache";
    Engine engine(options);
    UIView& view = BuildScreen();
    for (auto _ : state) {
        view.LayOut();
        benchmark::ClobberMemory();
    }
    state.counters["objects"] = static_cast<double>(view.object().Subtree().size());
}
BENCHMARK(BM_LayoutPass500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zilun
