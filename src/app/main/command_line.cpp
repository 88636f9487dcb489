/*
 * Turns the arguments of zilun and zilun-drive into the options the engine starts with, in two
 * stages. ParseCommandLine only checks text and touches no folder; it reports a fault in its
 * result. MakeEngineOptions then looks at the disk and throws an Error when something is missing.
 * PlayerEngineOptions joins the second stage to the real environment and makes the player's
 * folder, so callers run ParseOrReport first and pass its CommandLine on.
 */
#include "app/main/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>
#include <tuple>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace zilun {
namespace {

// Marks a fault in the command line itself, apart from the 1 that main returns when a run fails.
constexpr int kUsageStatus = 2;
// The limit is inclusive: a side of 16384 is taken, 16385 is not.
constexpr int kLargestSide = 16384;

// The whole text has to be the number. from_chars stops at the first character it can't use, so
// "12px" leaves `end` at the "p" and gives none. Empty text, a leading space or plus sign, and a
// value too large for Number give none as well.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// "1080x1920" as a size; none for anything else.
std::optional<Size> ReadSize(std::string_view text) {
    // Splits at the first "x" only. In "1080x1920x2" the second half is "1920x2", which ReadNumber
    // refuses because it isn't used up. "-5x10" does parse as numbers, so the sign is tested
    // below.
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ReadNumber<int>(text.substr(0, cross));
    const auto height = ReadNumber<int>(text.substr(cross + 1));
    if (!width || !height || *width <= 0 || *height <= 0 || *width > kLargestSide ||
        *height > kLargestSide) {
        return std::nullopt;
    }
    return Size{*width, *height};
}

std::string EditionList() {
    std::string list;
    for (const auto edition : kEditions) {
        if (!list.empty()) list += ", ";
        list += edition;
    }
    return list;
}

/// An XDG base folder: the variable when it holds an absolute path, else `fallback` below home.
Path BaseFolder(const Environment& environment, const char* variable, const char* fallback) {
    // A relative or empty value counts as unset and falls through to HOME, so the player's folder
    // never depends on the current directory through this variable.
    if (const auto value = environment(variable); value && Path(*value).is_absolute()) {
        return *value;
    }
    const auto home = environment("HOME");
    if (!home || home->empty()) {
        throw Error("neither {} nor HOME is set: give the player's folder with --data", variable);
    }
    return Path(*home) / fallback;
}

// Finds the edition's folder beside the program's own folder, trying the build tree first. For a
// program in /usr/bin and the edition "poem" it tries /usr/editions/poem, then
// /usr/share/zilun/editions/poem. The error_code overload makes an unreadable path count as
// absent, so the second place is still tried.
Path EditionStores(const Path& programFolder, const std::string& edition) {
    const Path built = programFolder.parent_path() / "editions" / edition;
    const Path installed = programFolder.parent_path() / "share" / "zilun" / "editions" / edition;
    for (const auto& folder : {built, installed}) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) return folder;
    }
    throw Error("the stores of the edition \"{}\" are missing: looked in {} and {}", edition,
                built.string(), installed.string());
}

// Only a JSON string will do: a version written as the number 1.2 is refused, not converted.
std::string PackageField(const nlohmann::json& package, const char* key, const Path& file) {
    const auto found = package.find(key);
    if (found == package.end() || !found->is_string()) {
        throw Error("{}: \"{}\" is missing or not a string", file.string(), key);
    }
    return found->get<std::string>();
}

}  // namespace

