/*
 * Makes the disk refuse writes in several ways and checks that the game plays on with values in
 * memory, says so once in the log, and leaves the stored file whole. Two means are used:
 * RefusingDisk makes SQLite's writes fail with a chosen code, while FileSizeLimit lets files be
 * made but not grow past a size, for as long as the object lives. The usual path is to store
 * values, refuse, change them, stop, and then start again with room to see what the disk really
 * holds. Scopes and the order of StopEngine therefore matter in nearly every test.
 */
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/another_copy.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/refusing_disk.h"

namespace zilun {
namespace {

TEST(AtomicWriteTest, AWriteTheDiskRefusesNamesTheFolderAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "Idiom.db";
    WriteFileAtomically(file, AsBytes("the old copy"));
    // 64 KiB against a limit of 1024 bytes, so the write is sure to fail part of the way through.
    const std::string large(std::size_t{64} * 1024, 'x');
    try {
        // Lives inside the try block, so unwinding lifts the limit before the handler and the
        // checks after it run.
        const FileSizeLimit full(1024);
        WriteFileAtomically(file, AsBytes(large));
        FAIL() << "no error";
    } catch (const StorageError& error) {
        EXPECT_EQ(error.fault(), StorageFault::RefusedWrite);
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the folder " + folder.path().string() +
                                                       " cannot be written"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string()));
    }
    EXPECT_EQ(ReadFile(file), ToBytes("the old copy"));
    // One entry in the folder is the old file itself; a leftover temporary would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary is left behind";
}

class RefusedWritesTest : public EngineFixture {
protected:
    // Counts the error lines since the log was last cleared, so a test that starts the engine
    // several times has to clear it before each start. The ASSERT returns from this helper when
    // the count is wrong, which keeps errors[0] from being read on an empty list.
    void ExpectOneClearError() const {
        const std::vector<std::string> errors = log_.LinesOf(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << "said once, however many writes follow";
        EXPECT_THAT(errors[0], ::testing::HasSubstr("the player's folder " + dataFolder().string() +
                                                    " cannot be written"));
    }

    RefusingDisk disk_;
    LogCapture log_;
};

TEST_F(RefusedWritesTest, ADiskThatFillsInPlayKeepsTheGameGoingAndTheStoredValues) {
    StartEngine();
    Preferences::main().SetInt("coins", 120);
    Preferences::main().SetString("country", "CN");

    // From here on the changes live in memory only. The reads below must give the new 80 and 7
    // beside the untouched country, which was stored earlier.
    disk_.Refuse(SQLITE_FULL);
    Preferences::main().SetInt("coins", 80);
    Preferences::main().SetInt("level", 7);
    EXPECT_EQ(Preferences::main().GetInt("coins"), 80) << "the run goes on with what it has";
    EXPECT_EQ(Preferences::main().GetString("country"), "CN");
    EXPECT_EQ(Preferences::main().GetInt("level"), 7);
    ExpectOneClearError();
    StopEngine();

    disk_.Refuse(SQLITE_OK);
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("coins"), 120) << "what was stored is whole";
    // The level was first set while the disk refused, so after the restart it is not merely old
    // but absent.
    EXPECT_EQ(Preferences::main().Find("level"), std::nullopt);
    EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
}

TEST_F(RefusedWritesTest, TheFirstWriteAfterTheDiskHasRoomAgainIsKeptAndALaterRefusalToldAgain) {
    int told = 0;
    StartEngine();
    // The callback counts refusals told, not writes refused: two writes fail in each round, yet
    // the count goes up by one. It goes up again in the second round because a write succeeded in
    // between.
    OnRefusedWrite([&] { ++told; });
    Preferences::main().SetInt("coins", 120);
    Preferences::main().SetInt("level", 1);
    for (int fill = 1; fill <= 2; ++fill) {
        SCOPED_TRACE(fill);
        {
            const FileSizeLimit full(0);
            Preferences::main().SetInt("coins", 80 + fill);
            Preferences::main().SetInt("level", 10 * fill);
            EXPECT_EQ(told, fill);
        }
        // Room again: this write takes the ones kept in memory with it.
        Preferences::main().SetInt("level", 10 * fill + 1);
    }
    StopEngine();
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("coins"), 82);
    EXPECT_EQ(Preferences::main().GetInt("level"), 21);
    EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
}

