#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/another_copy.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/refusing_disk.h"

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

/// Another copy that holds the preferences past the longest wait, as one that is stuck does: the
/// writes meanwhile go on in memory. The waits are counted, never slept.
class TwoCopiesStuckTest : public TwoCopiesTest {
protected:
    Path file() const { return dataFolder() / Preferences::kFileName; }

    int Stored(const char* key) const { return StoredInt(file(), key); }

    CountedWaits waits_;
};

// What the player won while the file was held is theirs though nothing was written after it.
TEST_F(TwoCopiesStuckTest, AWriteKeptInMemoryIsWrittenAtTheEnd) {
    StartEngine();
    Preferences::main().SetInt("KEY_GAME_GOLD", 10);
    {
        AnotherCopyHolding other(file(), "BEGIN IMMEDIATE", AnotherCopyHolding::kUntilReleased);
        Preferences::main().SetInt("KEY_GAME_GOLD", 11);
    }
    EXPECT_EQ(Stored("KEY_GAME_GOLD"), 10);
    StopEngine();
    EXPECT_EQ(Stored("KEY_GAME_GOLD"), 11);
}

// The file will take the values again in a moment: no notice, and no frame waits for the file.
TEST_F(TwoCopiesStuckTest, WritesInMemoryWaitNoMoreAndTellNoRefusal) {
    const LogCapture log;
    int told = 0;
    StartEngine();
    OnRefusedWrite([&] { ++told; });
    Preferences::main().SetInt("KEY_GAME_GOLD", 10);
    {
        AnotherCopyHolding other(file(), "BEGIN IMMEDIATE", AnotherCopyHolding::kUntilReleased);
        Preferences::main().SetInt("KEY_GAME_GOLD", 11);
        EXPECT_GT(waits_.Take().count(), 0) << "the write met the other copy";
        Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 3);
        Preferences::main().SetInt("KEY_GAME_GOLD", 12);
        EXPECT_EQ(waits_.Take().count(), 0);
        EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_GOLD"), 12);
    }
    Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH1", 1);
    EXPECT_EQ(Stored("KEY_GAME_GOLD"), 12) << "written back at the next write";
    EXPECT_EQ(Stored("KEY_GAME_LEVEL_PLACE_FINISH0"), 3);
    EXPECT_EQ(told, 0);
    EXPECT_THAT(log.LinesOf(LogLevel::Error), ::testing::IsEmpty());
    EXPECT_THAT(log.LinesOf(LogLevel::Warning), ::testing::SizeIs(1));
}

// A copy that holds the file so that nothing reads it: the write still returns, what the game
// read before is read again once the file is let go, and the write reaches the file then.
TEST_F(TwoCopiesStuckTest, AWriteThatMeetsAnExclusiveHoldGoesOn) {
    RefusingDisk disk;
    StartEngine();
    Preferences::main().SetInt("KEY_GAME_GOLD", 10);
    Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 2);
    disk.HoldElsewhere(true);
    EXPECT_NO_THROW(Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 3));
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE_FINISH0"), 3);
    disk.HoldElsewhere(false);
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_GOLD"), 10);
    Preferences::main().SetCount("KEY_GAME_GOLD", Preferences::main().GetInt("KEY_GAME_GOLD") + 1);
    EXPECT_EQ(Stored("KEY_GAME_GOLD"), 11);
    EXPECT_EQ(Stored("KEY_GAME_LEVEL_PLACE_FINISH0"), 3);
    StopEngine();
}

// The coins are one count: what the other copy earned while this one wrote in memory stays.
TEST_F(TwoCopiesStuckTest, CoinsWrittenBackAddToTheOtherCopysCoins) {
    StartEngine();
    Preferences& preferences = Preferences::main();
    const auto win = [&] {
        preferences.SetCount("KEY_GAME_GOLD", preferences.GetInt("KEY_GAME_GOLD") + 1);
    };
    preferences.SetCount("KEY_GAME_GOLD", 20);
    {
        AnotherCopyHolding other(file(), "BEGIN IMMEDIATE", AnotherCopyHolding::kUntilReleased);
        win();
        win();
    }
    StoreInt(file(), "KEY_GAME_GOLD", 25);  // the other copy's five wins
    win();
    EXPECT_EQ(Stored("KEY_GAME_GOLD"), 28);
    EXPECT_EQ(preferences.GetInt("KEY_GAME_GOLD"), 28);
}

}  // namespace
}  // namespace zilun
