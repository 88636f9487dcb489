// zilun: the game, in a window that plays the phone or the tablet.
#include <exception>
#include <iostream>

#include "app/main/command_line.h"
#include "app/main/launch.h"
#include "engine/base/log.h"
#include "engine/system/engine.h"
#include "engine/system/window.h"

int main(int argc, char** argv) {
    using namespace zilun;
    int status = 0;
    const std::optional<CommandLine> parsed = ParseOrReport(Program::Game, argc, argv, status);
    if (!parsed) return status;
    const CommandLine& line = *parsed;
    try {
        Log::SetVerbose(line.verbose);
        EngineOptions options = PlayerEngineOptions(line, Program::Game, argv[0]);
        WindowOptions windowOptions{
            .title = options.productName,
            .shape = options.screenSize,
            // A size asked for on the command line is kept, and shown scaled in the window.
            .screenFollowsWindow = !line.size,
        };

        Engine engine(std::move(options));
        windowOptions.icon = WindowIcon();
        Window window(windowOptions);
        Launch({.edition = line.edition, .tablet = line.tablet, .testAds = line.testAds});
        window.Run(engine);
        if (const auto& failure = Application::main().failure()) {
            std::cerr << "zilun: " << *failure << '\n';
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zilun: " << error.what() << '\n';
        return 1;
    }
}
