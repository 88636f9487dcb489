/*
 * Checks how a word board hides characters of a poem line or the answer of a riddle or picture,
 * and how it opens them again. The string helpers that place, cut and join blanks are tested alone
 * first; the board tests then rely on their numbers. Each board test keeps one order: UseAppKey,
 * UseLevels, then Board(), because the board is already filled from both when Board() returns.
 * After that, OnRightAnswer feeds in found answers by index, and CheckAllAnswerFinish, the label
 * text and the cell statuses show the effect.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/canvas/image.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/board/imagetext/poem_blanks.h"
#include "game/board/imagetext/ui_word_image_text.h"
#include "game/cells/ui_cell_word.h"

namespace zilun {
namespace {

using Status = UILetterItem::Status;

// Counts matches that do not overlap, because the search resumes after the whole match: "____"
// holds "__" twice, not three times. That lets neighbouring blanks be counted one by one. The part
// must not be empty, or the search would stay on the same spot.
int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

TEST(PoemBlanks, TheBlankCountCyclesOverGroupsOfFiveLevels) {
    // Levels 0 to 4 give 1, 1, 2, 2, 3 and level 5 starts over. Tests below use level 4 when they
    // want three blanks.
    const int expected[] = {1, 1, 2, 2, 3, 1, 1, 2, 2, 3};
    for (int level = 0; level < 10; ++level) EXPECT_EQ(PoemBlankCount(level), expected[level]);
}

TEST(PoemBlanks, EveryBlankStandsBetweenTwoPartsWhereverItFalls) {
    struct Case {
        std::vector<int> blanks;
        std::vector<std::string> parts;
    };
    // Positions count characters, not bytes. Each blank within the text yields one more part, and
    // the part is empty at either end or between neighbours: {1, 2} gives "千", "", "飞绝". Dropping
    // empty parts would lose the blank beside them.
    const Case cases[] = {
        {{4}, {"千山鸟飞", ""}},  // the last character
        {{0}, {"", "山鸟飞绝"}}, {{0, 4}, {"", "山鸟飞", ""}}, {{1, 2}, {"千", "", "飞绝"}},
        {{}, {"千山鸟飞绝"}},    {{7}, {"千山鸟飞绝"}},  // past the end: no blank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitAroundBlanks("千山鸟飞绝", c.blanks), c.parts) << c.blanks.size();
    }
    EXPECT_EQ(JoinAroundBlanks({"千山鸟飞", ""}, {"__"}), "千山鸟飞__");
    // Six underscores are three blanks in a row, so two U+2005 spaces go between them. The last
    // blank follows a character and gets none.
    EXPECT_EQ(SeparateBlanks("千______绝__", "__"), "千__\u2005__\u2005__绝__");
}

class WordImageTextTest : public BoardFixture {
protected:
    UIWordImageText& Board() {
        return MakeBoard<UIWordImageText>("AppCommon/Prefab/Game/UIWordImageText");
    }

    // Each line goes in twice at the same index, as text to show and as an answer, so
    // OnRightAnswer(0) means the first line. No lines leave both lists empty.
    static WordItemInfoPtr PoemLevel(const std::vector<std::string>& lines) {
        WordItemInfoPtr level = Level("Text");
        for (const std::string& line : lines) {
            auto content = std::make_shared<PoemContentInfo>();
            content->content = line;
            level->listPoemContent.push_back(content);
            level->listAnswer.push_back(line);
        }
        return level;
    }

    static WordItemInfoPtr Riddle() {
        WordItemInfoPtr level = Level("Text");
        level->head = "麻屋子，红帐子，里面住个白胖子。";
        level->end = "花生";
        level->type = "打一植物";
        level->listAnswer = {"花生"};
        return level;
    }
};

TEST_F(WordImageTextTest, APoemLineBlanksOneTwoOrThreeCharactersAndNeverItsPunctuation) {
    UseAppKey("Poem");
    const std::string line = "床前明月光，疑是地上霜。";
    const std::vector<std::string> characters = utf8::Characters(line);
    std::vector<WordItemInfoPtr> levels;
    levels.reserve(10);
    // The entries are identical, so only the level number can change the count of blanks.
    for (int i = 0; i < 10; ++i) levels.push_back(PoemLevel({line}));
    for (int level = 0; level < 10; ++level) {
        UseLevels(levels, level);
        UIWordImageText& board = Board();
        const int k = PoemBlankCount(level);
        ASSERT_EQ(static_cast<int>(board.listAnswerInfo.size()), k) << "level " << level;
        const std::string shown = board.textLine0->text();
        EXPECT_EQ(CountOf(shown, "__"), k) << shown;
        EXPECT_EQ(CountOf(shown, "，"), 1) << shown;
        EXPECT_EQ(CountOf(shown, "。"), 1) << shown;
        for (const auto& entry : board.listAnswerInfo) {
            EXPECT_FALSE(GameLevelParse::IsPunctuation(entry->word)) << shown;
            // The entry's index counts the whole line, punctuation included: here "，" is 5 and "疑"
            // is 6.
            EXPECT_EQ(characters[static_cast<std::size_t>(entry->index)], entry->word);
        }
        EXPECT_FALSE(board.CheckAllAnswerFinish());
        board.object().Destroy();
    }
}

TEST_F(WordImageTextTest, EveryBlankShowsIncludingOneOnTheLastCharacter) {
    UseAppKey("Poem");
    struct Case {
        std::string line;
        std::vector<int> blanks;  // among the characters that are not punctuation
        std::string shown;
    };
    // These positions skip punctuation, unlike the index in listAnswerInfo. In the last case 9 is
    // "鸟", which is character 10 of the full line because "，" is passed over.
    const Case cases[] = {
        {"千山鸟飞绝", {4}, "千山鸟飞__"},
        {"千山鸟飞绝", {0}, "__山鸟飞绝"},
        {"千山鸟飞绝", {0, 4}, "__山鸟飞__"},
        {"千山鸟飞绝", {1, 2}, "千____飞绝"},
        {"春眠不觉晓，处处闻啼鸟。", {4}, "春眠不觉__，处处闻啼鸟。"},
        {"春眠不觉晓，处处闻啼鸟。", {0, 9}, "__眠不觉晓，处处闻啼__。"},
    };
    for (const Case& c : cases) {
        UseLevels({PoemLevel({c.line})});
        UIWordImageText& board = Board();
        // Replaces the blanks the board chose for itself, so that the expected text is fixed.
        board.listIndexAnswer = c.blanks;
        EXPECT_EQ(board.GetDisplayText(false, false, 0, ""), c.shown);
        board.object().Destroy();
    }
}

TEST_F(WordImageTextTest, AShortLineGetsNoMoreBlanksThanCharacters) {
    UseAppKey("Poem");
    std::vector<WordItemInfoPtr> levels;
    levels.reserve(5);
    for (int i = 0; i < 5; ++i) levels.push_back(PoemLevel({"春晓"}));
    UseLevels(levels, 4);  // three blanks are due
    UIWordImageText& board = Board();
    EXPECT_EQ(board.listAnswerInfo.size(), 2u);
    // The label gets the U+2005 between neighbouring blanks; GetDisplayText returns them joined,
    // as in "千____飞绝" above.
    EXPECT_EQ(board.textLine0->text(), "__\u2005__");  // two blanks, each shown apart
}

TEST_F(WordImageTextTest, DrawingThePoemLineFinishesAllItsBlanksAndShowsThem) {
    UseAppKey("Poem");
    std::vector<WordItemInfoPtr> levels;
    levels.reserve(5);
    for (int i = 0; i < 5; ++i) levels.push_back(PoemLevel({"千山鸟飞绝", "万径人踪灭"}));
    UseLevels(levels, 4);
    UIWordImageText& board = Board();
    ASSERT_EQ(board.listAnswerInfo.size(), 3u);

    board.OnRightAnswer(1);  // another line of the poem
    // The level has two lines, so index 5 matches none and must change nothing.
    board.OnRightAnswer(5);
    EXPECT_FALSE(board.CheckAllAnswerFinish());
    EXPECT_EQ(CountOf(board.textLine0->text(), "__"), 3);

    // The index names a line of the poem, not a blank: one call fills all three blanks.
    board.OnRightAnswer(0);
    EXPECT_TRUE(board.CheckAllAnswerFinish());
    EXPECT_EQ(board.textLine0->text(), "千山鸟飞绝");
}

TEST_F(WordImageTextTest, ARiddleShowsItsQuestionAndALockedRowThatItsAnswerOpens) {
    // The same level is shown under two app keys. The type is added in brackets on a second line
    // for "Riddle" and left out for "Idiom".
    const struct {
        const char* appKey;
        std::string shown;
    } cases[] = {
        {"Riddle", "麻屋子，红帐子，里面住个白胖子。\n(打一植物)"},
        {"Idiom", "麻屋子，红帐子，里面住个白胖子。"},
    };
    for (const auto& c : cases) {
        UseAppKey(c.appKey);
        UseLevels({Riddle()});
        UIWordImageText& board = Board();
        EXPECT_EQ(board.textLine0->text(), c.shown);
        ASSERT_TRUE(board.uiAnswerRow);
        const UICellWord& row = *board.uiAnswerRow;
        ASSERT_EQ(row.count(), 2);
        EXPECT_EQ(row.GetItem(0).GetStatus(), Status::LOCK);

        // The row has two cells but the level has one answer, so index 1 is out of range even
        // though a cell 1 exists.
        board.OnRightAnswer(1);  // beyond the entries: nothing
        EXPECT_FALSE(board.CheckAllAnswerFinish());
        board.OnRightAnswer(0);
        EXPECT_TRUE(board.CheckAllAnswerFinish());
        EXPECT_EQ(row.GetItem(1).GetStatus(), Status::UNLOCK);
        board.object().Destroy();
    }
}

TEST_F(WordImageTextTest, APictureLevelShowsItsPictureOverTheLockedAnswer) {
    UseAppKey("Idiom");
    WordItemInfoPtr level = Level("Image");
    level->id = "一手遮天";
    level->pic = "GameRes/image/idiom1/一手遮天.png";
    level->listAnswer = {"一手遮天"};
    UseLevels({level});
    UIWordImageText& board = Board();
    ASSERT_TRUE(board.imagePic);
    EXPECT_TRUE(board.imagePic->texture);
    EXPECT_TRUE(board.imagePicBoard->object().isActiveInScene());
    EXPECT_FALSE(board.objText->isActiveInScene());
    // The whole answer is one entry, while the row below has one cell for each of its four
    // characters.
    ASSERT_EQ(board.listAnswerInfo.size(), 1u);
    ASSERT_TRUE(board.uiAnswerRow);
    EXPECT_EQ(board.uiAnswerRow->count(), 4);
    // The picture stays above the row.
    EXPECT_GT(board.imagePicBoard->transform().worldBounds().min().y,
              board.uiAnswerRow->transform().worldBounds().max().y);
    board.OnRightAnswer(0);
    EXPECT_TRUE(board.CheckAllAnswerFinish());
}

TEST_F(WordImageTextTest, ASayingWithoutAPictureShowsItsFirstPartOnThePlaque) {
    UseAppKey("Idiom");
    WordItemInfoPtr level = Level("Image");
    level->id = "竹篮打水";
    level->head = "竹篮打水";
    level->end = "一场空";
    // A picture path is set here too, yet the picture board must stay hidden and the bar must show
    // the head instead.
    level->pic = "GameRes/image/saying1/竹篮打水.png";
    level->listAnswer = {"一场空"};
    UseLevels({level});
    UIWordImageText& board = Board();
    EXPECT_FALSE(board.imagePicBoard->object().isActiveInScene());
    EXPECT_TRUE(board.imageBar->object().isActiveInScene());
    EXPECT_EQ(board.textXieHouYu->text(), "竹篮打水");
    ASSERT_EQ(board.listAnswerInfo.size(), 1u);
    EXPECT_EQ(board.listAnswerInfo[0]->word, "一场空");
}

// With no entries, a plain "is every entry open" test would come out true at once. The three
// levels reach that empty state in different ways, and a stray OnRightAnswer(0) must not win them
// either.
TEST_F(WordImageTextTest, ALevelWithNothingToFindIsNeverWon) {
    UseAppKey("Poem");
    UseLevels({PoemLevel({})});  // a poem without lines
    UIWordImageText& poem = Board();
    poem.OnRightAnswer(0);
    EXPECT_FALSE(poem.CheckAllAnswerFinish());
    poem.object().Destroy();

    UseAppKey("Idiom");
    UseLevels({Level("Image")});  // a picture level without an answer
    UIWordImageText& picture = Board();
    picture.OnRightAnswer(0);
    EXPECT_FALSE(picture.CheckAllAnswerFinish());
    picture.object().Destroy();

    UseLevels({Level("Text")});  // neither a poem line nor two parts
    UIWordImageText& text = Board();
    text.OnRightAnswer(0);
    EXPECT_FALSE(text.CheckAllAnswerFinish());
}

}  // namespace
}  // namespace zilun
