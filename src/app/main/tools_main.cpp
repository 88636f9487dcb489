// zilun-tools: store screenshots, icon sets and level lists, in a window or by verb.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/main/command_line.h"
#include "app/main/launch.h"
#include "app/scene/app_wiring.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/system/engine.h"
#include "engine/system/system_language.h"
#include "engine/system/window.h"
#include "framework/app/config/config.h"
#include "host/host.h"
#include "tools/capture/shot_paths.h"
#include "tools/capture/tool_scene.h"
#include "tools/icons/image_convert.h"
#include "tools/levels/auto_guanka_json.h"

namespace zilun {
namespace {

// For faults in the command line; a run that fails returns 1.
constexpr int kUsageStatus = 2;

enum class Verb { Window, Capture, Icons, Levels };

// What the arguments ask for. An empty `root` or `assets` means that it wasn't given, and Window
// stands when no verb was named.
struct ToolsCommandLine {
    Verb verb = Verb::Window;
    std::string edition{kEditions[0]};
    std::string root;
    std::string assets;
    bool verbose = false;
};

/// The tools keep their preferences apart from every player's, in a folder of their own.
Path ToolsDataFolder(const std::string& edition) {
    // Follows the same rule as the game's folders: a relative value is passed over for HOME. With
    // HOME=/home/me the edition "poem" gets /home/me/.local/share/zilun-tools/poem.
    if (const auto data = SystemEnvironment("XDG_DATA_HOME"); data && Path(*data).is_absolute()) {
        return Path(*data) / "zilun-tools" / edition;
    }
    const auto home = SystemEnvironment("HOME");
    if (!home || home->empty()) throw Error("neither XDG_DATA_HOME nor HOME is set");
    return Path(*home) / ".local/share/zilun-tools" / edition;
}

// Poses as a game command line to reuse its search for stores and package, then changes what
// differs for the tools. Because `data` is set, the cache also lands inside the tools' folder, and
// the call creates that folder.
EngineOptions ToolsOptions(const ToolsCommandLine& line, const char* argv0) {
    CommandLine game;
    game.edition = line.edition;
    game.data = ToolsDataFolder(line.edition);
    if (!line.assets.empty()) game.assets = Path(line.assets);
    EngineOptions options = PlayerEngineOptions(game, Program::Game, argv0);
    // These must follow PlayerEngineOptions, which has set Android, a game that isn't headless and
    // a 1080x1920 screen.
    options.platform = Platform::DesktopPlayer;
    options.headless = line.verb != Verb::Window;
    options.screenSize = {2048, 2732};
    return options;
}

void StartHost(const EngineOptions& options) {
    RegisterHost({.appName = options.productName,
                  .version = options.version,
                  .package = options.identifier,
                  .channel = "xiaomi"});
    ConnectLayers();
}

// Flushes after each step, so a long capture shows how far it has come even through a pipe.
void Progress(const std::string& step) { std::cout << step << std::endl; }

int CountFiles(const Path& folder) {
    int count = 0;
    std::error_code error;
    // Goes through subfolders too. A folder that is missing gives an empty range through the
    // error_code overload, so the count is 0 and nothing is thrown.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) ++count;
    }
    return count;
}

// Does the work of one verb without a window and returns the exit status. Results go to standard
// output and failures to standard error.
int RunVerb(const ToolsCommandLine& line, Engine& engine) {
    switch (line.verb) {
        case Verb::Capture: {
            BuildToolScene();
            const auto failure = RunCaptureHeadless(engine, Progress);
            if (failure) {
                std::cerr << "zilun-tools: capture: " << *failure << '\n';
                return 1;
            }
            std::cout << "capture: done, " << CountFiles(ShotPaths::GetRootDirOutPut())
                      << " files in " << ShotPaths::GetRootDirOutPut().string() << " and "
                      << CountFiles(ShotPaths::GetRootDirIcon()) << " in "
                      << ShotPaths::GetRootDirIcon().string() << std::endl;
            return 0;
        }
        case Verb::Icons: {
            ImageConvert& convert = ImageConvert::main();
            std::cout << "icons: " << convert.listItem.size() << " icons from "
                      << ImageConvert::GetIconFile(false).string() << " and "
                      << ImageConvert::GetIconFile(true).string() << std::endl;
            convert.OnConvertIcon();
            std::cout << "icons: done, in " << ImageConvert::GetRootDirSaveIcon(false).string()
                      << " and " << ImageConvert::GetRootDirSaveIcon(true).string() << std::endl;
            return 0;
        }
        case Verb::Levels: {
            // The level tool is a component, so it needs an object to hold it.
            Object& holder = Object::Create("AutoGuankaJson");
            AutoGuankaJson& tool = holder.Add<AutoGuankaJson>();
            tool.Prepare(line.assets);
            // Both callbacks are set before OnClickBtnGuanka starts the work, so that they are in
            // place to report each place as it is made or passed over.
            tool.callbackPlaceDone = [](const std::string& place, int levels) {
                std::cout << "levels: " << place << ": " << levels << " levels" << std::endl;
            };
            tool.callbackPlaceSkipped = [](const std::string& place, const std::string& folder) {
                std::cout << "levels: " << place << ": passed over, its levels are not pictures ("
                          << folder << " is missing)" << std::endl;
            };
            tool.OnClickBtnGuanka();
            // Places passed over don't fail the run as long as one was made; only a run that made
            // none returns 1.
            if (tool.placesMade == 0) {
                std::cerr << "zilun-tools: levels: " << tool.Summary() << std::endl;
                return 1;
            }
            std::cout << "levels: done: " << tool.Summary() << std::endl;
            return 0;
        }
        // main opens the window itself and calls RunVerb only for the other verbs; the case keeps
        // the switch complete.
        case Verb::Window: break;
    }
    return 0;
}

}  // namespace
}  // namespace zilun

