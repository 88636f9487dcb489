/*
 * Puts records into the favourites stores and the history through AddItem, and reads them back
 * through the lookup and list calls. Where a column or table itself is in question, the tests go
 * to dbTool directly, between OpenDB and CloseDB. The stores are reached through main() and kept
 * in files, so Restart separates what is only in memory from what reached the disk. Other tests
 * damage the file, leave no room on the disk or kill the process between those steps. The
 * FavouritesTest cases run once per backend, while the final test counts how often the host is
 * asked to open a database.
 */
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "content/db/db_fixture.h"
#include "content/db/dictionary/db_idiom.h"
#include "content/db/favourites/db_love.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/java/java_registry.h"
#include "engine/storage/files.h"
#include "host/db_interface_host/db_interface_host.h"
#include "host/db_interface_host/register_db_interface_host.h"
#include "support/file_size_limit.h"

namespace zilun {

namespace {

// The id is copied from head before head is moved away; the other order would leave the id with a
// moved-from string.
std::shared_ptr<DBInfoRiddle> Riddle(std::string head, std::string end) {
    auto riddle = std::make_shared<DBInfoRiddle>();
    riddle->id = head;
    riddle->head = std::move(head);
    riddle->end = std::move(end);
    return riddle;
}

std::shared_ptr<IdiomItemInfo> Idiom(std::string id) {
    auto idiom = std::make_shared<IdiomItemInfo>();
    idiom->id = std::move(id);
    return idiom;
}

// Reduces a list to its ids so that one comparison checks content, order and length together.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<IdiomItemInfo>>& list) {
    std::vector<std::string> ids;
    ids.reserve(list.size());
    for (const auto& item : list) ids.push_back(item->id);
    return ids;
}

}  // namespace

using FavouritesTest = DatabaseTest;

TEST_P(FavouritesTest, AnyTextIsStoredAndReadBackAsItWas) {
    const std::vector<std::string> texts = {
        "it's", "'); DROP TABLE table_items; --", "\"双引号\"; SELECT 1", "50%_\\", "🐉龙\n马", ""};
    DBLoveRiddle& store = DBLoveRiddle::main();
    // Each text fills every field in turn. The "!" added to the end keeps it different from the
    // head, so two swapped columns would show, and it gives the empty text a non-empty end.
    for (const std::string& text : texts) {
        auto riddle = Riddle(text, text + "!");
        riddle->tips = text;
        riddle->type = text;
        store.AddItem(riddle);
        EXPECT_TRUE(store.IsItemExist(*riddle)) << text;
    }
    const auto all = store.GetAllItem<DBInfoRiddle>();
    ASSERT_EQ(all.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // With 6 texts, texts[0] was stored first and is read from all[5], and texts[5] from
        // all[0].
        const auto& riddle = *all[texts.size() - 1 - i];  // newest first
        EXPECT_EQ(riddle.head, texts[i]);
        EXPECT_EQ(riddle.end, texts[i] + "!");
        EXPECT_EQ(riddle.tips, texts[i]);
        EXPECT_EQ(riddle.type, texts[i]);
    }
    // The second text would drop the table if its quote ended the literal, so the table itself is
    // looked up. dbTool is used directly here, hence the open and close around it.
    store.OpenDB();
    EXPECT_TRUE(store.dbTool->IsExitTable("table_items"));
    store.CloseDB();
}