// A write is a page or two; a log that kept every one would fill a small disk.
TEST_F(RefusedWritesTest, TheLogStaysSmallOverALongPlay) {
    // SQLite names its write-ahead log after the database file with this ending. concat adds the
    // ending to the name itself, where the slash operator would make it a file in a folder.
    const Path log = Path(dataFolder() / Preferences::kFileName).concat("-wal");
    StartEngine();
    std::uintmax_t largest = 0;
    {
        // A second guard beside the measured size: a log that passed 256 KiB would have its write
        // refused, and that would show as an error line. The loop makes 4000 writes, which at one
        // page of 4096 bytes each come to some 16 MB if nothing is ever reclaimed.
        const FileSizeLimit small(rlim_t{256} * 1024);
        for (int write = 0; write < 2000; ++write) {
            Preferences::main().SetInt("KEY_GAME_GOLD", write);
            Preferences::main().SetInt(fmt::format("KEY_GAME_LEVEL_PLACE_FINISH{}", write % 8),
                                       write);
            // With an error code the call does not throw when there is no log at that moment; that
            // round is simply not measured.
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(log, error);
            if (!error) largest = std::max(largest, size);
        }
    }
    EXPECT_THAT(log_.LinesOf(LogLevel::Error), ::testing::IsEmpty());
    EXPECT_LE(largest, 128u * 1024);
    StopEngine();
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_GOLD"), 1999);
}

TEST_F(RefusedWritesTest, AFolderThatRefusesWritesAtStartIsReadNotSetAside) {
    struct Case {
        const char* name;
        int refusal;
    };
    for (const Case& c : {Case{"read-only", SQLITE_READONLY}, Case{"full", SQLITE_FULL},
                          Case{"failing", SQLITE_IOERR_WRITE}}) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        StartEngine();
        Preferences::main().SetInt("coins", 120);
        StopEngine();
        // Read after StopEngine, so that these are the bytes of a finished run. The refused run
        // below must leave them exactly as they are, which is a stronger check than comparing
        // values.
        const auto stored = ReadFile(dataFolder() / Preferences::kFileName);

        disk_.Refuse(c.refusal);
        StartEngine();
        EXPECT_EQ(Preferences::main().GetInt("coins"), 120);
        // The start has only read so far; this is the write that is refused and kept in memory.
        // The 0 is gone after the next start, which finds 120 again.
        Preferences::main().SetInt("coins", 0);
        EXPECT_EQ(Preferences::main().GetInt("coins"), 0);
        ExpectOneClearError();
        StopEngine();

        disk_.Refuse(SQLITE_OK);
        EXPECT_EQ(ReadFile(dataFolder() / Preferences::kFileName), stored);
        EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
        StartEngine();
        EXPECT_EQ(Preferences::main().GetInt("coins"), 120);
        StopEngine();
    }
}

// A real full disk still makes empty files, so a failed open leaves an empty log and its shared
// memory beside the preferences, which the refusing disk above never makes. The values are
// stored by a run that ended, or by one that was killed and left its log unmerged.
TEST_F(RefusedWritesTest, AFullDiskAtStartReadsThePreferencesThatExist) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        std::filesystem::remove_all(dataFolder());
        // The values are stored by a child process, because the killed case must end without any
        // closing code and the test itself has to live on. The parent has no engine running when
        // it forks.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartEngine();
            Preferences::main().SetInt("coins", 120);
            Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 4);
            if (killed) std::raise(SIGKILL);
            StopEngine();
            // Leaves at once without exit handlers or the fixture's teardown, which belong to the
            // parent process.
            std::_Exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const Path file = dataFolder() / Preferences::kFileName;
        // In the killed case the values may still be in the log beside this file, so the starts
        // below have to find them there, and the file's own bytes must still not change.
        const auto stored = ReadFile(file);

        // Two starts, because the second one meets whatever the first left behind on the full
        // disk.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            log_.Clear();
            // Declared before the start and dropped at the end of the round, so opening, writing
            // and closing all happen under the limit.
            const FileSizeLimit full(0);
            StartEngine();
            EXPECT_EQ(Preferences::main().GetInt("coins"), 120);
            EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE_FINISH0"), 4);
            Preferences::main().SetInt("coins", 121);
            EXPECT_EQ(Preferences::main().GetInt("coins"), 121);
            ExpectOneClearError();
            StopEngine();
        }
        EXPECT_EQ(ReadFile(file), stored);
        EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
        StartEngine();
        // The 121 was held in memory only, so with room again the stored 120 comes back.
        EXPECT_EQ(Preferences::main().GetInt("coins"), 120);
        StopEngine();
    }
}