ParsedCommandLine ParseCommandLine(Program program, int argc, const char* const* argv) {
    const std::string name = program == Program::Drive ? "zilun-drive" : "zilun";
    CLI::App app(program == Program::Drive
                     ? "Plays Zilun without a window, one command a line from standard input."
                     : "Zilun, the character-wheel word game.",
                 name);
    CommandLine line;
    std::string size;
    std::string data;
    std::string assets;
    std::string seed;
    app.add_option("--edition", line.edition, "The edition: " + EditionList())
        ->type_name("NAME")
        ->default_str(line.edition);
    app.add_flag("--tablet", line.tablet, "The tablet edition, starting in landscape");
    const CLI::Option* sizeOption =
        app.add_option("--size", size, "The screen's size in pixels, such as 1080x1920")
            ->type_name("WxH");
    const CLI::Option* dataOption =
        app.add_option("--data", data,
                       "The player's folder (default: one per edition below "
                       "$XDG_DATA_HOME and $XDG_CACHE_HOME)")
            ->type_name("DIR");
    const CLI::Option* assetsOption =
        app.add_option("--assets", assets,
                       "A folder holding GameRes and GameData, in place of the "
                       "edition's")
            ->type_name("DIR");
    // Stays null for zilun, where --seed is then an unknown option and a parse error. `given`
    // below accepts the null.
    const CLI::Option* seedOption = nullptr;
    app.add_flag("--test-ads", line.testAds, "Show stand-in adverts, labelled as such");
    app.add_flag("--verbose", line.verbose, "Write the diagnostic log to standard error");
    if (program == Program::Drive) {
        seedOption = app.add_option("--seed", seed, "The random generator's seed")->type_name("N");
    }

    try {
        // Fills the local strings and the fields of `line`. CallForHelp derives from ParseError,
        // so it must be caught first, or --help would end as a usage fault with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {.message = app.help(), .status = 0};
    } catch (const CLI::ParseError& error) {
        return {.message = name + ": " + error.what(), .status = kUsageStatus};
    }
    // Leaves `options` empty, which is how ParseOrReport knows that there is a message to print.
    const auto fault = [&](const std::string& message) {
        return ParsedCommandLine{.message = name + ": " + message, .status = kUsageStatus};
    };

    if (std::find(kEditions.begin(), kEditions.end(), line.edition) == kEditions.end()) {
        return fault("unknown edition \"" + line.edition + "\"; the editions are " + EditionList());
    }
    // An option given with an empty value is a fault, never the same as leaving it out: an empty
    // --data would quietly play on the player's usual folder.
    const auto given = [](const CLI::Option* option) { return option && option->count() > 0; };
    const auto quoted = [](const std::string& value) {
        return value.empty() ? std::string("an empty value") : value;
    };
    if (given(sizeOption)) {
        line.size = ReadSize(size);
        if (!line.size) {
            return fault("--size takes WxH in pixels, such as 1080x1920, not " + quoted(size));
        }
    }
    // Read as unsigned, so "-1" is refused and not wrapped round to a huge seed.
    if (given(seedOption)) {
        line.seed = ReadNumber<std::uint64_t>(seed);
        if (!line.seed) return fault("--seed takes a whole number from 0 up, not " + quoted(seed));
    }
    // Each tuple ties an option to the text it was read into and the field it fills. A field stays
    // empty when its option was left out, and MakeEngineOptions then picks the default folder.
    for (const auto& [option, value, folder] : {std::tuple{dataOption, &data, &line.data},
                                                std::tuple{assetsOption, &assets, &line.assets}}) {
        if (!given(option)) continue;
        if (value->empty())
            return fault(option->get_name() + " takes a folder, not an empty value");
        *folder = *value;
    }
    return {.options = std::move(line)};
}

// A variable that is set but empty gives an empty string, not none, which is why BaseFolder tests
// for both.
std::optional<std::string> SystemEnvironment(const char* name) {
    if (const char* value = std::getenv(name)) return value;
    return std::nullopt;
}

Path ProgramFolder(const char* argv0) {
    std::error_code error;
    // The link names the real binary even when the program was started through PATH or a symbolic
    // link. Only if it can't be read is argv0 used, resolved against the current directory.
    Path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0, error);
    return self.parent_path();
}