TEST_P(FavouritesTest, NewestFirstWithTheLaterOfEqualTimesFirst) {
    // The clock is pinned so that 甲 and 乙 get equal times and only the tie rule can order them.
    Clock::main().SetLocalTime(Clock::LocalTime(1'000'000));
    DBLoveIdiom& store = DBLoveIdiom::main();
    store.AddItem(Idiom("甲"));
    store.AddItem(Idiom("乙"));  // the same millisecond
    EngineFixture::RunFrames(1, 0.5f);
    store.AddItem(Idiom("丙"));
    EXPECT_EQ(Ids(store.GetAllItem<IdiomItemInfo>()), (std::vector<std::string>{"丙", "乙", "甲"}));

    // The same rows are now read through the selector, which fills a list given by the caller and
    // wraps each record in a WordItemInfo.
    DBLove::main().GetDB("Idiom");
    std::vector<ItemInfoPtr> list;
    DBLove::main().GetAllItem(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->id, "丙");
    EXPECT_TRUE(list[0]->title.empty());
    // The static cast relies on the selector putting WordItemInfo objects in the list; the dynamic
    // cast then checks that dbInfo really is an idiom record.
    EXPECT_EQ(std::dynamic_pointer_cast<IdiomItemInfo>(
                  std::static_pointer_cast<WordItemInfo>(list[0])->dbInfo)
                  ->id,
              "丙");
}

TEST_P(FavouritesTest, RowsCarryTheDateWithoutLeadingZeros) {
    using namespace std::chrono;
    // Nine in the morning of 6 May 2026. Month and day both have one digit, so padding would give
    // "2026.05.06" and fail the comparison below.
    Clock::main().SetLocalTime(
        duration_cast<milliseconds>(sys_days(2026y / May / 6).time_since_epoch() + 9h));
    DBLoveXiehouyu& store = DBLoveXiehouyu::main();
    auto saying = std::make_shared<DBInfoXiehouyu>();
    saying->head = "竹篮打水";
    saying->end = "一场空";
    store.AddItem(saying);
    store.OpenDB();
    const SqlInfoPtr row = store.dbTool->ExecuteQuery("SELECT * FROM table_items", false);
    ASSERT_TRUE(store.dbTool->MoveToFirst(row));
    EXPECT_EQ(store.dbTool->GetString(row, "date"), "2026.5.6");
    // The time is stored as decimal text: the local clock's milliseconds plus a fixed offset. It
    // is therefore compared as a string.
    EXPECT_EQ(store.dbTool->GetString(row, "addtime"),
              std::to_string(62135596800000LL + Clock::main().localTime().count()));
    // An unknown column reads as empty text and does not throw, so a misspelt column name goes
    // unnoticed by the caller.
    EXPECT_EQ(store.dbTool->GetString(row, "no_such_column"), "");
    EXPECT_FALSE(store.dbTool->MoveToNext(row));
    store.CloseDB();
}

// A typed table lists its days, newest first, each record holding its date.
TEST_P(FavouritesTest, TheHistoryListsEachDayOnce) {
    using namespace std::chrono;
    DBHistory& history = DBHistory::main();
    // Two items share day 6 and even the same millisecond, and one falls on day 7. Three rows must
    // therefore give two dates, while the full list still holds all three, with 乙 before 甲 by the
    // tie rule.
    for (const auto& [day, id] : {std::pair{6, "甲"}, std::pair{6, "乙"}, std::pair{7, "丙"}}) {
        Clock::main().SetLocalTime(
            duration_cast<milliseconds>(sys_days(2026y / May / day).time_since_epoch() + 9h));
        history.AddItem(Idiom(id));
    }
    std::vector<std::string> dates;
    for (const auto& record : history.GetAllDate()) dates.push_back(record->date);
    EXPECT_EQ(dates, (std::vector<std::string>{"2026.5.7", "2026.5.6"}));
    EXPECT_EQ(Ids(history.GetAllItem()), (std::vector<std::string>{"丙", "乙", "甲"}));
}

