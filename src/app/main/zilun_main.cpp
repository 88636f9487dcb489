// zilun: the game, in a window that plays the phone or the tablet.
#include "app/main/command_line.h"
#include "app/main/game_run.h"

int main(int argc, char** argv) {
    using namespace zilun;
    int status = 0;
    const std::optional<CommandLine> parsed = ParseOrReport(Program::Game, argc, argv, status);
    if (!parsed) return status;
    return RunGame(*parsed, argv[0]);
}
