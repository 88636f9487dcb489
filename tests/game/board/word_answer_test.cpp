#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/base/utf8.h"
#include "engine/canvas/scroll_view.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "game/board/answer/ui_word_answer.h"
#include "game/board/answer/ui_word_list.h"
#include "game/board/answer/word_list_paging.h"

namespace zilun {
namespace {

using Status = UILetterItem::Status;

struct PagingCase {
    int count;
    float rowHeight, listHeight;
    bool isWordList, isPoemApp;
    int cellOnePage, colTotal, totalPage;
};

TEST(WordListPaging, RowsThatDoNotFitAPageGoIntoTwoColumnsButPoemLinesStayInOne) {
    const PagingCase cases[] = {
        {3, 136, 700, true, false, 6, 1, 1},   // a partly visible row counts
        {6, 136, 700, false, false, 6, 1, 2},  // as many rows as fit: one column
        {8, 136, 700, false, false, 6, 2, 2},
        {8, 136, 700, true, false, 6, 2, 1},  // a word list is one page long
        {8, 136, 700, false, true, 6, 1, 2},
        {5, 100, 500, false, false, 5, 1, 1},  // rows that fill the page exactly
        {6, 100, 500, false, false, 5, 2, 2},
        {4, 0, 500, false, false, 4, 1, 1},  // not laid out yet
        {0, 100, 500, false, false, 5, 1, 1},
    };
    for (const PagingCase& c : cases) {
        const WordListPaging p =
            PageWordList(c.count, c.rowHeight, c.listHeight, c.isWordList, c.isPoemApp);
        EXPECT_EQ(p.cellOnePage, c.cellOnePage) << c.count << " rows of " << c.rowHeight;
        EXPECT_EQ(p.colTotal, c.colTotal) << c.count << " rows of " << c.rowHeight;
        EXPECT_EQ(p.totalPage, c.totalPage) << c.count << " rows of " << c.rowHeight;
    }
}

TEST(WordListPaging, TheListScrollsByWholeLinesAndItsLastLineCanStandInView) {
    // Ten lines of 90 with gaps of 10 in a list of 500: four whole lines show at a time.
    const WordListLines lines = LayLines(10, 90, 10, 500);
    EXPECT_FLOAT_EQ(lines.pitch, 100);
    EXPECT_EQ(lines.lastTopLine, 6);
    EXPECT_FLOAT_EQ(lines.contentHeight, 1100);  // 1010 of lines, padded to whole lines
    EXPECT_FLOAT_EQ(lines.ShowLine(4, 0), 0);    // it ends exactly at the bottom
    EXPECT_FLOAT_EQ(lines.ShowLine(5, 0), 400);  // the line before it at the top
    EXPECT_FLOAT_EQ(lines.ShowLine(9, 400), 600);
    EXPECT_FLOAT_EQ(lines.ShowLine(7, 600), 600);  // in view already
    EXPECT_FLOAT_EQ(lines.ShowLine(0, 600), 0);
    struct Case {
        float offset, settled;
    };
    for (const Case c : {Case{640, 600}, Case{2000, 600}, Case{-50, 0}, Case{149, 100}}) {
        EXPECT_FLOAT_EQ(lines.Settled(c.offset), c.settled) << c.offset;
    }

    // Lines that fit, exactly or with room to spare, and a list not laid out yet do not scroll.
    for (const WordListLines& still :
         {LayLines(3, 90, 10, 500), LayLines(4, 90, 10, 410), LayLines(4, 0, 0, 500)}) {
        EXPECT_EQ(still.lastTopLine, 0);
        EXPECT_FLOAT_EQ(still.contentHeight, still.listHeight);
        EXPECT_FLOAT_EQ(still.Settled(120), 0);
    }
}

class WordAnswerTest : public BoardFixture {
protected:
    UIWordAnswer& Board() { return MakeBoard<UIWordAnswer>("AppCommon/Prefab/Game/UIWordAnswer"); }

    static Status First(const UIWordList& list, int row) {
        return list.GetItem(row).GetItem(0).GetStatus();
    }
};

TEST_F(WordAnswerTest, ARightWordOpensItsRowARepeatShakesItAndTheLastOneEndsTheLevel) {
    UseAppKey("ZezeRazizez");
    WordItemInfoPtr level = WordList({"AT", "EAT", "TEA"});
    level->listLetter = {"A", "E", "T"};
    UseLevels({level});
    UIWordAnswer& board = Board();
    UIWordList& list = *board.uiWordList;
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.GetItem(1).count(), 3);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(First(list, row), Status::LOCK);
    EXPECT_FALSE(board.CheckAllAnswerFinish());

    board.OnRightAnswer(1);
    EXPECT_EQ(First(list, 1), Status::UNLOCK);
    EXPECT_EQ(board.indexAnswer, 1);
    EXPECT_FALSE(board.CheckAllAnswerFinish());

    board.OnRightAnswer(1);
    EXPECT_EQ(First(list, 1), Status::DUPLICATE);
    board.OnRightAnswer(1);  // still shaking: nothing
    RunFrames(70);
    EXPECT_EQ(First(list, 1), Status::UNLOCK);
    EXPECT_EQ(board.indexAnswer, 1);
    EXPECT_FALSE(board.CheckAllAnswerFinish());