TEST_P(FavouritesTest, RiddlesAreKeyedByHeadAndEndTogether) {
    DBLoveRiddle& store = DBLoveRiddle::main();
    EXPECT_TRUE(store.DBEmpty());
    store.AddItem(Riddle("一物", "花生"));
    store.AddItem(Riddle("一物", "西瓜"));
    // The same riddle is added twice on purpose. AddItem does not merge duplicates, so the count
    // below is 3.
    store.AddItem(Riddle("一物", "西瓜"));
    EXPECT_FALSE(store.DBEmpty());
    EXPECT_EQ(store.GetAllItem<DBInfoRiddle>().size(), 3u);

    // One delete removes both copies of 一物/西瓜, since the lookup after it finds none. 一物/花生 has the
    // same head and stays, so the head alone is not the key.
    store.DeleteItem(*Riddle("一物", "西瓜"));
    EXPECT_FALSE(store.IsItemExist(*Riddle("一物", "西瓜")));
    EXPECT_TRUE(store.IsItemExist(*Riddle("一物", "花生")));

    // A saying is not a riddle, and an idiom store keeps no saying.
    auto saying = std::make_shared<DBInfoXiehouyu>();
    // Head and end equal those of the riddle still in the store, so only the record's type can
    // make the lookup fail.
    saying->head = "一物";
    saying->end = "花生";
    EXPECT_FALSE(store.IsItemExist(*saying));
    DBLoveIdiom::main().AddItem(saying);
    EXPECT_TRUE(DBLoveIdiom::main().DBEmpty());
}

TEST_P(FavouritesTest, SelectorKeepsItsStoreAcrossOtherFamilies) {
    DBLove& love = DBLove::main();
    std::vector<ItemInfoPtr> list;
    // No store has been chosen yet: adding does nothing, the lookup answers false and the list
    // stays empty, all without an error.
    love.AddItem(Idiom("无店"));
    EXPECT_FALSE(love.IsItemExist(*Idiom("无店")));
    love.GetAllItem(list);
    EXPECT_TRUE(list.empty());

    love.GetDB("Riddle");
    // "Poem" changes gameId but leaves the riddle store selected, as the next AddItem shows by
    // landing there. GetAllItem follows gameId instead and returns nothing, although the store now
    // holds a riddle.
    love.GetDB("Poem");
    EXPECT_EQ(love.gameId, "Poem");
    love.AddItem(Riddle("头", "尾"));
    EXPECT_TRUE(DBLoveRiddle::main().IsItemExist(*Riddle("头", "尾")));
    love.GetAllItem(list);
    EXPECT_TRUE(list.empty());

    auto saying = std::make_shared<DBInfoXiehouyu>();
    saying->head = "头";
    saying->end = "尾";
    DBLoveXiehouyu::main().AddItem(saying);
    love.GetDB("Xiehouyu");
    // Clearing acts on the selected store alone: the sayings go and the riddle added above stays.
    love.ClearDB();
    EXPECT_TRUE(DBLoveXiehouyu::main().DBEmpty());
    EXPECT_FALSE(DBLoveRiddle::main().DBEmpty());
}

TEST_P(FavouritesTest, FavouritesSurviveARestart) {
    DBLoveIdiom::main().AddItem(Idiom("画蛇添足"));
    Restart();
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("画蛇添足"));
    // The deletion has to reach the file as well, or the favourite would come back after the
    // second restart.
    DBLoveIdiom::main().DeleteItemId("画蛇添足");
    Restart();
    EXPECT_TRUE(DBLoveIdiom::main().DBEmpty());
}

TEST_P(FavouritesTest, AFavouriteOutlivesAKilledProcess) {
    // fork copies the whole memory of the process, so the engine is stopped first. The child then
    // opens the store for itself and shares no open file with the parent.
    StopEngine();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Restart();
        DBLoveIdiom::main().AddItem(Idiom("亡羊补牢"));
        // SIGKILL cannot be caught, so no destructor or exit handler runs. Whatever AddItem had
        // not yet handed to the system by the time it returned is lost.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells the intended kill from a child that ended earlier for another reason, which would make
    // the final check misleading.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    Restart();
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("亡羊补牢"));
}

