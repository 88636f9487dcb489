/*
 * Writes small asset files, starts the engine on them and checks the levels that come out.
 * LevelManager picks the place and sets off the parse, and GameLevelParse holds the resulting
 * list, from which Level() takes its records. The place's gameId and game, the app key and the
 * shape of the level file together decide which rules apply. Assets are written before Start or
 * Restart, except where a test wants to see whether a file is read again.
 */
#include "content/content_fixture.h"
#include "content/db/dictionary/db_idiom.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "support/log_capture.h"

namespace zilun {

namespace {

// The reference stays valid because the parser's list owns the record too. A new parse can replace
// that record, so fetch the level again afterwards.
WordItemInfo& Level(int index) {
    auto level =
        std::dynamic_pointer_cast<WordItemInfo>(GameLevelParse::main().GetGuankaItemInfo(index));
    if (!level) throw Error("no level {}", index);
    return *level;
}

// A separator is added only once there is some text, so empty parts at the front leave no trace:
// {"", "a"} gives "a".
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& part : parts) out += (out.empty() ? "" : "|") + part;
    return out;
}

bool Mentions(const std::string& text, const char* part) { return text.find(part) != text.npos; }

}  // namespace

class LevelParseTest : public ContentFixture {
protected:
    /// One place of that family, first in the list, with its level file.
    void OnePlace(const std::string& place, const std::string& levels) {
        // The place is passed as raw JSON. Its id has to be "p", because the level file is found
        // by that id as item_p.json.
        WriteAsset("GameRes/place/place_list.json", R"({"places": [)" + place + "]}");
        WriteAsset("GameRes/guanka/item_p.json", levels);
    }
    // Parses the selected place, which is the first one unless placeLevel was changed, and returns
    // its number of levels. Errors in the files come out as Error.
    int Parse() {
        LevelManager::main().ParseGuanka();
        return static_cast<int>(GameLevelParse::main().listGuanka->size());
    }
};

TEST_F(LevelParseTest, RiddlesAnswerWithTheirEndAndBorrowLettersBelowEight) {
    OnePlace(R"({"id": "p", "game": "Text", "gameId": "Riddle"})", R"({"items": [
        {"id": "a", "head": "谜一", "end": "一二三四", "tips": "提示", "type": "打一物",
         "title": "标题", "pronunciation": "pin", "translation": "释", "album": "集"},
        {"id": "b", "head": "谜二", "end": "五六七", "tips": "", "type": ""}]})");
    Start(Platform::Android, "Riddle");
    ASSERT_EQ(Parse(), 2);
    const WordItemInfo& first = Level(0);
    EXPECT_EQ(first.gameType, "Text");
    EXPECT_EQ(first.listAnswer, std::vector<std::string>{"一二三四"});
    EXPECT_EQ(Joined(first.listLetter), "一|二|三|四|五|六|七") << "4 + 3 is below 8";
    // The path is built from the place id and the level id. No thumbnail was written, so the icon
    // falls back to the picture.
    EXPECT_EQ(first.pic, "GameRes/image/p/a.png");
    EXPECT_EQ(first.icon, first.pic);
    EXPECT_EQ(first.title, "标题");
    EXPECT_EQ(first.pinyin, "pin");
    const auto* riddle = dynamic_cast<const DBInfoRiddle*>(first.dbInfo.get());
    ASSERT_NE(riddle, nullptr);
    // The record's id is the head, not the level id "a", which matches how the favourites tests
    // key a riddle.
    EXPECT_EQ(riddle->id, "谜一");
    EXPECT_EQ(riddle->end, "一二三四");
    EXPECT_EQ(riddle->tips, "提示");
}

TEST_F(LevelParseTest, LettersAreTheAnswerAloneFromEight) {
    OnePlace(R"({"id": "p", "game": "Text", "gameId": "Riddle"})", R"({"items": [
        {"head": "甲", "end": "一二三四", "tips": "", "type": ""},
        {"head": "乙", "end": "五六七八", "tips": "", "type": ""}]})");
    Start(Platform::Android, "Riddle");
    Parse();
    // 4 + 4 is 8, which is no longer below the limit, so each level offers its own four letters
    // only.
    EXPECT_EQ(Joined(Level(0).listLetter), "一|二|三|四");
    EXPECT_EQ(Joined(Level(1).listLetter), "五|六|七|八");
}

