/*
 * Checks the file helpers, the SQLite files, the preferences and the read-only stores against real
 * files in temporary folders. Damage is made by overwriting bytes, and a crash by killing a child
 * process, after which the tests start the engine again and look at values, log lines and files
 * set aside. Preferences must keep types and survive a kill, and a damaged file must be moved away
 * unchanged with one warning that gives the reason. The stores must search their folders in order
 * and never reach outside them.
 */
#include <sqlite3.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/database_file.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/stores.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

TEST(FilesTest, AnAtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "level.json";
    WriteFileAtomically(file, AsBytes("first, and longer"));
    // Shorter than the first text on purpose: writing over the old file in place would leave the
    // end of it behind.
    WriteFileAtomically(file, AsBytes("second"));
    EXPECT_EQ(ReadFile(file), ToBytes("second"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    EXPECT_EQ(ReadFile(folder.path() / "absent"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.path()), std::nullopt) << "a folder is not a file";
    try {
        // Missing parent folders are an error and are not made on the way.
        WriteFileAtomically(folder.path() / "no/such/folder.txt", AsBytes("x"));
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("no/such/folder.txt"));
    }
}

TEST(FilesTest, SetAsideFindsAFreeName) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "data.db";
    WriteFileAtomically(file, AsBytes("one"));
    const Path first = SetAside(file);
    WriteFileAtomically(file, AsBytes("two"));
    // The first name is taken by now, so this must choose another and not replace the earlier
    // file.
    const Path second = SetAside(file);
    EXPECT_NE(first, second);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ReadFile(first), ToBytes("one"));
    EXPECT_EQ(ReadFile(second), ToBytes("two"));
}

// The reason a caller has at hand is the damaged connection's own last error, which lives in that
// connection: reading its schema and closing it must not lose the reason.
TEST(DatabaseFileTest, StartingAfreshSaysWhyWithTheDamagedConnectionsOwnError) {
    const TemporaryFolder folder;
    const Path path = folder.path() / "LoveIdiom.db";
    sqlite3* db = OpenDatabase(path);
    // 400 rows spread the table over several pages, so that there are rows to damage outside the
    // page with the schema.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE love (id TEXT);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 400) INSERT INTO love SELECT printf('成语%d', i) FROM n",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Bytes bytes = *ReadFile(path);
    ASSERT_GE(bytes.size(), std::size_t{3} * 4096);
    // Overwrites the second and third pages of 4096 bytes and spares the first, which holds the
    // header and the schema. The file therefore still opens and its schema can be read, while the
    // rows cannot. The filling is the low eight bits of a sum on the position, the same on every
    // run.
    for (std::size_t i = 4096; i < std::size_t{3} * 4096; ++i) {
        bytes[i] = static_cast<unsigned char>(i * 7919 >> 3);
    }
    WriteFileAtomically(path, bytes);

    db = OpenDatabase(path);
    // The query does two jobs: it proves that the damage is noticed, and it leaves the error in
    // the connection that sqlite3_errmsg reads next.
    ASSERT_TRUE(
        IsDamageCode(sqlite3_exec(db, "SELECT count(*) FROM love", nullptr, nullptr, nullptr)));
    LogCapture log;
    // The message points into memory that belongs to db. After this call the test leaves db alone
    // and closes only the connection it got back.
    sqlite3* fresh = StartAfresh(db, path, sqlite3_errmsg(db), nullptr);
    log.Stop();
    const std::vector<std::string> warnings = log.LinesOf(LogLevel::Warning);

    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("(database disk image is malformed)"));
    EXPECT_EQ(ReadFile(Path(path).concat(".damaged")), bytes);
    // No CREATE TABLE has been run on the new file, so the insert works only if the schema was
    // carried over.
    EXPECT_EQ(
        sqlite3_exec(fresh, "INSERT INTO love VALUES ('守株待兔')", nullptr, nullptr, nullptr),
        SQLITE_OK)
        << "the new file has the damaged one's table";
    sqlite3_close(fresh);
}