TEST_P(FavouritesTest, ADamagedFileIsSetAsideAndTheStoreStartsAfresh) {
    const Path path = DatabasePath("LoveIdiom.db");
    // The folder may not exist yet, because the garbage has to be in place before the idiom store
    // is first used.
    std::filesystem::create_directories(path.parent_path());
    const std::string garbage(4096, 'x');
    WriteFileAtomically(path, AsBytes(garbage));

    DBLoveIdiom::main().AddItem(Idiom("守株待兔"));
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("守株待兔"));

    int asideWithGarbage = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        // Looks for the old bytes under any other name in the folder, so the test depends on the
        // content being kept and not on how the set-aside file is called.
        if (entry.path() != path && ReadFile(entry.path()) == ToBytes(garbage)) ++asideWithGarbage;
    }
    EXPECT_EQ(asideWithGarbage, 1);
}

TEST_P(FavouritesTest, AFileDamagedInsideIsSetAsideOnceAndPlayGoesOn) {
    for (int i = 0; i < 400; ++i) DBLoveIdiom::main().AddItem(Idiom("成语" + std::to_string(i)));
    const Path path = DatabasePath("LoveIdiom.db");
    // The engine is stopped so that the damage is done to a closed file and is met when the store
    // is next opened.
    StopEngine();
    DamagePages(path, 2, 2);

    Restart();
    DBLoveIdiom& store = DBLoveIdiom::main();
    store.AddItem(Idiom("守株待兔"));
    EXPECT_TRUE(store.IsItemExistId("守株待兔"));
    // The 400 earlier idioms are not carried over: the new file holds the one added after the
    // damage.
    EXPECT_EQ(Ids(store.GetAllItem<IdiomItemInfo>()), (std::vector<std::string>{"守株待兔"}));
    EXPECT_EQ(SetAsideCount(path), 1);
    Restart();
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("守株待兔"));
    EXPECT_EQ(SetAsideCount(path), 1) << "the fresh file is kept";
}

// Damage that comes while the game runs shows on the next statement, after the open's check.
TEST_P(FavouritesTest, AStatementThatMeetsDamageSetsTheFileAsideAndRunsOnTheNewOne) {
    DBLoveRiddle& store = DBLoveRiddle::main();
    for (int i = 0; i < 300; ++i) store.AddItem(Riddle("谜面" + std::to_string(i), "谜底"));
    const Path path = DatabasePath("LoveRiddle.db");
    DamagePages(path, 2, 2, /*seenByOthers=*/true);

    // No restart comes before this call, so the running store has to replace its file and still
    // carry out the statement. The list below then has 1 riddle and not 301.
    store.AddItem(Riddle("一物", "花生"));
    EXPECT_TRUE(store.IsItemExist(*Riddle("一物", "花生")));
    EXPECT_EQ(store.GetAllItem<DBInfoRiddle>().size(), 1u);
    EXPECT_EQ(SetAsideCount(path), 1);
}

// A full disk takes the new, empty file but not its table: the won pop-ups still ask the store.
TEST_P(FavouritesTest, AStoreFirstUsedOnAFullDiskReadsAsEmptyAndKeepsOnceThereIsRoom) {
    {
        // The limit lasts as long as this object, so room returns at the closing brace. Until then
        // reads answer "nothing there" and a delete passes quietly; only AddItem throws, because
        // its caller would otherwise believe the favourite was kept.
        const FileSizeLimit full(0);
        DBLoveIdiom& store = DBLoveIdiom::main();
        EXPECT_TRUE(store.DBEmpty());
        EXPECT_FALSE(store.IsItemExistId("守株待兔"));
        EXPECT_TRUE(store.GetAllItem<IdiomItemInfo>().empty());
        store.DeleteItemId("守株待兔");
        EXPECT_THROW(store.AddItem(Idiom("守株待兔")), Error) << "a Keep that cannot last says so";
        EXPECT_TRUE(DBLoveRiddle::main().GetAllItem<DBInfoRiddle>().empty());
    }
    // There is no restart in between, so the failed first use must not leave the store unusable.
    // The restart that follows shows that the row is on the disk.
    DBLoveIdiom::main().AddItem(Idiom("守株待兔"));
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("守株待兔"));
    Restart();
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("守株待兔"));
}