TEST_F(LevelParseTest, SayingsTakeTheirPartsAndKeepTheirKeys) {
    OnePlace(R"({"id": "p", "game": "Text", "gameId": "Xiehouyu"})", R"({"items": [
        {"id": "s1", "xiehouyu": [{"content": "竹篮打水"}, {"content": "一场空"}, {"content": "x"}]},
        {"id": "s2", "xiehouyu": [{"content": "旧头"}, {"content": "旧尾"}],
         "head": "新头", "end": "新尾", "tips": "", "type": ""}]})");
    Start(Platform::Android, "Riddle");
    ASSERT_EQ(Parse(), 2);
    // The first part becomes the head and the second the end; a third part is ignored.
    EXPECT_EQ(Level(0).head, "竹篮打水");
    EXPECT_EQ(Level(0).end, "一场空");
    EXPECT_EQ(Level(0).listAnswer, std::vector<std::string>{"一场空"});
    const auto* saying = dynamic_cast<const DBInfoXiehouyu*>(Level(0).dbInfo.get());
    ASSERT_NE(saying, nullptr);
    EXPECT_EQ(saying->id, "竹篮打水");
    EXPECT_EQ(saying->end, "一场空");
    // Where a level has both the parts and its own head and end, the keys of its own win.
    EXPECT_EQ(Level(1).head, "新头");
    EXPECT_EQ(dynamic_cast<const DBInfoXiehouyu&>(*Level(1).dbInfo).end, "新尾");
}

TEST_F(LevelParseTest, BadLevelFilesNameTheFileAndTheKey) {
    // Each file is paired with the text that the error must contain besides the file name. The
    // cut-off JSON has no key to blame, so the file name alone is asked for.
    const std::vector<std::pair<std::string, const char*>> cases = {
        {R"({"items": [{"id": "a", "head": "h", "end": "e", "type": "t"}]})", "tips"},
        {R"({"items": [{"id": 5}]})", "id"},
        {R"({"items": [{"xiehouyu": [{"text": "h"}]}]})", "content"},
        {R"({"levels": []})", "items"},
        {R"({"items": [)", "item_p.json"},
        // A level that is not an object must not become a blank level that moves the rest down.
        {R"({"items": [{"id": "a", "head": "h", "end": "e", "tips": "", "type": ""}, "x", 3]})",
         "\"items\"[1]"},
        {R"({"items": [null]})", "\"items\"[0]"},
    };
    for (const auto& [file, key] : cases) {
        OnePlace(R"({"id": "p", "game": "Text", "gameId": "Xiehouyu"})", file);
        Start(Platform::Android, "Riddle");
        try {
            Parse();
            // A non-fatal failure, so the remaining files are still tried.
            ADD_FAILURE() << "no error for " << file;
        } catch (const Error& error) {
            EXPECT_TRUE(Mentions(error.what(), "item_p.json")) << error.what();
            EXPECT_TRUE(Mentions(error.what(), key)) << error.what();
        }
    }
    // No level file is written for the id "none". The restart makes the game read the new place
    // list.
    WriteAsset("GameRes/place/place_list.json",
               R"({"places": [{"id": "none", "gameId": "Riddle"}]})");
    Restart();
    EXPECT_THROW(Parse(), Error) << "a missing level file";
}

