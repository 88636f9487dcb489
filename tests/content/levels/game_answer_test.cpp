/*
 * Checks how the answer text of a level is chosen, and the small rules beside it for picking
 * another level and comparing characters. The levels are built by hand, so no level files are
 * read. The app key given to Start matters, because the same level type answers differently under
 * "Poem".
 */
#include "content/levels/answer/game_answer.h"
#include "content/content_fixture.h"

namespace zilun {

namespace {

WordItemInfo LevelOf(std::string gameType, std::string id, std::string head, std::string end) {
    WordItemInfo level;
    level.gameType = std::move(gameType);
    level.id = std::move(id);
    level.head = std::move(head);
    level.end = std::move(end);
    return level;
}

}  // namespace

class GameAnswerTest : public ContentFixture {};

TEST_F(GameAnswerTest, TheAnswerFollowsTheLevelsType) {
    Start(Platform::Android, "Idiom");
    struct Case {
        WordItemInfo level;
        const char* answer;
    };
    // Image answers with its id even when a head is set, ImageText and Text answer with their end,
    // and the remaining types give an empty string.
    const std::vector<Case> cases = {
        {LevelOf("Image", "画蛇添足", "", ""), "画蛇添足"},
        {LevelOf("Image", "画蛇添足", "头", ""), "画蛇添足"},
        {LevelOf("ImageText", "画蛇添足", "头", "尾巴"), "尾巴"},
        {LevelOf("Text", "id", "头", "尾巴"), "尾巴"},
        {LevelOf("WordList", "id", "头", "尾巴"), ""},
        {LevelOf("Other", "id", "", ""), ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(GameAnswer::main().GetGuankaAnswer(test.level, false, 0), test.answer)
            << test.level.gameType << " " << test.level.head << "/" << test.level.end;
    }

    WordItemInfo grid = LevelOf("Connect", "", "", "");
    grid.listWord = {"春", "眠", "不", "觉", "晓"};
    // These are positions in listWord: 4 is 晓 and 1 is 眠. Position 9 lies beyond the five words
    // and is passed over.
    grid.listWordAnswer = {4, 1, 9};
    EXPECT_EQ(GameAnswer::main().GetGuankaAnswer(grid, false, 0), "晓眠");
    const std::string shuffled = GameAnswer::main().GetGuankaAnswer(grid, true, 0);
    // The second argument allows another order, so both orders of the two characters are accepted.
    EXPECT_TRUE(shuffled == "晓眠" || shuffled == "眠晓") << shuffled;
}

TEST_F(GameAnswerTest, UnderThePoemKeyTheAnswerIsALine) {
    Start(Platform::Android, "Poem");
    // The end is filled in so that an answer taken from it, as Text does elsewhere, would be
    // noticed.
    WordItemInfo poem = LevelOf("Text", "id", "", "尾");
    for (const char* line : {"一", "二", "三"}) {
        auto content = std::make_shared<PoemContentInfo>();
        content->content = line;
        poem.listPoemContent.push_back(content);
    }
    EXPECT_EQ(GameAnswer::main().GetGuankaAnswer(poem, false, 2), "三");
    // The index counts from 0, so 3 is one past the last line and gives an empty string.
    EXPECT_EQ(GameAnswer::main().GetGuankaAnswer(poem, false, 3), "");
}

TEST_F(GameAnswerTest, TheOtherLevelIsNeverTheLevelItself) {
    Start();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomOtherIndex(0, 2), 1);
    std::vector<int> seen(5);
    for (int i = 0; i < 400; ++i) ++seen[static_cast<std::size_t>(RandomOtherIndex(2, 5))];
    EXPECT_EQ(seen[2], 0);
    // 400 draws over four possible levels give about 100 each, so 60 leaves room for chance but
    // still catches a level that is rarely picked.
    for (int index : {0, 1, 3, 4}) EXPECT_GT(seen[static_cast<std::size_t>(index)], 60) << index;
    // With a single level there is no other one, and the level itself is returned.
    EXPECT_EQ(RandomOtherIndex(0, 1), 0);
}

TEST(GameAnswerRules, CharactersAreComparedOneByOne) {
    // Every character of the first text is removed from the second, so both 二 go and 四五 remains.
    EXPECT_EQ(GameAnswer::RemoveSameWord("一二三", "二四二五"), "四五");
    EXPECT_EQ(GameAnswer::RemoveSameWord("天地人", "人和"), "和");
    EXPECT_TRUE(GameAnswer::IsWordInString("蛇", "画蛇添足"));
    // 画蛇 does occur in the text, but the function looks for one single character and so answers
    // false.
    EXPECT_FALSE(GameAnswer::IsWordInString("画蛇", "画蛇添足"));
}

}  // namespace zilun