using PreferencesTest = EngineFixture;

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndSurviveARestart) {
    StartEngine();
    Preferences& preferences = Preferences::main();
    EXPECT_EQ(preferences.Find("coins"), std::nullopt);
    preferences.SetInt("coins", 120);
    preferences.SetInt("coins", 125);
    preferences.SetString("country", "CN");
    preferences.SetString("digits", "42");

    StopEngine();
    StartEngine();
    // Fetched again and not reused, since the reference above belongs to the run that was stopped.
    Preferences& reopened = Preferences::main();
    EXPECT_EQ(reopened.GetInt("coins"), 125);
    EXPECT_EQ(reopened.GetString("country"), "CN");
    EXPECT_EQ(reopened.Find("digits"), Preferences::Value(std::string("42")))
        << "text that looks like a number stays text";
    EXPECT_EQ(reopened.GetInt("country", -1), -1) << "the other type reads as never written";
    EXPECT_EQ(reopened.GetString("coins", "none"), "none");
}

// A file written elsewhere, by an older game or by hand, may hold any 64-bit whole number.
TEST_F(PreferencesTest, AStoredNumberOutsideIntReadsAsTheNearestInt) {
    StartEngine();
    // Any write will do here: it makes the file with its table, which the plain SQLite connection
    // below then fills.
    Preferences::main().SetInt("KEY_GAME_GOLD", 1);
    StopEngine();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataFolder() / Preferences::kFileName).c_str(), &db), SQLITE_OK);
    // The values are 2 to the power of 62, one above the largest int, one below the smallest, and
    // the largest itself. Keeping only the low 32 bits would turn them into 0, the smallest int,
    // the largest int and 2147483647, so the first three checks tell clamping from cutting.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO preferences VALUES ('huge', 4611686018427387904), "
                           "('above', 2147483648), ('below', -2147483649), ('top', 2147483647)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("huge"), 2147483647);
    EXPECT_EQ(Preferences::main().GetInt("above"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied only after the number is read.
    EXPECT_EQ(Preferences::main().GetInt("below"), -2147483647 - 1);
    EXPECT_EQ(Preferences::main().GetInt("top"), 2147483647);
}

TEST_F(PreferencesTest, AWriteThatHasReturnedSurvivesAKill) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StartEngine();
        Preferences::main().SetInt("level", 37);
        // The child dies without StopEngine, so nothing written at closing time can help: the
        // value must be in place once SetInt returns.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child ended by a signal; a normal exit would prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("level"), 37);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheGameStartsWithout) {
    // A file with a page past the first one, which holds the schema.
    StartEngine();
    // 300 values fill more than one page. Only the second page is damaged below, so the schema
    // stays readable and the fault shows when rows are read.
    for (int i = 0; i < 300; ++i) Preferences::main().SetInt(fmt::format("KEY_{}", i), i);
    StopEngine();
    Bytes damagedInside = *ReadFile(dataFolder() / Preferences::kFileName);
    ASSERT_GE(damagedInside.size(), std::size_t{2} * 4096);
    for (std::size_t i = 4096; i < std::size_t{2} * 4096; ++i) {
        damagedInside[i] = static_cast<unsigned char>(i * 7919 >> 3);
    }

    struct Case {
        const char* name;
        Bytes bytes;
        const char* says;
    };
    // The three cases fail at different points. The first has no SQLite header at all. The second
    // SQLite would accept as a new database without complaint, so its emptiness has to be noticed
    // separately. The third opens and fails only further in.
    for (const Case& c :
         {Case{"other bytes", ToBytes(std::string(4096, '\x5A')), "not a database"},
          Case{"empty", Bytes{}, "is empty"}, Case{"damaged inside", damagedInside, "malformed"}}) {
        SCOPED_TRACE(c.name);
        // Also clears the file set aside by the case before, so that the plain .damaged name is
        // free again and can be checked below.
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        WriteFileAtomically(dataFolder() / Preferences::kFileName, c.bytes);

        LogCapture log;
        StartEngine();
        Preferences::main();
        log.Stop();
        const std::vector<std::string> warnings = log.Lines(LogLevel::Warning);

        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], ::testing::HasSubstr("preferences"));
        EXPECT_THAT(warnings[0], ::testing::HasSubstr(c.says));
        // This is SQLite's text for a result without an error, and it would appear if the reason
        // were read from a connection that has none.
        EXPECT_THAT(warnings[0], ::testing::Not(::testing::HasSubstr("not an error")));
        const Path aside = Path(dataFolder() / Preferences::kFileName).concat(".damaged");
        EXPECT_EQ(ReadFile(aside), c.bytes) << "the damaged file is kept as it was";
        // KEY_1 was in the file with the damaged page, so nothing of the old contents is brought
        // over; the write that follows shows that the new file is in use.
        EXPECT_EQ(Preferences::main().Find("KEY_1"), std::nullopt);
        Preferences::main().SetInt("coins", 5);
        EXPECT_EQ(Preferences::main().GetInt("coins"), 5);
        StopEngine();
    }
}

