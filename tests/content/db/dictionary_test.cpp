#include "content/db/db_fixture.h"
#include "content/db/dictionary/db_idiom.h"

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
            std::vector<std::string> row(DBIdiom::Columns().size());
            row[0] = id;
            row[1] = title;
            row[4] = meaning;
            idioms.push_back(std::move(row));
        }
        PackDatabase("Idiom.db", "TableIdiom", DBIdiom::Columns(), idioms);
        PackDatabase("Word_Idiom.db", "TableWord", DBWordTable::Columns(),
                     {{"ACT", "act", "v. 行动", "acts"}, {"TEN", "ten", "num. 十", "tens"}});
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

    IdiomItemInfo missing;
    missing.title = "kept";
    DBIdiom::main().GetItemById(missing, "none");
    EXPECT_EQ(missing.title, "kept");

    const auto act = DBWord::main().GetItemById("ACT");
    EXPECT_EQ(act->translation, "v. 行动");
    EXPECT_EQ(act->change, "acts");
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
    EXPECT_EQ(titles(DBIdiom::main().Search("百分之百")),
              (std::vector<std::string>{"百分之百_", "百分之百"}));
    EXPECT_EQ(titles(DBIdiom::main().Search("_")), (std::vector<std::string>{"百分之百_"}));
    EXPECT_TRUE(DBIdiom::main().Search("%").empty());
    EXPECT_TRUE(DBIdiom::main().Search("").empty());
    EXPECT_EQ(titles(DBWord::main().Search("e")), (std::vector<std::string>{"ten"}));
}

TEST_P(DictionaryTest, TablesWithoutBookkeepingListTheLastRowFirst) {
    const auto all = DBIdiom::main().GetAllItem<IdiomItemInfo>();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front()->id, "i4");
    EXPECT_EQ(all.back()->id, "i1");
    EXPECT_EQ(DBIdiom::main().GetItemListById("i3").size(), 1u);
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
    DBIdiom::main().GetItemById(idiom, "i2");
    const Path path = DatabasePath("Idiom.db");
    StopEngine();
    DamagePages(path, 2, 1);

    Restart();
    IdiomItemInfo again;
    DBIdiom::main().GetItemById(again, "i2");
    EXPECT_EQ(again.title, "守株待兔");
    EXPECT_EQ(DBIdiom::main().GetAllItem<IdiomItemInfo>().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Backends, DictionaryTest,
                         ::testing::Values(Platform::Android, Platform::Editor), BackendName);

}  // namespace zilun
