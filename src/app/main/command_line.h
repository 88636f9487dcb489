#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/application.h"

namespace zilun {

/// The editions, the default first.
inline constexpr std::array<std::string_view, 5> kEditions{"idiom", "riddle", "poem", "words",
                                                           "kids"};

enum class Program { Game, Drive };

/// What the command line of `zilun` or `zilun-drive` asks for.
struct CommandLine {
    std::string edition{kEditions[0]};
    bool tablet = false;
    std::optional<Size> size;
    std::optional<Path> data;
    std::optional<Path> assets;
    bool testAds = false;
    bool verbose = false;
    std::optional<std::uint64_t> seed;  ///< `zilun-drive` only.
};

/// The options, or what to print before ending: the help, or one line that names the fault.
struct ParsedCommandLine {
    std::optional<CommandLine> options;
    std::string message;
    int status = 0;
};

ParsedCommandLine ParseCommandLine(Program program, int argc, const char* const* argv);

/// The options; or none, once the help is printed to standard output or the fault to standard
/// error, with `status` set to what the program returns.
std::optional<CommandLine> ParseOrReport(Program program, int argc, const char* const* argv,
                                         int& status);

/// An environment variable's value; none when it is unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> SystemEnvironment(const char* name);

/// The folder of the running program, which the edition's stores are found from.
Path ProgramFolder(const char* argv0);

/// The edition's stores, package and the player's folders, as the engine takes them. The stores
/// lie beside the program, in ../editions/<name>/ in the build tree or ../share/zilun/editions/
/// <name>/ once installed. Throws an Error that names the folder or file when one is missing.
/// The language is left for the caller, who reads the locale.
EngineOptions MakeEngineOptions(const CommandLine& line, Program program, const Path& programFolder,
                                const Environment& environment);

/// Makes the player's data folder if it is not there. Throws an Error naming the folder.
void CreatePlayerFolders(const EngineOptions& options);

/// What every program starts its engine with: MakeEngineOptions with the system's environment and
/// the locale's language, after making the player's folders.
EngineOptions PlayerEngineOptions(const CommandLine& line, Program program, const char* argv0);

}  // namespace zilun
