#include "engine/system/engine.h"

#include <random>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/net/web_client.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/screen.h"

namespace zilun {

namespace {

bool running = false;

void RequireFolders(const std::vector<Path>& folders, std::string_view kind) {
    for (const Path& folder : folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            throw Error("the {} folder {} is missing", kind, folder.string());
        }
    }
}

void MakeFolder(const Path& folder, std::string_view kind) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Error("cannot make the {} folder {}: {}", kind, folder.string(), error.message());
}

}  // namespace

Engine::Engine(EngineOptions options) {
    if (running) throw Error("an engine is already running");
    RequireFolders(options.resourceFolders, "resource");
    RequireFolders(options.assetFolders, "asset");
    try {
        MakeFolder(options.dataFolder, "data");
        // Downloads that cannot be kept are fetched again, so a folder that takes no new file
        // (read-only, or full) still plays what it holds.
        try {
            MakeRealFolder(options.cacheFolder);
        } catch (const Error& error) {
            LOG_WARNING("{}; downloads will not be kept", error.what());
        }

        Application::main().options_ = options;
        Random::main().Seed(options.seed ? *options.seed : std::random_device{}());
        if (options.headless) {
            // From here on the calendar moves with the frames, as game time does.
            Clock& clock = Clock::main();
            clock.SetLocalTime(clock.localTime());
        }
        Screen::main().Resize(options.screenSize);
        Preferences::main();
    } catch (...) {
        TearDownSingletons();
        throw;
    }
    running = true;
    LOG_DEBUG("engine started: {} {}, screen {}x{}", options.identifier, options.version,
              options.screenSize.x, options.screenSize.y);
}

Engine::~Engine() {
    Scene::main().DestroyAll();
    Dispatcher::DropPending();
    TearDownSingletons();
    // What a worker thread posted while its owner was ending has nowhere to go.
    Dispatcher::DropPending();
    running = false;
}

void Engine::RunFrame(float seconds) {
    Clock::main().Advance(seconds);
    Input::main().Deliver();
    Dispatcher::RunPending();
    Scheduler::main().RunDue();
    Scene& scene = Scene::main();
    scene.RunFirstFrames();
    scene.RunFrame();
    WebClient::main().Poll();
    scene.FreeDestroyed();
}

}  // namespace zilun