TEST_F(LevelParseTest, IdiomsFillTheirRecordFromTheDictionary) {
    // The row is as wide as the table, with only three cells filled: 0 is the id, 1 the title and
    // 4 the translation, as the checks below confirm.
    std::vector<std::string> row(DBIdiom::Columns().size());
    row[0] = "i7";
    row[1] = "画蛇添足";
    row[4] = "多此一举";
    PackDatabase("Idiom.db", "TableIdiom", DBIdiom::Columns(), {row});
    OnePlace(R"({"id": "p", "game": "Image", "gameId": "Idiom", "language": "idiom"})",
             R"({"items": [{"id": "画蛇添足"}, {"id": "一二三四五"}, {"id": "无此成语"}]})");
    WriteTable("GameRes/language/idiom.csv", "");
    // Only the first level gets a thumbnail, and its icon then points there and not to the
    // picture.
    WriteAsset("GameRes/image_thumb/p/画蛇添足.png", "png");
    Start(Platform::Android, "Idiom");
    ASSERT_EQ(Parse(), 3);
    WordItemInfo& level = Level(0);
    EXPECT_EQ(level.gameType, "Image");
    EXPECT_EQ(level.icon, "GameRes/image_thumb/p/画蛇添足.png");
    EXPECT_EQ(level.listAnswer, std::vector<std::string>{"画蛇添足"});
    EXPECT_EQ(level.listLetter.size(), 4u + 2u) << "the first half of a five-character answer";
    // Half of the five characters 一二三四五, rounded down, is 2, so 一 and 二 are borrowed. The length
    // 23 is in bytes: six characters of three bytes each plus five separators.
    EXPECT_EQ(Joined(level.listLetter).substr(0, 23), "画|蛇|添|足|一|二");

    // The dictionary record is filled in by ParseItem, in the same object that level refers to, so
    // level need not be fetched again.
    GameLevelParse::main().ParseItem(
        std::static_pointer_cast<WordItemInfo>(GameLevelParse::main().GetGuankaItemInfo(0)));
    const auto& idiom = dynamic_cast<const IdiomItemInfo&>(*level.dbInfo);
    EXPECT_EQ(idiom.id, "i7") << "found by its title";
    EXPECT_EQ(idiom.translation, "多此一举");

    GameLevelParse::main().ParseItem(
        std::static_pointer_cast<WordItemInfo>(GameLevelParse::main().GetGuankaItemInfo(2)));
    // An idiom missing from the dictionary is no error: its record takes both id and title from
    // the level's id.
    const auto& missing = dynamic_cast<const IdiomItemInfo&>(*Level(2).dbInfo);
    EXPECT_EQ(missing.id, "无此成语");
    EXPECT_EQ(missing.title, "无此成语") << "the won pop-up still has a title";
}

TEST_F(LevelParseTest, PoemsAreReadLineByLineOrClauseByClause) {
    OnePlace(R"({"id": "p", "game": "WordList", "gameId": "Poem"})",
             R"({"items": [{"id": "江雪"}, {"id": "无诗"}]})");
    // Two lines of two clauses each, with a line between them that is marked to be skipped.
    WriteAsset("GameRes/guanka/poem/江雪.json", R"({
        "title": "江雪", "author": "柳宗元", "year": "唐", "style": "五言绝句", "album": "集",
        "url": "", "intro": "介", "translation": "译", "appreciation": "赏",
        "poem": [{"content": "千山鸟飞绝，万径人踪灭。", "pinyin": "qian"},
                 {"content": "不问。", "pinyin": "", "skip": true},
                 {"content": "孤舟蓑笠翁，独钓寒江雪。", "pinyin": "gu"}]})");
    WriteTable("GameRes/language/language.csv", "");
    Start(Platform::Android, "Poem");
    ASSERT_EQ(Parse(), 2) << "a poem place opened first has its levels";
    const WordItemInfo& poem = Level(0);
    EXPECT_EQ(poem.author, "柳宗元");
    // Each line is cut at its punctuation, so two lines give four answers and the marks themselves
    // are dropped. The skipped line adds nothing.
    EXPECT_EQ(poem.listAnswer,
              (std::vector<std::string>{"千山鸟飞绝", "万径人踪灭", "孤舟蓑笠翁", "独钓寒江雪"}));
    // Entry 1 is the second clause of the first line, so a clause keeps the pinyin of the line it
    // was cut from.
    EXPECT_EQ(poem.listPoemContent[1]->pinyin, "qian");
    EXPECT_EQ(Joined(poem.listLetter), "千|山|鸟|飞|绝") << "the first line alone";
    // A poem without a file stays in the list, with no answers, and does not stop the parse.
    EXPECT_TRUE(Level(1).listAnswer.empty());

    LevelManager::main().SetGameLevel(0);
    // Replaces the letters with those of answer 2, counted from 0. If the skipped line were
    // counted, 不问 would stand there instead. The current level is set first because the call takes
    // only the answer's index.
    GameLevelParse::main().UpdateLetterString(2);
    EXPECT_EQ(Joined(Level(0).listLetter), "孤|舟|蓑|笠|翁");
}

