/*
 * Checks the two steps from program arguments to engine settings. The first tests give argument
 * lists to ParseCommandLine and look at the options, or at the status and message that stand in
 * for them. The EngineOptionsTest cases then pass a filled CommandLine to MakeEngineOptions, with
 * a temporary folder as the installation and a map as the environment, and compare the folders,
 * package data and screen size that come out. Two of them go on to CreatePlayerFolders, and one
 * starts an Engine with the result.
 */
#include "app/main/command_line.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/system/engine.h"

namespace zilun {
namespace {

// Puts a program name in front, as argv[0], so the tests list just the options. The vector is
// taken by value because it is changed here.
ParsedCommandLine Parse(Program program, std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zilun");
    return ParseCommandLine(program, static_cast<int>(arguments.size()), arguments.data());
}

// Parsed for Program::Drive, because the game refuses --seed.
TEST(CommandLine, ReadsEveryOption) {
    const auto parsed = Parse(
        Program::Drive, {"--edition", "poem", "--tablet", "--size", "1242x2688", "--data", "/tmp/p",
                         "--assets", "/a", "--test-ads", "--verbose", "--seed", "42"});
    // Asserted rather than expected, since the next line dereferences the options; the parser's
    // message explains a failure.
    ASSERT_TRUE(parsed.options) << parsed.message;
    const CommandLine& line = *parsed.options;
    EXPECT_EQ(line.edition, "poem");
    EXPECT_TRUE(line.tablet && line.testAds && line.verbose);
    EXPECT_EQ(line.size, Size(1242, 2688));
    EXPECT_EQ(line.data, Path("/tmp/p"));
    EXPECT_EQ(line.assets, Path("/a"));
    EXPECT_EQ(line.seed, 42u);
}

// An empty argument list is valid: size and data stay unset here, to be filled in by
// MakeEngineOptions.
TEST(CommandLine, DefaultsToThePhoneIdiomEdition) {
    const auto parsed = Parse(Program::Game, {});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->edition, "idiom");
    EXPECT_FALSE(parsed.options->tablet || parsed.options->size || parsed.options->data);
}

// Help gives no options although nothing went wrong, so a caller has to tell it from a fault by
// the status of 0.
TEST(CommandLine, HelpListsTheOptionsAndSucceeds) {
    const auto parsed = Parse(Program::Drive, {"--help"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.status, 0);
    for (const char* option : {"--edition", "--tablet", "--size", "--data", "--assets",
                               "--test-ads", "--verbose", "--seed"}) {
        EXPECT_NE(parsed.message.find(option), std::string::npos) << option;
    }
    // The game's help leaves out --seed, matching its refusal of the option.
    EXPECT_EQ(Parse(Program::Game, {"--help"}).message.find("--seed"), std::string::npos);
}

TEST(CommandLine, FaultsGiveOneLineAndAFailingStatus) {
    // Each argument list is paired with a text its message must contain. The sizes fail in
    // different ways: "1080" has no height, "0x100" has a width of zero and "100x-5" a negative
    // height. An option without its value and one with an empty value are both faults.
    const std::map<std::vector<const char*>, std::string> cases = {
        {{"--edition", "chess"}, "unknown edition \"chess\""},
        {{"--frobnicate"}, "--frobnicate"},
        {{"stray"}, "stray"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "100x-5"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--edition"}, "--edition"},
        {{"--data", ""}, "--data"},
        {{"--assets", ""}, "--assets"},
        {{"--size", ""}, "--size"},
        {{"--seed", ""}, "--seed"},
    };
    for (const auto& [arguments, expected] : cases) {
        const auto parsed = Parse(Program::Drive, arguments);
        EXPECT_FALSE(parsed.options) << expected;
        EXPECT_NE(parsed.status, 0) << expected;
        EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
        // rfind with position 0 can match only at the start, so this demands the program's name as
        // a prefix.
        EXPECT_EQ(parsed.message.rfind("zilun-drive: ", 0), 0u) << parsed.message;
        EXPECT_NE(parsed.message.find(expected), std::string::npos) << parsed.message;
    }
    EXPECT_FALSE(Parse(Program::Game, {"--seed", "3"}).options);
}

/// A program folder with the stores of one edition beside it, as the build lays them out.
class EngineOptionsTest : public testing::Test {
protected:
    // The process id and the test's name keep tests running at the same time out of each other's
    // folders. Clearing the folder first drops what an interrupted run with the same id may have
    // left. The program folder is root_/bin, with the stores in root_/editions/words.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("zilun-options-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        MakeStores(root_ / "editions" / "words");
        std::filesystem::create_directories(root_ / "bin");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // The least an edition needs in these tests: the two store folders, and a package.json giving
    // the product name, identifier and version.
    static void MakeStores(const Path& stores) {
        std::filesystem::create_directories(stores / "resources");
        std::filesystem::create_directories(stores / "assets" / "GameData" / "common");
        std::ofstream(stores / "assets" / "GameData" / "common" / "package.json")
            << R"({"name": "Zilun Words", "identifier": "org.zilun.words", "version": "1.2.0"})";
    }

    EngineOptions Make(const CommandLine& line, Program program = Program::Game) {
        // Variables are looked up in the map instead of the real environment, so results do not
        // depend on the machine. A name missing from the map counts as unset.
        return MakeEngineOptions(line, program, root_ / "bin", [this](const char* name) {
            const auto found = environment_.find(name);
            return found == environment_.end() ? std::nullopt
                                               : std::optional<std::string>(found->second);
        });
    }

    Path root_;
    std::map<std::string, std::string> environment_{{"HOME", "/home/player"}};
};

// With no size and no XDG variables given, the phone's 1080x1920 applies, and the data and cache
// folders come from HOME.
TEST_F(EngineOptionsTest, FindsTheStoresBesideTheProgram) {
    const auto options = Make({.edition = "words"});
    EXPECT_EQ(options.resourceFolders, std::vector<Path>{root_ / "editions/words/resources"});
    EXPECT_EQ(options.assetFolders, std::vector<Path>{root_ / "editions/words/assets"});
    EXPECT_EQ(options.productName, "Zilun Words");
    EXPECT_EQ(options.identifier, "org.zilun.words");
    EXPECT_EQ(options.version, "1.2.0");
    EXPECT_EQ(options.platform, Platform::Android);
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.screenSize, Size(1080, 1920));
    EXPECT_EQ(options.dataFolder, Path("/home/player/.local/share/zilun/words"));
    EXPECT_EQ(options.cacheFolder, Path("/home/player/.cache/zilun/words"));
}

TEST_F(EngineOptionsTest, FindsTheInstalledLayoutToo) {
    // Moves the stores in steps: editions/words becomes share/words, then
    // share/zilun/editions/words. Nothing is left at root_/editions, so the stores can be found
    // only in the installed place.
    std::filesystem::rename(root_ / "editions", root_ / "share");
    std::filesystem::create_directories(root_ / "share" / "zilun" / "editions");
    std::filesystem::rename(root_ / "share" / "words", root_ / "share/zilun/editions/words");
    EXPECT_EQ(Make({.edition = "words"}).resourceFolders,
              std::vector<Path>{root_ / "share/zilun/editions/words/resources"});
}

// The ".pad" ending goes on the identifier and on both folder names, so phone and tablet keep
// separate saves. The XDG variables win over HOME, and Program::Drive makes the engine headless.
TEST_F(EngineOptionsTest, TheTabletIsItsOwnPackageInLandscape) {
    environment_["XDG_DATA_HOME"] = "/xdg/data";
    environment_["XDG_CACHE_HOME"] = "/xdg/cache";
    const auto options = Make({.edition = "words", .tablet = true}, Program::Drive);
    EXPECT_EQ(options.identifier, "org.zilun.words.pad");
    EXPECT_EQ(options.screenSize, Size(2048, 1536));
    EXPECT_EQ(options.dataFolder, Path("/xdg/data/zilun/words.pad"));
    EXPECT_EQ(options.cacheFolder, Path("/xdg/cache/zilun/words.pad"));
    EXPECT_TRUE(options.headless);
}

// A data folder given by hand is used as it stands, with no edition name added, and the cache goes
// inside it. The given size also wins over the tablet's 2048x1536.
TEST_F(EngineOptionsTest, CommandLineFoldersAndSizeWin) {
    std::filesystem::create_directories(root_ / "mine");
    // Has no effect on the first call, which names its data folder; the last check of this test
    // relies on it.
    environment_["XDG_DATA_HOME"] = "relative/ignored";
    const auto options = Make({.edition = "words",
                               .tablet = true,
                               .size = Size{800, 600},
                               .data = root_ / "player",
                               .assets = root_ / "mine",
                               .seed = 7});
    EXPECT_EQ(options.screenSize, Size(800, 600));
    EXPECT_EQ(options.dataFolder, root_ / "player");
    EXPECT_EQ(options.cacheFolder, root_ / "player" / "cache");
    EXPECT_EQ(options.assetFolders, std::vector<Path>{root_ / "mine"});
    EXPECT_EQ(options.seed, 7u);

    CreatePlayerFolders(options);
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "player"));

