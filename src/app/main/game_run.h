#pragma once

#include "app/main/command_line.h"

namespace zilun {

/// The game in its window, as `zilun` runs it: until the player quits or closes the window. An
/// error that ends the run is written to standard error and shown in a message box, and the
/// answer is then 1.
int RunGame(const CommandLine& line, const char* argv0);

}  // namespace zilun