TEST_F(LevelParseTest, APoemPlaceKeepsTheParserBeforeItElsewhere) {
    WriteAsset("GameRes/place/place_list.json", R"({"places": [
        {"id": "r", "game": "Text", "gameId": "Riddle"},
        {"id": "p", "game": "Text", "gameId": "Poem"}]})");
    WriteAsset("GameRes/guanka/item_r.json",
               R"({"items": [{"head": "h", "end": "谜底", "tips": "", "type": ""}]})");
    // Two levels here against one in item_r.json, so the count shows which place was read.
    WriteAsset("GameRes/guanka/item_p.json",
               R"({"items": [{"head": "h", "end": "答一", "tips": "", "type": ""},
                             {"head": "h", "end": "答二", "tips": "", "type": ""}]})");
    WriteTable("GameRes/language/language.csv", "");
    Start(Platform::Android, "Riddle");
    LevelManager::main().placeLevel = 1;
    EXPECT_EQ(Parse(), 2) << "with no parser before, the level list";
    // Parsing the riddle place sets levelParse. The poem place parsed after it leaves that parser
    // in use, so its own two levels come out with riddle records.
    LevelManager::main().placeLevel = 0;
    Parse();
    LevelManager::main().placeLevel = 1;
    EXPECT_EQ(Parse(), 2);
    EXPECT_EQ(GameLevelParse::main().levelParse, &LevelParseRiddle::main());
    EXPECT_NE(dynamic_cast<const DBInfoRiddle*>(Level(0).dbInfo.get()), nullptr);
}

TEST_F(LevelParseTest, WordChaptersFollowThePlaceIndex) {
    WriteAsset("GameRes/place/place_list.json", R"({"places": [
        {"id": "c1", "game": "WordList", "gameId": "ZezeRazizez"},
        {"id": "c2", "game": "WordList", "gameId": "ZezeRazizez"}]})");
    // Chapter files count from 1 and places from 0, so place 1 reads Chapter_2.txt.
    WriteAsset("GameRes/guanka/Chapter_2.txt",
               R"({"levels": [{"l": "A|C|T", "r": "ACT|CAT", "e": ""}]})");
    Start(Platform::Android, "ZezeRazizez");
    LevelManager::main().placeLevel = 1;
    ASSERT_EQ(Parse(), 1);
    const WordItemInfo& level = Level(0);
    EXPECT_EQ(Joined(level.listLetter), "A|C|T");
    EXPECT_EQ(level.listAnswer, (std::vector<std::string>{"ACT", "CAT"}));
    ASSERT_EQ(level.listAnswerInfo.size(), 2u);
    EXPECT_EQ(level.listAnswerInfo[1]->word, "CAT");
    // Splitting an empty text gives one empty entry, not an empty list; code that loops over
    // listError has to expect it.
    EXPECT_EQ(level.listError, std::vector<std::string>{""});
    EXPECT_EQ(level.gameType, "WordList");
    LevelManager::main().placeLevel = 0;
    EXPECT_THROW(Parse(), Error) << "Chapter_1.txt is missing";
}

