#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "support/another_copy.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

/// The game opened twice on one folder: both copies play, and each keeps what it showed.
class TwoCopiesTest : public EngineFixture {
protected:
    /// One copy's play: its own place's progress and a coin for each win (the coins of both
    /// copies are one count, which the last writer sets). Its exit status says what went wrong:
    /// 1 an error or warning was logged, 2 a write failed.
    int Play(int copy) {
        const LogCapture log;
        try {
            StartEngine();
            Preferences& preferences = Preferences::main();
            for (int level = 0; level < 20; ++level) {
                preferences.SetInt("KEY_GAME_LEVEL_PLACE_FINISH" + std::to_string(copy), level);
                preferences.SetInt("KEY_GAME_GOLD", preferences.GetInt("KEY_GAME_GOLD") + 1);
            }
            StopEngine();
        } catch (const std::exception&) {
            return 2;
        }
        return log.Lines(LogLevel::Warning).empty() ? 0 : 1;
    }
};

TEST_F(TwoCopiesTest, ANewFolderStartedByTwoCopiesAtOnceKeepsTheWinsOfBoth) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::filesystem::remove_all(dataFolder());
        const auto statuses = RunAtOnce({[this] { return Play(0); }, [this] { return Play(1); }});
        EXPECT_THAT(statuses, ::testing::ElementsAre(0, 0));
        EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
        StartEngine();
        EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE_FINISH0", -1), 19);
        EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE_FINISH1", -1), 19);
        StopEngine();
        if (HasFailure()) break;
    }
}

TEST_F(TwoCopiesTest, AWriteWaitsForAnotherCopyThatHoldsThePreferences) {
    StartEngine();
    Preferences::main().SetInt("KEY_GAME_GOLD", 10);
    {
        AnotherCopyHolding other(dataFolder() / Preferences::kFileName, "BEGIN IMMEDIATE");
        Preferences::main().SetInt("KEY_GAME_GOLD", 11);
        Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 3);
    }
    StopEngine();
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_GOLD"), 11);
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE_FINISH0"), 3);
    EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
}

TEST_F(TwoCopiesTest, AStartWaitsForAnotherCopyThatHoldsThePreferences) {
    StartEngine();
    Preferences::main().SetInt("KEY_GAME_GOLD", 10);
    StopEngine();
    {
        // Exclusive, as a copy folding its log into the file is.
        AnotherCopyHolding other(dataFolder() / Preferences::kFileName,
                                 "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
        StartEngine();
        EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_GOLD"), 10);
        Preferences::main().SetInt("KEY_GAME_GOLD", 11);
    }
    StopEngine();
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_GOLD"), 11) << "the file, not memory, took it";
    EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace zilun
