#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/singleton.h"

namespace zilun {

/// A started program with its three standard streams connected to us.
struct CmdProcess {
    int pid = -1;
    int input = -1;
    int output = -1;
    int error = -1;
};

/// What a finished command wrote and how it ended.
struct CmdResult {
    std::string output;
    std::string error;
    /// Its exit code; none when a signal ended it.
    std::optional<int> exitCode;
};

/// Starts outside programs for the desktop tools. Programs are started directly with an argument
/// vector, never through a shell, so no name or argument is ever parsed as a command line.
class RunCmd : public Singleton<RunCmd> {
public:
    static constexpr std::chrono::milliseconds kWait{100000};

    /// Starts the program, with its output discarded, and waits for it at most `wait`. False when
    /// it could not be started or ended with a non-zero code; true when it ended with 0 or is still
    /// running after the wait, in which case it is left running. An empty `workDir` keeps ours.
    bool ExecuteProgram(const std::string& exeFilename, const std::vector<std::string>& args,
                        const std::string& workDir, std::chrono::milliseconds wait = kWait);

    /// Starts `cmd` with its standard streams connected to pipes. None when it cannot be started.
    std::optional<CmdProcess> CreateCmdProcess(const std::string& cmd,
                                               const std::vector<std::string>& args,
                                               const std::string& workdir);

    /// Runs `cmd` to its end, reading its output and error streams together so that neither can
    /// fill up and stall it. Throws an Error naming the program when it cannot be started.
    CmdResult Run(const std::string& cmd, const std::vector<std::string>& args,
                  const std::string& workdir);

    /// Slashes become backslashes, but on the macOS editor, where paths keep their slashes.
    static std::string FormatPath(const std::string& path);
};

}  // namespace zilun