TEST_P(FavouritesTest, SelectWithoutRowsAndTableChecks) {
    DBToolBase& tool = *DBLoveIdiom::main().dbTool;
    DBLoveIdiom::main().OpenDB();
    EXPECT_FALSE(
        tool.MoveToFirst(tool.ExecuteQuery("SELECT * FROM table_items WHERE id = 'x'", false)));
    EXPECT_TRUE(tool.IsExitTable("table_items"));
    EXPECT_FALSE(tool.IsExitTable("table_missing"));
    // Three column names with two types: the call creates no table and does not throw, so success
    // has to be checked with IsExitTable.
    tool.CreateTable("t3", {"a", "b", "c"}, {"text", "text"});
    EXPECT_FALSE(tool.IsExitTable("t3"));
    tool.CreateTable("t3", {"a", "b"}, {"text", "text"});
    EXPECT_TRUE(tool.IsExitTable("t3"));
    tool.InsertInto("t3", {"1", "x"});
    tool.UpdateInto("t3", {"b"}, {"y'z"}, "a", "1");
    const SqlInfoPtr row = tool.SelectWhere("t3", {"b"}, {"a"}, {"="}, {"1"});
    ASSERT_TRUE(tool.MoveToFirst(row));
    EXPECT_EQ(tool.GetString(row, "b"), "y'z");
    // The row has a = '1' and b = "y'z", so only the second pair matches, and yet the row is
    // deleted. The conditions of Delete are alternatives, not joined by AND.
    tool.Delete("t3", {"a", "b"}, {"nothing", "y'z"});
    EXPECT_FALSE(tool.MoveToFirst(tool.ReadFullTable("t3")));
    DBLoveIdiom::main().CloseDB();
}

INSTANTIATE_TEST_SUITE_P(Backends, FavouritesTest,
                         ::testing::Values(Platform::Android, Platform::Editor), BackendName);

TEST_F(ContentFixture, TheHostOpensEachDatabaseOnceAndKeepsIt) {
    Start(Platform::Android);
    // The real class under another name, behind a stand-in that counts the opens.
    RegisterDBInterfaceHost(JavaRegistry::main(), "test.DBInterfaceHost");
    const JavaHostClass* real = JavaRegistry::main().Find("test.DBInterfaceHost");
    int opens = 0;
    // The front takes the name that the game calls, so it must be in place before the first store
    // is used.
    JavaHostClass& front = JavaRegistry::main().Define(DBInterfaceHost::JAVA_CLASS);
    front.Static("OpenDB", [&](const JavaValue& name) {
        ++opens;
        return real->CallStatic("OpenDB", {name});
    });
    for (const char* method : {"CopyFromAsset", "QueryTest", "QueryTest2"}) {
        // real and method are captured by value because method changes with each pass of the loop
        // and the lambda runs later. One loop serves the methods with one argument, the next those
        // with two.
        front.Static(method,
                     [real, method](const JavaValue& a) { return real->CallStatic(method, {a}); });
    }
    for (const char* method : {"ExecSQL", "Query"}) {
        front.Static(method, [real, method](const JavaValue& a, const JavaValue& b) {
            return real->CallStatic(method, {a, b});
        });
    }

    // Fifteen store calls in five rounds, each free to open the database again, must reach OpenDB
    // once in total.
    for (int i = 0; i < 5; ++i) {
        DBLoveIdiom::main().AddItem(Idiom(std::to_string(i)));
        EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId(std::to_string(i)));
        DBLoveIdiom::main().GetAllItem<IdiomItemInfo>();
    }
    EXPECT_EQ(opens, 1);
}

}  // namespace zilun