TEST_F(LevelParseTest, ConnectPlacesWithACrosswordFileGetBoards) {
    WriteAsset("GameRes/place/place_list.json", R"({"places": [
        {"id": "cw", "game": "Connect", "gameId": "Connect"},
        {"id": "list", "game": "Connect", "gameId": "Connect"}]})");
    // An array with a "data" object is taken as a crossword, while the second place's object with
    // "items" is an ordinary level list.
    WriteAsset("GameRes/guanka/item_cw.json", R"([{"data": {"letters": ["A", "L", "M", "P"],
        "board": [["P", "", "", "M"], ["A", "", "", "A"], ["L", "A", "M", "P"], ["M", "", "", ""]]}}])");
    WriteAsset("GameRes/guanka/item_list.json", R"({"items": [{"id": "x"}]})");
    WriteTable("GameRes/language/language.csv", "");
    Start(Platform::Android, "Connect");
    ASSERT_EQ(Parse(), 1);
    const WordItemInfo& crossword = Level(0);
    EXPECT_EQ(crossword.gameType, "Connect");
    EXPECT_EQ(crossword.listBoard.size(), 4u);
    // Words are read along the rows first and then down the columns: row 2 gives LAMP, column 0
    // PALM and column 3 MAP. Single letters between blanks are not words.
    EXPECT_EQ(crossword.listAnswer, (std::vector<std::string>{"LAMP", "PALM", "MAP"}));
    EXPECT_EQ(crossword.listAnswerInfo[0]->row, 2);
    // A word that runs along a row has no column of its own and is marked with -1.
    EXPECT_EQ(crossword.listAnswerInfo[0]->col, -1);
    EXPECT_EQ(crossword.listAnswerInfo[2]->col, 3);

    LevelManager::main().placeLevel = 1;
    ASSERT_EQ(Parse(), 1);
    EXPECT_EQ(Level(0).id, "x");
    EXPECT_EQ(Level(0).gameType, "Connect");
    EXPECT_TRUE(Level(0).listBoard.empty());

    WriteAsset("GameRes/guanka/item_cw.json", R"([{"data": {"letters": [], "board": []}}])");
    Restart();
    EXPECT_THROW(Parse(), Error) << "a board without rows";
}

TEST_F(LevelParseTest, OtherFamiliesTakeTheirTitlesFromThePlaceTable) {
    OnePlace(
        R"({"id": "p", "game": "Image", "language": "kids"})",
        R"({"items": [{"id": "cat", "head": "ignored", "end": "x", "tips": "", "type": ""}]})");
    // The row is found by the level's id, and its second column becomes the title.
    WriteTable("GameRes/language/kids.csv", "cat,猫,Cat\n");
    Start(Platform::Android, "Kids");
    ASSERT_EQ(Parse(), 1);
    EXPECT_EQ(Level(0).title, "猫");
    EXPECT_TRUE(Level(0).listLetter.empty());
    EXPECT_TRUE(Level(0).listAnswer.empty());
    EXPECT_TRUE(Level(0).head.empty());
    EXPECT_EQ(dynamic_cast<const IdiomItemInfo&>(*Level(0).dbInfo).id, "cat");
}

TEST_F(LevelParseTest, ChildrensPicturesAnswerWithTheirName) {
    OnePlace(R"({"id": "p", "game": "Image", "gameId": "ZezeRazizez", "language": "kids"})",
             R"({"items": [{"id": "cat"}, {"id": "dog"}]})");
    WriteTable("GameRes/language/kids.csv", "cat,小猫,Cat\ndog,小狗,Dog\n");
    Start(Platform::Android, "Kids");
    ASSERT_EQ(Parse(), 2);
    EXPECT_EQ(Level(0).listAnswer, std::vector<std::string>{"小猫"});
    // 2 + 2 is below 8, so the other name is borrowed whole. Repeated characters are kept, which
    // is why 小 appears twice.
    EXPECT_EQ(Joined(Level(0).listLetter), "小|猫|小|狗");
}

TEST_F(LevelParseTest, AChildsPictureWithoutItsNameIsPassedOverWithAWarning) {
    // Without the row, the wheel would offer the letters of "[NoDefine]bird".
    OnePlace(R"({"id": "p", "game": "Image", "gameId": "ZezeRazizez", "language": "kids"})",
             R"({"items": [{"id": "cat"}, {"id": "bird"}, {"id": "dog"}]})");
    WriteTable("GameRes/language/kids.csv", "cat,小猫,Cat\ndog,小狗,Dog\n");
    Start(Platform::Android, "Kids");
    // The capture has to exist before the parse, which is when the warning is written.
    const LogCapture log;
    ASSERT_EQ(Parse(), 2);
    EXPECT_EQ(Level(0).listAnswer, std::vector<std::string>{"小猫"});
    // The level without a name is left out of the list, so dog moves up from index 2 to 1.
    EXPECT_EQ(Level(1).listAnswer, std::vector<std::string>{"小狗"});
    EXPECT_EQ(Joined(Level(1).listLetter), "小|狗|小|猫") << "nothing is borrowed from it";
    EXPECT_NE(log.LineWith({"GameRes/language/kids.csv", "bird"}), "")
        << testing::PrintToString(log.Lines());
}