EngineOptions MakeEngineOptions(const CommandLine& line, Program program, const Path& programFolder,
                                const Environment& environment) {
    const Path stores = EditionStores(programFolder, line.edition);
    EngineOptions options;
    options.platform = Platform::Android;
    options.headless = program == Program::Drive;
    options.seed = line.seed;

    options.resourceFolders = {stores / "resources"};
    // Replaces the asset folder alone; the resources still come from the edition's stores. The
    // folder is checked here so that a mistyped path is reported under the option's name.
    if (line.assets) {
        std::error_code error;
        if (!std::filesystem::is_directory(*line.assets, error)) {
            throw Error("--assets {}: no such folder", line.assets->string());
        }
        options.assetFolders = {*line.assets};
    } else {
        options.assetFolders = {stores / "assets"};
    }

    // Read from the edition's stores even with --assets, so a replacement folder needs no
    // package.json.
    const Path packageFile = stores / "assets" / "GameData" / "common" / "package.json";
    std::ifstream input(packageFile);
    if (!input) throw Error("{}: cannot be read", packageFile.string());
    // With exceptions turned off, malformed JSON comes back as a discarded value. That is no
    // object, so the check below reports it along with well-formed JSON of another kind.
    const auto package = nlohmann::json::parse(input, nullptr, false);
    if (!package.is_object()) throw Error("{}: not a JSON object", packageFile.string());
    options.productName = PackageField(package, "name", packageFile);
    options.identifier = PackageField(package, "identifier", packageFile);
    options.version = PackageField(package, "version", packageFile);

    // The tablet build is its own package in the stores, so it keeps its own progress too.
    const std::string folderName = line.tablet ? line.edition + ".pad" : line.edition;
    if (line.tablet) options.identifier += ".pad";
    // A size from the command line wins over either default, also on the tablet.
    options.screenSize = line.size.value_or(line.tablet ? Size{2048, 1536} : Size{1080, 1920});

    // A folder from --data is used as it stands, with neither edition nor ".pad" added, and the
    // cache goes inside it. Without it, HOME=/home/me and the tablet edition of "words" give
    // /home/me/.local/share/zilun/words.pad and /home/me/.cache/zilun/words.pad.
    if (line.data) {
        options.dataFolder = *line.data;
        options.cacheFolder = *line.data / "cache";
    } else {
        options.dataFolder =
            BaseFolder(environment, "XDG_DATA_HOME", ".local/share") / "zilun" / folderName;
        options.cacheFolder =
            BaseFolder(environment, "XDG_CACHE_HOME", ".cache") / "zilun" / folderName;
    }
    return options;
}

void CreatePlayerFolders(const EngineOptions& options) {
    // With no folder to keep anything in there is nothing to show or save, so start-up ends. The
    // cache inside it is the engine's, which plays on without one.
    std::error_code error;
    // A folder that is already there is no error, so this can run at every start.
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        throw Error("the player's folder {} cannot be made: {}", options.dataFolder.string(),
                    error.message());
    }
}

EngineOptions PlayerEngineOptions(const CommandLine& line, Program program, const char* argv0) {
    // Runs before the folder is made, so a missing store or a bad package.json throws without
    // leaving a new player's folder behind.
    EngineOptions options =
        MakeEngineOptions(line, program, ProgramFolder(argv0), SystemEnvironment);
    options.language = LanguageOfEnvironment();
    CreatePlayerFolders(options);
    return options;
}

std::optional<CommandLine> ParseOrReport(Program program, int argc, const char* const* argv,
                                         int& status) {
    ParsedCommandLine parsed = ParseCommandLine(program, argc, argv);
    // Set on success too, where it is 0; the caller tells the cases apart by whether options came
    // back.
    status = parsed.status;
    if (!parsed.options) (parsed.status == 0 ? std::cout : std::cerr) << parsed.message << '\n';
    return std::move(parsed.options);
}

}  // namespace zilun