class StoresTest : public EngineFixture {
protected:
    // Lays out two resource folders that overlap: Alert.xml is in both, Only.xml and Alert.png
    // just in the second, and Star in the first as both jpg and png. The files are written before
    // the engine starts with the first folder in its list.
    void SetUp() override {
        // The folders that a test lists come before the fixture's own.
        first_.Write("Common/Prefab/Alert.xml", "first");
        first_.Write("Common/Art/Star.jpg", "jpeg");
        first_.Write("Common/Art/Star.png", "png");
        first_.Write("Common/Table.csv", "csv");
        WriteResource("Common/Prefab/Alert.xml", "second");
        WriteResource("Common/Prefab/Only.xml", "only in the second");
        WriteResource("Common/Prefab/Alert.png", "picture");
        WriteAsset("GameRes/place/place_list.json", "{}");
        StartEngine({.resourceFolders = {first_.path()}});
    }

    TemporaryFolder first_;
};

TEST_F(StoresTest, TheFirstFolderThatHoldsAResourceWins) {
    const ResourceStore& store = ResourceStore::main();
    EXPECT_EQ(store.Read("Common/Prefab/Alert", ResourceKind::Template), ToBytes("first"));
    EXPECT_EQ(store.Read("Common/Prefab/Only", ResourceKind::Template),
              ToBytes("only in the second"));
    // The search goes by name and kind together: the first folder has an Alert, but only as a
    // template, so the picture comes from the second.
    EXPECT_EQ(store.Read("Common/Prefab/Alert", ResourceKind::Picture), ToBytes("picture"));
    EXPECT_EQ(store.Read("Common/Art/Star", ResourceKind::Picture), ToBytes("png"));
    EXPECT_EQ(store.Read("Common/Table", ResourceKind::Text), ToBytes("csv"));
    // The table exists only as csv, so asking for it as a template finds nothing.
    EXPECT_EQ(store.Read("Common/Table", ResourceKind::Template), std::nullopt);
    EXPECT_EQ(store.Read("Common/Table.csv", ResourceKind::Any), std::nullopt)
        << "resources are named without their extension";
    EXPECT_EQ(AssetFolder::main().Read("GameRes/place/place_list.json"), ToBytes("{}"));
    // Assets, unlike resources, are named with their extension.
    EXPECT_EQ(AssetFolder::main().Read("GameRes/place/place_list"), std::nullopt);
}

TEST_F(StoresTest, NoPathLeadsOutOfAStore) {
    const Path outside = resourceFolder().parent_path() / "outside.xml";
    // The file really exists, so an empty result means that the path was turned down and not that
    // there was nothing to find.
    WriteFileAtomically(outside, AsBytes("secret"));
    const std::string escapes = "../" + outside.stem().string();
    // Four ways to ask: straight up, up through a folder that exists, an absolute path, and an
    // empty one. Resources are asked for without the extension, and the asset folder with it.
    for (const std::string& path : {escapes, std::string("Common/../../outside"),
                                    Path(outside).replace_extension().string(), std::string()}) {
        EXPECT_EQ(ResourceStore::main().Find(path), std::nullopt) << path;
        EXPECT_EQ(AssetFolder::main().Find(path + ".xml"), std::nullopt) << path;
    }
    std::filesystem::remove(outside);
}

TEST_F(StoresTest, AMissingStoreStopsTheEngineWithItsName) {
    // SetUp has already started the engine with good folders, so that run has to end before one
    // with a missing folder can begin.
    StopEngine();
    try {
        StartEngine({.resourceFolders = {"/nonexistent/zilun-resources"}});
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("/nonexistent/zilun-resources"));
    }
}

}  // namespace
}  // namespace zilun
