/*
 * Checks the idiom and word dictionaries, which are packed with the game and read through copies
 * in the player's folder. The fixture packs two small databases before the engine starts, and each
 * test runs on both backends. The later tests damage a copy, deny room for it, change the package
 * or cut it short, restart, and check which rows are read and which files remain.
 */
#include <filesystem>

#include "content/db/db_fixture.h"
#include "content/db/dictionary/db_idiom.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"

namespace zilun {

class DictionaryTest : public DatabaseTest {
protected:
    void SetUp() override {
        std::vector<std::vector<std::string>> idioms;
        for (const auto& [id, title, meaning] :
             std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"i1", "画蛇添足", "多此一举"},
                 {"i2", "守株待兔", "死守经验"},
                 {"i3", "百分之百_", "写着 % 与 _ 的一行"},
                 {"i4", "百分之百", "没有符号"}}) {
            // Rows are inserted by position, so each is as wide as the table. Fields 0, 1 and 4
            // come back as id, title and translation; the others stay empty.
            std::vector<std::string> row(DBIdiom::Columns().size());
            row[0] = id;
            row[1] = title;
            row[4] = meaning;
            idioms.push_back(std::move(row));
        }
        PackDatabase("Idiom.db", "TableIdiom", DBIdiom::Columns(), idioms);
        PackDatabase("Word_Idiom.db", "TableWord", DBWordTable::Columns(),
                     {{"ACT", "act", "v. 行动", "acts"}, {"TEN", "ten", "num. 十", "tens"}});
        // Starts the engine, so the packages have to be in the asset folder by now.
        DatabaseTest::SetUp();
    }
};

TEST_P(DictionaryTest, LooksUpThePackedDictionaries) {
    IdiomItemInfo idiom;
    DBIdiom::main().GetItemById(idiom, "i2");
    EXPECT_EQ(idiom.title, "守株待兔");
    EXPECT_EQ(idiom.translation, "死守经验");

    IdiomItemInfo byTitle;
    DBIdiom::main().GetItemByTitle(byTitle, "画蛇添足");
    EXPECT_EQ(byTitle.id, "i1");

    // A miss leaves the caller's item untouched, which the title set beforehand shows.
    IdiomItemInfo missing;
    missing.title = "kept";
    DBIdiom::main().GetItemById(missing, "none");
    EXPECT_EQ(missing.title, "kept");

    const auto act = DBWord::main().GetItemById("ACT");
    EXPECT_EQ(act->translation, "v. 行动");
    EXPECT_EQ(act->change, "acts");
    // An unknown word gives an item with empty fields, not a null pointer.
    const auto unknown = DBWord::main().GetItemById("ZZZ");
    EXPECT_TRUE(unknown->title.empty());
    EXPECT_TRUE(unknown->translation.empty());
}

TEST_P(DictionaryTest, SearchTakesWildcardsLiterally) {
    const auto titles = [](const auto& list) {
        std::vector<std::string> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item->title);
        return out;
    };
    // The text is found anywhere in a title, and the matches come in the order of the table,
    // unlike GetAllItem(), which starts with the last row.
    EXPECT_EQ(titles(DBIdiom::main().Search("百分之百")),
              (std::vector<std::string>{"百分之百_", "百分之百"}));
    // As a wildcard the underscore would match all four titles; taken literally it is in i3 alone.
    EXPECT_EQ(titles(DBIdiom::main().Search("_")), (std::vector<std::string>{"百分之百_"}));
    // The percent sign stands in the meaning of i3 but in no title, so the empty result also shows
    // that meanings are not searched.
    EXPECT_TRUE(DBIdiom::main().Search("%").empty());
    // An empty search finds nothing, although every title contains the empty string.
    EXPECT_TRUE(DBIdiom::main().Search("").empty());
    EXPECT_EQ(titles(DBWord::main().Search("e")), (std::vector<std::string>{"ten"}));
}

TEST_P(DictionaryTest, TablesWithoutBookkeepingListTheLastRowFirst) {
    const auto all = DBIdiom::main().GetAllItem<IdiomItemInfo>();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front()->id, "i4");
    EXPECT_EQ(all.back()->id, "i1");
    EXPECT_EQ(DBIdiom::main().GetItemListById("i3").size(), 1u);
    // These tables hold no dates, so questions about dates get empty lists and no error.
    EXPECT_TRUE(DBIdiom::main().GetItemByDate("2026.5.6").empty());
    EXPECT_TRUE(DBIdiom::main().GetAllDate().empty());

    const auto words = DBWord::main().GetAllWord();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words.front()->id, "TEN");
    EXPECT_TRUE(DBWord::main().GetAllDate().empty());
    EXPECT_EQ(DBWord::main().GetItemsOfWord("ACT").size(), 1u);
}

TEST_P(DictionaryTest, ADamagedPlayersCopyIsSetAsideAndTakenAgainFromThePackage) {
    IdiomItemInfo idiom;
    // This lookup makes the player's copy, which is damaged below once the engine has stopped.
    DBIdiom::main().GetItemById(idiom, "i2");
    const Path path = DatabasePath("Idiom.db");
    StopEngine();
    // Page 1 with the schema stays whole, so the damage is in the pages behind it.
    DamagePages(path, 2, 1);

    Restart();
    IdiomItemInfo again;
    DBIdiom::main().GetItemById(again, "i2");
    EXPECT_EQ(again.title, "守株待兔");
    // All four rows are back, not just the one looked up.
    EXPECT_EQ(DBIdiom::main().GetAllItem<IdiomItemInfo>().size(), 4u);
}

