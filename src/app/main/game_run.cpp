#include "app/main/game_run.h"

#include <exception>
#include <iostream>

#include "app/main/launch.h"
#include "engine/base/log.h"
#include "engine/system/engine.h"
#include "engine/system/error_box.h"
#include "engine/system/window.h"

namespace zilun {
namespace {

/// Plays until the end; the message that ended the game, when a failure did. `title` becomes the
/// product's name as soon as it is known.
std::optional<std::string> PlayInWindow(const CommandLine& line, const char* argv0,
                                        std::string& title) {
    Log::SetVerbose(line.verbose);
    EngineOptions options = PlayerEngineOptions(line, Program::Game, argv0);
    title = options.productName;
    WindowOptions windowOptions{
        .title = options.productName,
        // As the edition's desktop entry is named (packaging/).
        .windowClass = "org.zilun." + line.edition,
        .shape = options.screenSize,
        // A size asked for on the command line is kept, and shown scaled in the window.
        .screenFollowsWindow = !line.size,
    };

    Engine engine(std::move(options));
    windowOptions.icon = WindowIcon();
    Window window(windowOptions);
    Launch({.edition = line.edition, .tablet = line.tablet, .testAds = line.testAds});
    window.Run(engine);
    return Application::main().failure();
}

}  // namespace

int RunGame(const CommandLine& line, const char* argv0) {
    std::string title = "Zilun";
    std::optional<std::string> failure;
    try {
        failure = PlayInWindow(line, argv0, title);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure) return 0;
    std::cerr << "zilun: " << *failure << '\n';
    // The window has closed by now: the box stands alone until it is read.
    ErrorBox::Show(title, *failure);
    return 1;
}

}  // namespace zilun