// Parses the arguments, starts the engine and host, then either runs one verb or shows the tool's
// window.
int main(int argc, char** argv) {
    using namespace zilun;
    CLI::App app("The Zilun store-asset tools. With no verb, the capture tool's window.",
                 "zilun-tools");
    ToolsCommandLine line;
    app.add_option("--edition", line.edition, "The edition: idiom, riddle, poem, words, kids")
        ->type_name("NAME")
        ->default_str(line.edition);
    app.add_flag("--verbose", line.verbose, "Write the diagnostic log to standard error");
    app.add_option("--root", line.root, "The project folder that the pictures go under")
        ->type_name("DIR");
    // At most one verb, so no more than one of the parsed() tests below can hold.
    app.require_subcommand(0, 1);
    CLI::App* capture = app.add_subcommand("capture", "Every screenshot, advert, icon and form");
    // Writes to the same field as the option above, but is required here: without a verb the root
    // may be left out, while a capture has to know where its pictures go.
    capture->add_option("--root", line.root, "The project folder")->type_name("DIR")->required();
    CLI::App* icons = app.add_subcommand("icons", "The icon sets, from the captured icons");
    icons->add_option("--root", line.root, "The project folder")->type_name("DIR")->required();
    CLI::App* levels =
        app.add_subcommand("levels", "Pictures, thumbnails, level lists and table skeletons");
    levels->add_option("--assets", line.assets, "The asset folder, holding GameRes")
        ->type_name("DIR")
        ->required();
    // Repeated on each verb so that they can also be written after it, as in "icons --edition poem
    // --root DIR".
    for (CLI::App* verb : {capture, icons, levels}) {
        verb->add_option("--edition", line.edition, "The edition")->type_name("NAME");
        verb->add_flag("--verbose", line.verbose, "Write the diagnostic log to standard error");
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "zilun-tools: " << error.what() << '\n';
        return kUsageStatus;
    }
    if (std::find(kEditions.begin(), kEditions.end(), line.edition) == kEditions.end()) {
        std::cerr << "zilun-tools: unknown edition \"" << line.edition << "\"\n";
        return kUsageStatus;
    }
    if (capture->parsed()) line.verb = Verb::Capture;
    if (icons->parsed()) line.verb = Verb::Icons;
    if (levels->parsed()) line.verb = Verb::Levels;

    try {
        Log::SetVerbose(line.verbose);
        EngineOptions options = ToolsOptions(line, argv[0]);
        // Copied now, because the options are moved into the engine on the next line.
        const std::string title = options.productName + " tools";
        Engine engine(std::move(options));
        if (!line.root.empty()) {
            // Made absolute, so the root no longer depends on the current directory.
            AppsConfig::SetRootDirPC(std::filesystem::absolute(line.root).string());
        }
        // Takes the options back from the application, since the local ones have been moved from.
        StartHost(Application::main().options());
        if (line.verb != Verb::Window) {
            const int status = RunVerb(line, engine);
            // A failure recorded by the application overrules the verb's status, even when that is
            // 0.
            if (const auto& failure = Application::main().failure()) {
                std::cerr << "zilun-tools: " << *failure << '\n';
                return 1;
            }
            return status;
        }
        // The engine must be running by now, as WindowIcon reads its resource store. The screen
        // stays at 2048x2732 whatever the window's size; 1080x1440 has nearly the same shape, 0.75
        // against 0.7496.
        Window window({.title = title,
                       .icon = WindowIcon(),
                       .shape = {1080, 1440},
                       .screenFollowsWindow = false});
        BuildToolScene();
        window.Run(engine);
        if (const auto& failure = Application::main().failure()) {
            std::cerr << "zilun-tools: " << *failure << '\n';
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zilun-tools: " << error.what() << '\n';
        return 1;
    }
}
