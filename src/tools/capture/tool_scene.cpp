/*
 * Drives the capture tool without a window by stepping the engine frame by frame. It first runs
 * frames until the tool view exists, then starts the automatic run and keeps stepping until the
 * run reports its end, the application fails, the view disappears or the time limit is reached.
 */
#include "tools/capture/tool_scene.h"

#include <fmt/format.h>

#include "engine/audio/sound.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/driver.h"
#include "engine/system/engine.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/scene/scene_setup.h"
#include "tools/capture/screen_shot_scene.h"
#include "tools/capture/ui_screen_shot_controller.h"

namespace zilun {
namespace {

/// Longer than any run takes in game time; reaching it means the run is stuck.
constexpr double kLongestRunSeconds = 15 * 60;
// The limit for the tool view to appear, in game time like the one above.
constexpr double kStartSeconds = 5;

}  // namespace

void BuildToolScene() { BuildSceneRoot(std::make_unique<ScreenShotScene>()); }

std::optional<std::string> RunCaptureHeadless(
    Engine& engine, const std::function<void(const std::string&)>& progress) {
    const auto failed = []() -> std::optional<std::string> {
        return Application::main().failure();
    };
    double elapsed = 0;
    const auto frame = [&] {
        engine.RunFrame(Driver::kFrameSeconds);
        // Counts game time by frames, so a slow machine does not reach the limits any sooner.
        elapsed += Driver::kFrameSeconds;
    };
    // The tool view shows its first page on its first frame.
    UIScreenShotController* tool = nullptr;
    while (elapsed < kStartSeconds && !failed()) {
        frame();
        tool = ScreenShotViewController::main().ui.get();
        if (tool) break;
    }
    if (failed()) return failed();
    if (!tool) return "the capture tool did not start (the error above tells why)";
    // Gives the tool that first frame before the run starts.
    frame();

    bool ended = false;
    std::optional<std::string> failure;
    // Both callbacks are set before the start, so that no step or early end of the run is missed.
    tool->callbackProgress = progress;
    tool->callbackRunEnd = [&](const std::optional<std::string>& message) {
        ended = true;
        failure = message;
    };
    tool->OnClickSaveAuto();
    while (!ended && !failed() && elapsed < kLongestRunSeconds) {
        frame();
        // Asks the handle again because `tool` is a plain pointer and cannot tell that its view is
        // gone.
        if (!ScreenShotViewController::main().ui) return "the capture tool closed during the run";
    }
    // An application failure takes precedence over the message of the run itself.
    if (failed()) return failed();
    if (!ended)
        return fmt::format("the run did not end within {} s of game time", kLongestRunSeconds);
    return failure;
}

}  // namespace zilun