    // A relative XDG folder is not one: the home folder's default is used.
    EXPECT_EQ(Make({.edition = "words"}).dataFolder, Path("/home/player/.local/share/zilun/words"));
}

TEST_F(EngineOptionsTest, AFolderWithNoRoomForTheCacheStillStartsWithoutOne) {
    // A folder that takes no new file (read-only, or a file where the cache goes) still holds
    // what was saved in it: the game starts, reads it and plays without its web cache.
    std::filesystem::create_directories(root_ / "player");
    // A plain file named "cache" keeps a folder of that name from being created.
    std::ofstream(root_ / "player" / "cache") << "in the way";
    const auto options = Make({.edition = "words", .data = root_ / "player"});
    EXPECT_NO_THROW(CreatePlayerFolders(options));
    EXPECT_NO_THROW(Engine{options});
}

TEST_F(EngineOptionsTest, MissingPiecesAreNamed) {
    // Gives the text of the Error, or "no error" when Make succeeds, so a missing fault shows up
    // as a failed search below.
    const auto message = [&](const CommandLine& line) {
        try {
            Make(line);
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message({.edition = "kids"}).find("editions/kids"), std::string::npos);
    EXPECT_NE(message({.edition = "words", .assets = root_ / "none"}).find("none"),
              std::string::npos);
    // Without HOME or an XDG variable there is no base for the data folder, and the message has to
    // name the option that supplies one. HOME is put back afterwards so that the next case fails
    // on the package file alone.
    environment_.clear();
    EXPECT_NE(message({.edition = "words"}).find("--data"), std::string::npos);
    environment_["HOME"] = "/home/player";
    // Opening the stream empties the old file. The new one is valid JSON, but its name is a number
    // and the other two fields are gone.
    std::ofstream(root_ / "editions/words/assets/GameData/common/package.json") << R"({"name": 3})";
    EXPECT_NE(message({.edition = "words"}).find("package.json"), std::string::npos);
}

}  // namespace
}  // namespace zilun