// A full disk still takes an empty file, which a later start would have to take for a lost one.
TEST_F(RefusedWritesTest, FirstStartsOnAFullDiskLeaveNoFileBehind) {
    std::vector<std::string> warnings;
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        log_.Clear();
        const FileSizeLimit full(0);
        StartEngine();
        Preferences::main().SetInt("coins", 10);
        EXPECT_EQ(Preferences::main().GetInt("coins"), 10);
        ExpectOneClearError();
        // Gathered over both starts, since the log is cleared each time: a file left by the first
        // would be reported as a warning in the second.
        for (const std::string& line : log_.LinesOf(LogLevel::Warning)) warnings.push_back(line);
        StopEngine();
    }
    EXPECT_THAT(warnings, ::testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / Preferences::kFileName));
    EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
}

TEST_F(RefusedWritesTest, AFirstStartInAFolderThatTakesNoFileGoesOnInMemory) {
    // Refused before the engine starts, so there is no file to read and none can be made. Find
    // answers as for a value never written.
    disk_.Refuse(SQLITE_READONLY);
    StartEngine();
    EXPECT_EQ(Preferences::main().Find("coins"), std::nullopt);
    Preferences::main().SetInt("coins", 10);
    EXPECT_EQ(Preferences::main().GetInt("coins"), 10);
    ExpectOneClearError();
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / Preferences::kFileName));
}

// A first start on a full disk keeps its first-run values in memory; once there is room, another
// copy that starts makes the file and plays: its values are the player's, never those defaults.
TEST_F(RefusedWritesTest, AFirstStartOnAFullDiskWritesNothingOverAFileAnotherCopyMadeSince) {
    const Path file = dataFolder() / Preferences::kFileName;
    {
        // The limit ends with this block but the engine keeps running, so the first-run values
        // stay in memory and nothing has yet tried to write them back.
        const FileSizeLimit full(0);
        StartEngine();
        Preferences::main().SetInt("STR_KEY_NOT_FIRST_RUN", 1);
        Preferences::main().SetCount("KEY_GAME_GOLD", 10);
        Preferences::main().SetInt("KEY_ENABLE_PLAYSOUND", 1);
        Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 0);
    }
    ASSERT_FALSE(std::filesystem::exists(file));
    // Written straight to the file, past the running engine, as another copy would do it.
    StoreInt(file, "STR_KEY_NOT_FIRST_RUN", 1);
    StoreInt(file, "KEY_GAME_GOLD", 40);
    StoreInt(file, "KEY_ENABLE_PLAYSOUND", 1);
    StoreInt(file, "KEY_GAME_LEVEL_PLACE_FINISH1", 29);

    // The player turns the sound off, and then wins a coin.
    Preferences::main().SetInt("KEY_ENABLE_PLAYSOUND", 0);
    EXPECT_EQ(StoredInt(file, "KEY_GAME_GOLD"), 40);
    EXPECT_EQ(StoredInt(file, "KEY_GAME_LEVEL_PLACE_FINISH1"), 29);
    EXPECT_EQ(StoredInt(file, "KEY_ENABLE_PLAYSOUND"), 0) << "the change just made is written";
    EXPECT_EQ(StoredInt(file, "KEY_GAME_LEVEL_PLACE_FINISH0"), 0) << "what it lacked is written";
    // Reads the gold through the running engine: it must have taken up the file's 40 in place of
    // its own 10, or the sum would be 11 and not 41.
    Preferences::main().SetCount("KEY_GAME_GOLD", Preferences::main().GetInt("KEY_GAME_GOLD") + 1);
    StopEngine();
    EXPECT_EQ(StoredInt(file, "KEY_GAME_GOLD"), 41);
    EXPECT_THAT(SetAsideFiles(dataFolder()), ::testing::IsEmpty());
}

// Another copy that starts holds the folder while it looks at the file: a write back that makes
// the file waits for it, so that the file is never found half made. Never failing on a slow
// machine, this can only miss the fault there.
TEST_F(RefusedWritesTest, AFileMadeByAWriteBackIsMadeUnderTheFoldersHold) {
    const Path file = dataFolder() / Preferences::kFileName;
    {
        const FileSizeLimit full(0);
        StartEngine();
        Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 0);
    }
    // Declared outside the block so that it can be joined after the hold is released. Joining
    // inside would wait for ever, as the writer is itself waiting for the hold.
    std::thread writer;
    {
        const FolderHold starting(dataFolder());
        writer = std::thread([] { Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 1); });
        // Gives the writer time to make the file if it did not wait; an immediate check would pass
        // before the thread had even begun.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    writer.join();
    EXPECT_EQ(StoredInt(file, "KEY_GAME_LEVEL_PLACE_FINISH0"), 1);
}

}  // namespace
}  // namespace zilun