// A first start on a full disk, and an update whose packed dictionaries changed on one: the
// dictionaries are still read, and the player's old copies are left as they were.
TEST_P(DictionaryTest, ADictionaryTheFolderCannotTakeIsReadAllTheSame) {
    {
        const FileSizeLimit full(0);  // the dictionaries are first opened with the first level
        IdiomItemInfo idiom;
        DBIdiom::main().GetItemById(idiom, "i2");
        EXPECT_EQ(idiom.title, "守株待兔");
        EXPECT_EQ(DBWord::main().GetItemById("TEN")->translation, "num. 十");
        // The failed copy must not leave a partial file behind either.
        EXPECT_FALSE(std::filesystem::exists(DatabasePath("Idiom.db")));
    }
    Restart();  // with room again, the copies are made
    // Calling main() is enough to put the copies in place; no lookup is needed.
    DBIdiom::main();
    DBWord::main();
    ASSERT_TRUE(std::filesystem::exists(DatabasePath("Idiom.db")));
    StopEngine();
    // Read with the engine stopped, to be compared byte for byte at the end.
    const auto oldIdioms = ReadFile(DatabasePath("Idiom.db"));
    const auto oldWords = ReadFile(DatabasePath("Word_Idiom.db"));
    for (const char* name : {"Idiom.db", "Word_Idiom.db"})
        std::filesystem::remove(assetFolder() / "GameRes" / name);
    // The new package holds i2 alone, with a marked title, so the title read below tells the
    // package from the old copy.
    std::vector<std::string> updated(DBIdiom::Columns().size());
    updated[0] = "i2";
    updated[1] = "守株待兔（新）";
    PackDatabase("Idiom.db", "TableIdiom", DBIdiom::Columns(), {updated});
    PackDatabase("Word_Idiom.db", "TableWord", DBWordTable::Columns(),
                 {{"TEN", "ten", "num. 十（新）", "tens"}});

    Restart();
    // Set only after Restart(), which has configuration files of its own to write.
    const FileSizeLimit full(0);
    IdiomItemInfo idiom;
    DBIdiom::main().GetItemById(idiom, "i2");
    const std::string word = DBWord::main().GetItemById("TEN")->translation;
    // The host puts the packed idioms in place at every start and opens the words as they are;
    // the desktop keeps an idiom copy that is there and takes the words afresh each time.
    if (GetParam() == Platform::Android) {
        EXPECT_EQ(idiom.title, "守株待兔（新）");
        EXPECT_EQ(word, "num. 十");
    } else {
        EXPECT_EQ(idiom.title, "守株待兔");
        EXPECT_EQ(word, "num. 十（新）");
    }
    // This holds on both backends: even where the new rows were read, the old file keeps its
    // bytes.
    EXPECT_EQ(ReadFile(DatabasePath("Idiom.db")), oldIdioms);
    EXPECT_EQ(ReadFile(DatabasePath("Word_Idiom.db")), oldWords);
}

// A package cut short (a broken download) is no reason to set the player's files aside: nothing
// is taken from it, it is named once a start, and the levels go on without its details.
TEST_P(DictionaryTest, ADamagedPackageIsNamedOnceAStartAndNeverCopied) {
    StopEngine();
    // 4096 bytes leave the idioms' file its first page without the rest. The words' file becomes
    // empty, which SQLite opens as a database without tables, so the two packages are broken in
    // different ways.
    for (const auto& [name, size] : {std::pair{"Idiom.db", 4096}, {"Word_Idiom.db", 0}}) {
        std::filesystem::resize_file(assetFolder() / "GameRes" / name, size);
        // Without the player's copies the lookups have nothing but the package to turn to.
        std::filesystem::remove(DatabasePath(name));
    }
    for (int start = 0; start < 2; ++start) {
        // A new capture for each pass, made before the restart, so the warnings counted below
        // belong to one start.
        LogCapture log;
        Restart();
        IdiomItemInfo idiom;
        idiom.title = "kept";
        DBIdiom::main().GetItemById(idiom, "i2");
        EXPECT_EQ(idiom.title, "kept");
        EXPECT_TRUE(DBIdiom::main().GetAllItem<IdiomItemInfo>().empty());
        EXPECT_TRUE(DBWord::main().GetItemById("TEN")->translation.empty());
        // One more lookup in the broken dictionary, which must not add a warning.
        DBIdiom::main().GetItemByTitle(idiom, "画蛇添足");
        const std::vector<std::string> warnings = log.LinesOf(LogLevel::Warning);
        // Three calls on the idioms and one on the words give two warnings, one for each package,
        // in the order in which they were first used.
        ASSERT_EQ(warnings.size(), 2u) << "start " << start;
        EXPECT_NE(warnings[0].find("GameRes/Idiom.db"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find("GameRes/Word_Idiom.db"), std::string::npos) << warnings[1];
        for (const char* name : {"Idiom.db", "Word_Idiom.db"}) {
            EXPECT_FALSE(std::filesystem::exists(DatabasePath(name))) << name;
            EXPECT_EQ(SetAsideCount(DatabasePath(name)), 0) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DictionaryTest,
                         ::testing::Values(Platform::Android, Platform::Editor), BackendName);

}  // namespace zilun
