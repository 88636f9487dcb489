// zilun-drive: the game without a window, driven one command a line (docs/build.md).
#include <exception>
#include <iostream>
#include <string>

#include "app/main/command_line.h"
#include "app/main/drive_commands.h"
#include "app/main/engine_drive_target.h"
#include "app/main/launch.h"
#include "engine/base/log.h"
#include "engine/system/application.h"
#include "engine/system/engine.h"

// Sets up the engine, launches the game in it and then answers standard input line by line. The
// driver, target and session each refer to the one made before, so their order matters.
int main(int argc, char** argv) {
    using namespace zilun;
    int status = 0;
    const std::optional<CommandLine> parsed = ParseOrReport(Program::Drive, argc, argv, status);
    if (!parsed) return status;
    const CommandLine& line = *parsed;
    try {
        Log::SetVerbose(line.verbose);
        EngineOptions options = PlayerEngineOptions(line, Program::Drive, argv[0]);

        Engine engine(std::move(options));
        Launch({.edition = line.edition, .tablet = line.tablet, .testAds = line.testAds});
        Driver driver(engine);
        EngineDriveTarget target(driver);
        DriveSession session(target);
        std::string input;
        // finished() is tested first, so no further line is read after the game has ended. The end
        // of the input also ends the loop.
        while (!session.finished() && std::getline(std::cin, input)) {
            // endl flushes, so a program that waits for each answer through a pipe gets it at
            // once.
            std::cout << session.Answer(input) << std::endl;
        }
        if (const auto& failure = Application::main().failure()) {
            std::cerr << "zilun-drive: " << *failure << '\n';
        }
        return session.status();
    } catch (const std::exception& error) {
        std::cerr << "zilun-drive: " << error.what() << '\n';
        return 1;
    }
}
