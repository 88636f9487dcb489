// Opening the favourites page costs the rows in view, not the rows kept: 10,000 riddles open
// as fast as ten.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/db/favourites/db_love.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/system/engine.h"
#include "engine/world/camera.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "screens/favourites/love_view_controller.h"
#include "support/engine_fixture.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

// The page under the favourites: the benchmark pops back to it after each opening.
class BenchHome : public UIViewController {
public:
    void ViewDidLoad() override {
        UIViewController::ViewDidLoad();
        Object& root = Object::Create("Home", objController.get());
        root.transform().Stretch();
        root.Add<UIView>().SetController(*this);
    }
};

/// Exposes the fixture's options of the built edition without a test around them.
struct Options : UIKitFixture {
    // Static, so the options are had without making a fixture object.
    static EngineOptions Make(const TemporaryFolder& folder) {
        EngineOptions options = EditorOptions({1080, 1920});
        options.headless = true;
        options.dataFolder = folder.path();
        options.cacheFolder = folder.path() / "cache";
        options.seed = 1;
        return options;
    }
    void TestBody() override {}
};

void OpenFavourites(benchmark::State& state) {
    // Declared before the engine, so that the folder outlives it.
    const TemporaryFolder folder;
    auto engine = std::make_unique<Engine>(Options::Make(folder));
    Object& camera = Object::Create("Main Camera");
    camera.Add<Camera>();
    Object& canvasObject = Object::Create("Canvas");
    Canvas& mainCanvas = canvasObject.Add<Canvas>();
    AppSceneBase& scene = Object::Create("AppScene").Add<AppSceneBase>();
    scene.canvasMain = &mainCanvas;
    scene.mainCamera = camera.Get<Camera>();
    engine->RunFrame(1.0f / 60);

    DBLove::main().GetDB("Riddle");
    // The store is emptied first, so that it holds just the number of riddles the argument asks
    // for.
    DBLove::main().ClearDB();
    for (int i = 0; i < state.range(0); ++i) {
        auto riddle = std::make_shared<DBInfoRiddle>();
        riddle->head = "谜面" + std::to_string(i);
        riddle->end = "谜底" + std::to_string(i);
        DBLove::main().AddItem(riddle);
    }

    NaviViewController navi;
    BenchHome home;
    scene.SetRootViewController(&navi);
    navi.Push(&home);
    // Runs the home's first frame here, so that its cost is not counted in the first opening.
    engine->RunFrame(1.0f / 60);

    // One pass times the push, a frame, the change of tab and a second frame. The pop and its
    // frame run with the clock stopped, so each pass starts again from the home.
    for (auto _ : state) {
        // The page opens on the riddle tab: the place list's second family.
        navi.Push(&LoveViewController::main());
        engine->RunFrame(1.0f / 60);
        // Read only after the frame that follows the push, and again in each pass rather than kept
        // from the one before.
        UILoveController& page = *LoveViewController::main().ui;
        page.uiSegment->Select(1, true);
        engine->RunFrame(1.0f / 60);
        benchmark::DoNotOptimize(page.totalItem);
        state.PauseTiming();
        state.counters["rows"] = page.totalItem;
        navi.Pop();
        engine->RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    // Ended by hand because navi and home were declared after the engine and would otherwise be
    // destroyed before it. This way both still exist while it shuts down.
    engine.reset();
}

// The two arguments differ a thousandfold, so a cost that grew with the rows kept would show at
// once. The count is fixed at ten passes, as the library would otherwise choose it from the
// measured time, which leaves out the paused work.
BENCHMARK(OpenFavourites)->Arg(10)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace zilun