    board.OnRightAnswer(9);  // no such row
    board.OnRightAnswer(0);
    EXPECT_FALSE(board.CheckAllAnswerFinish());
    board.OnRightAnswer(2);
    EXPECT_TRUE(board.CheckAllAnswerFinish());
    EXPECT_EQ(level->listLetter, (std::vector<std::string>{"A", "E", "T"}));
}

TEST_F(WordAnswerTest, TheWheelTakesTheLettersOfTheNextRowByTheCountOfRowsOpened) {
    UseAppKey("Poem");
    WordItemInfoPtr level = WordList({"白日依山尽", "黄河入海流", "欲穷千里目"});
    for (const std::string& line : level->listAnswer) {
        auto content = std::make_shared<PoemContentInfo>();
        content->content = line;
        level->listPoemContent.push_back(content);
    }
    level->listLetter = utf8::Characters(level->listAnswer[0]);
    UseLevels({level});
    UIWordAnswer& board = Board();

    board.OnRightAnswer(2);  // whichever line was found, one row is open
    EXPECT_EQ(level->listLetter, utf8::Characters("黄河入海流"));
    board.OnRightAnswer(0);
    EXPECT_EQ(level->listLetter, utf8::Characters("欲穷千里目"));
    board.OnRightAnswer(1);  // the last row: the wheel stays as it is
    EXPECT_EQ(level->listLetter, utf8::Characters("欲穷千里目"));
    EXPECT_TRUE(board.CheckAllAnswerFinish());
}

TEST_F(WordAnswerTest, RowsThatDoNotFitStandInTwoColumnsWithinTheList) {
    UseAppKey("ZezeRazizez");
    std::vector<std::string> answers;
    answers.reserve(12);
    for (int i = 0; i < 12; ++i) answers.push_back(std::string("AB") + static_cast<char>('C' + i));
    UseLevels({WordList(answers)});
    UIWordAnswer& board = Board();
    UIWordList& list = *board.uiWordList;
    ASSERT_EQ(list.count(), 12);
    EXPECT_EQ(list.colTotal, 2);
    const Rect area = list.transform().worldBounds();
    const Rect left = list.GetItem(0).transform().worldBounds();
    const Rect right = list.GetItem(1).transform().worldBounds();
    EXPECT_LT(left.centre().x, right.centre().x);
    EXPECT_FLOAT_EQ(left.centre().y, right.centre().y);
    EXPECT_GE(left.min().x, area.min().x - 0.5f);
    EXPECT_LE(right.max().x, area.max().x + 0.5f);
    // The cells of a row stay inside it.
    const UICellWord& row = list.GetItem(1);
    EXPECT_LE(row.GetItem(2).transform().worldBounds().max().x, right.max().x + 0.5f);
    EXPECT_GT(list.GetItem(0).transform().worldBounds().centre().y,
              list.GetItem(2).transform().worldBounds().centre().y);
}

TEST_F(WordAnswerTest, PoemLinesStayInOneColumnThatScrollsToTheNextLine) {
    UseAppKey("Poem");
    UseLevels({WordList({"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"})});
    UIWordAnswer& board = Board();
    UIWordList& list = *board.uiWordList;
    EXPECT_EQ(list.colTotal, 1);
    const float row = list.GetItem(0).transform().height();
    const float page = list.transform().height();
    ASSERT_GT(row * 10, page);  // the lines are longer than the list

    list.GotoListIndex(1);
    EXPECT_DOUBLE_EQ(list.scrollRect->offset().y, 0);
    const float pitch = row + list.objScrollContent->Get<LayOutGrid>()->space.y;
    const int below = static_cast<int>(page / pitch);  // the first line past the page's end
    list.GotoListIndex(below);
    EXPECT_NEAR(list.scrollRect->offset().y, pitch * static_cast<float>(below - 1), 0.5);
    // The line asked for now lies inside the list.
    const Rect shown = list.transform().worldBounds();
    const Rect line = list.GetItem(below).transform().worldBounds();
    EXPECT_LE(line.max().y, shown.max().y + 0.5f);
    EXPECT_GE(line.min().y, shown.min().y - 0.5f);
}

TEST_F(WordAnswerTest, ATipOpensTheFirstLockedRowButNeverTheLast) {
    UseAppKey("ZezeRazizez");
    UseLevels({WordList({"AT", "EAT", "TEA"})});
    UIWordAnswer& board = Board();
    board.OnRightAnswer(0);
    board.OnTips();
    EXPECT_EQ(First(*board.uiWordList, 1), Status::UNLOCK);
    EXPECT_EQ(board.indexAnswer, 2);

    // The last word is left for the wheel: only a found word wins the level.
    board.OnTips();
    EXPECT_EQ(First(*board.uiWordList, 2), Status::LOCK);
    EXPECT_EQ(board.indexAnswer, 2);
    EXPECT_FALSE(board.CheckAllAnswerFinish());
}

TEST_F(WordAnswerTest, ALevelWithoutAnswersShowsAnEmptyListAndIsNeverWon) {
    UseAppKey("ZezeRazizez");
    for (const std::vector<std::string>& answers :
         {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        UseLevels({WordList(answers)});
        UIWordAnswer& board = Board();
        board.OnRightAnswer(0);
        board.OnTips();
        EXPECT_FALSE(board.CheckAllAnswerFinish());
        board.object().Destroy();
    }
    GameLevelParse::main().listGuanka = nullptr;  // no level at all
    UIWordAnswer& board = Board();
    board.OnRightAnswer(0);
    EXPECT_FALSE(board.CheckAllAnswerFinish());
}

}  // namespace
}  // namespace zilun