TEST_F(LevelParseTest, ThePlaceIndexedFileWinsAndIsReadOnce) {
    // Every family keeps the levels it holds, so that counting them reads nothing and the level
    // records that the screens hold stay the ones in the list.
    const std::vector<std::pair<const char*, const char*>> families = {
        {"Riddle", "Riddle"}, {"Poem", "Poem"}, {"Idiom", "Idiom"}, {"Riddle", "Xiehouyu"}};
    for (const auto& [appKey, gameId] : families) {
        SCOPED_TRACE(gameId);
        std::string places;
        for (const char* id : {"a", "b", "c", "d"}) {
            places += std::string(places.empty() ? "" : ",") + R"({"id": ")" + id +
                      R"(", "game": "Text", "gameId": ")" + gameId + R"("})";
        }
        WriteAsset("GameRes/place/place_list.json", R"({"places": [)" + places + "]}");
        const char* two = R"({"items": [{"id": "1"}, {"id": "2"}]})";
        // Place 3 is "d", which also has an item_d.json with one level. A count of 2 can therefore
        // only come from the file named by the place index.
        WriteAsset("GameRes/guanka/guanka_list_place3.json", two);
        WriteAsset("GameRes/guanka/item_d.json", R"({"items": [{"id": "1"}]})");
        WriteTable("GameRes/language/language.csv", "");
        Start(Platform::Android, appKey);
        LevelManager::main().placeLevel = 3;
        // Nothing has been parsed explicitly yet, so asking for the count has to load the levels
        // itself.
        EXPECT_EQ(LevelManager::main().maxGuankaNum(), 2);
        const ItemInfoPtr first = GameLevelParse::main().GetGuankaItemInfo(0);
        WriteAsset("GameRes/guanka/guanka_list_place3.json",
                   R"({"items": [{"id": "1"}, {"id": "2"}, {"id": "3"}]})");
        EXPECT_EQ(LevelManager::main().maxGuankaNum(), 2) << "the levels are kept";
        // The addresses are compared, not the contents. Holding first keeps the old record alive,
        // so a new one could not turn up at the same address by chance.
        EXPECT_EQ(GameLevelParse::main().GetGuankaItemInfo(0).get(), first.get())
            << "and so are their records";
        // An explicit parse does read the file again, and the third level appears.
        LevelManager::main().ParseGuanka();
        EXPECT_EQ(LevelManager::main().maxGuankaNum(), 3);
    }
}

TEST_F(LevelParseTest, OnlyACrosswordPlaceDependsOnItsItemFile) {
    WriteAsset("GameRes/place/place_list.json", R"({"places": [
        {"id": "c1", "game": "WordList", "gameId": "Connect"},
        {"id": "c2", "game": "WordList", "gameId": "Connect"}]})");
    // The item file is cut off on purpose. This place has a chapter file to read, so the broken
    // one must not stop it.
    WriteAsset("GameRes/guanka/item_c1.json", R"({"items": [)");
    WriteAsset("GameRes/guanka/Chapter_1.txt",
               R"({"levels": [{"l": "A|C|T", "r": "ACT|CAT", "e": ""}]})");
    // Place 0 gets its chapter; none is written for place 1, which then depends on its crossword
    // file alone.
    WriteAsset("GameRes/guanka/item_c2.json", R"([{"data": {"letters": ["A"], "board": [)");
    Start(Platform::Android, "ZezeRazizez");
    ASSERT_EQ(Parse(), 1) << "a place that reads its chapter plays on";
    EXPECT_EQ(Level(0).listAnswer, (std::vector<std::string>{"ACT", "CAT"}));

    LevelManager::main().placeLevel = 1;
    try {
        Parse();
        ADD_FAILURE() << "no error for a place without its chapter";
    } catch (const Error& error) {
        // The error has to name the broken crossword file, not the chapter that does not exist.
        EXPECT_TRUE(Mentions(error.what(), "item_c2.json")) << error.what();
    }
}

}  // namespace zilun
