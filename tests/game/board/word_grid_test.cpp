/*
 * Tests the two boards laid out as grids, the crossword and the fill box, by calling their methods
 * directly and without a wheel. Each test makes its level first and hands it to UseLevels, because
 * the board reads the current level while it is built. Crossword levels go through the parser for
 * the level file's format, whereas fill-box levels are put together field by field. The checks
 * follow the status of single cells, since a cell shared by two words changes with either, and end
 * with whether the level counts as finished.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "content/levels/parse/game_level_parse_base.h"
#include "engine/base/json.h"
#include "game/board/crossword/ui_word_crossword.h"
#include "game/board/fillbox/ui_word_fill_box.h"

namespace zilun {
namespace {

using Status = UILetterItem::Status;

class WordCrosswordTest : public BoardFixture {
protected:
    /// Crosswords read from the level file's own format.
    static std::vector<WordItemInfoPtr> Crosswords(const std::string& json) {
        // The parser is a shared instance that keeps its list between tests, so the list is
        // dropped before parsing; otherwise the levels of an earlier call could be returned.
        LevelParseConnect& parser = LevelParseConnect::main();
        parser.listGuanka = nullptr;
        parser.ParseCrosswords(Json::Parse(json, "crosswords.json"));
        std::vector<WordItemInfoPtr> levels;
        for (const ItemInfoPtr& item : *parser.listGuanka) {
            // The parser's list holds the base type; an item of another type would become a null
            // entry here.
            levels.push_back(std::dynamic_pointer_cast<WordItemInfo>(item));
        }
        return levels;
    }

    UIWordCrossword& Board() {
        return MakeBoard<UIWordCrossword>("AppCommon/Prefab/Game/UIWordCrossword");
    }
};

// C A T
// A . .
// R . .
constexpr const char* kCatCar = R"([{"data": {"letters": ["A", "C", "R", "T"], "board": [
    ["C", "A", "T"], ["A", "", ""], ["R", "", ""]]}}])";

TEST_F(WordCrosswordTest, WordsThatCrossOpenTheirOwnCellsAndShareTheCrossing) {
    UseAppKey("ZezeRazizez");
    const WordItemInfoPtr level = UseLevels(Crosswords(kCatCar));
    // The word across comes before the word down. OnRightAnswer takes an index into this list, so
    // the calls below depend on the order.
    ASSERT_EQ(level->listAnswer, (std::vector<std::string>{"CAT", "CAR"}));
    UIWordCrossword& board = Board();
    ASSERT_EQ(board.listItem.size(), 9u);
    EXPECT_EQ(board.GetItem(1, 1)->GetStatus(), Status::HIDE);
    EXPECT_EQ(board.GetItem(0, 0)->GetStatus(), Status::LOCK);

    board.OnRightAnswer(0);  // CAT, along row 0
    EXPECT_EQ(board.GetItem(0, 0)->GetStatus(), Status::UNLOCK);
    EXPECT_EQ(board.GetItem(0, 2)->GetStatus(), Status::UNLOCK);
    EXPECT_EQ(board.GetItem(1, 0)->GetStatus(), Status::LOCK);
    EXPECT_FALSE(board.CheckAllAnswerFinish());

    board.OnRightAnswer(1);  // CAR, down column 0, through the open C
    EXPECT_EQ(board.GetItem(2, 0)->GetStatus(), Status::UNLOCK);
    // CAR passes through the C that CAT has opened, so that cell shakes as a repeat while the R,
    // still locked, just opens.
    EXPECT_EQ(board.GetItem(0, 0)->GetStatus(), Status::DUPLICATE);
    EXPECT_EQ(board.GetItem(2, 1)->GetStatus(), Status::HIDE);
    // Finished although the C is still marked as a duplicate: a shaking cell counts as open.
    EXPECT_TRUE(board.CheckAllAnswerFinish());

    board.OnRightAnswer(0);  // found again: it shakes and stays found
    EXPECT_EQ(board.GetItem(0, 1)->GetStatus(), Status::DUPLICATE);
    // There are two answers, so 7 names none of them and must change nothing.
    board.OnRightAnswer(7);
    // Enough frames for the shake to end and the cells to return to the open state.
    RunFrames(70);
    EXPECT_EQ(board.GetItem(0, 1)->GetStatus(), Status::UNLOCK);
    EXPECT_EQ(board.GetItem(1, 2)->GetStatus(), Status::HIDE);
    EXPECT_TRUE(board.CheckAllAnswerFinish());
}

TEST_F(WordCrosswordTest, TheGridReadsFromTheTopAndFitsTheBoard) {
    UseAppKey("ZezeRazizez");
    UseLevels(Crosswords(kCatCar));
    // One board wider than tall and one taller than wide, so that height limits the cells in the
    // first and width in the second.
    const Vec2 sizes[] = {{1000, 600}, {600, 1000}};
    for (const Vec2& size : sizes) {
        UIWordCrossword& board =
            MakeBoard<UIWordCrossword>("AppCommon/Prefab/Game/UIWordCrossword", size);
        const Rect area = board.transform().worldBounds();
        const Rect top = board.GetItem(0, 0)->transform().worldBounds();
        const Rect below = board.GetItem(1, 0)->transform().worldBounds();
        const Rect right = board.GetItem(0, 1)->transform().worldBounds();
        // World y grows upwards, so row 0 lies above row 1. The strict comparison also asks for a
        // gap between the cells.
        EXPECT_GT(top.min().y, below.max().y);
        EXPECT_LT(top.max().x, right.min().x);
        EXPECT_FLOAT_EQ(top.size().x, top.size().y);
        // Covers the hidden cells too, so the whole 3 by 3 grid has to fit, not just its letters.
        for (const auto& cell : board.listItem) {
            const Rect r = cell->transform().worldBounds();
            EXPECT_GE(r.min().x, area.min().x);
            EXPECT_GE(r.min().y, area.min().y);
            EXPECT_LE(r.max().x, area.max().x);
            EXPECT_LE(r.max().y, area.max().y);
        }
        // Removed before the next round puts another board on the same canvas.
        board.object().Destroy();
    }
}

TEST_F(WordCrosswordTest, ALevelWithoutABoardOrWordsShowsNothingAndIsNeverWon) {
    UseAppKey("ZezeRazizez");
    // Has a game type and nothing else: no letters, no grid and no answers.
    WordItemInfoPtr bare = Level("Connect");
    // A board whose lines hold no word of two letters.
    const std::vector<WordItemInfoPtr> lonely =
        Crosswords(R"([{"data": {"letters": ["A"], "board": [["A", ""], ["", "B"]]}}])");
    for (const WordItemInfoPtr& level : {bare, lonely.front()}) {
        UseLevels({level});
        UIWordCrossword& board = Board();
        // There is no answer 0 and nothing to reveal, so both calls have to pass without effect.
        board.OnRightAnswer(0);
        board.OnTips();
        EXPECT_FALSE(board.CheckAllAnswerFinish());
        board.object().Destroy();
    }
}

class WordFillBoxTest : public BoardFixture {
protected:
    // The x is the column and y the row, both counted from 0 at the top left.
    struct Cell {
        const char* word;
        int x, y;
    };

    // The blanks are indexes into the cells, not positions in the grid. With the seven cells of
    // the next but one test, {1, 2, 6} blanks 地, 人 and 风.
    static WordItemInfoPtr FillLevel(const std::vector<Cell>& cells, std::vector<int> blanks) {
        WordItemInfoPtr level = Level("FillBox");
        for (const Cell& cell : cells) {
            // Three lists side by side: the same index in each describes the same cell.
            level->listWord.emplace_back(cell.word);
            level->listPosX.push_back(cell.x);
            level->listPosY.push_back(cell.y);
        }
        level->listWordAnswer = std::move(blanks);
        return level;
    }

    UIWordFillBox& Board() {
        return MakeBoard<UIWordFillBox>("AppCommon/Prefab/Game/UIWordFillBox");
    }
};

/// Hears the words that leave the blanks.
class WordListener : public Tracked, public IUIWordContentBaseDelegate {
public:
    void UIWordContentBaseDidBackWord(UIWordContentBase&, const std::string& word) override {
        back.push_back(word);
    }
    void UIWordContentBaseDidTipsWord(UIWordContentBase&, const std::string& word) override {
        tips.push_back(word);
    }
    std::vector<std::string> back, tips;
};

TEST_F(WordFillBoxTest, TheGridIsSquareAndAtLeastSevenBySeven) {
    // The side is the largest coordinate plus one, but at least 7. A cell at (9, 4) needs 10
    // columns, so the grid is 10 by 10; (6, 6) gives exactly 7, and (2, 11) gives 12.
    const struct { int x, y, side; } cases[] = {{9, 4, 10}, {6, 6, 7}, {2, 11, 12}};
    for (const auto& c : cases) {
        UseLevels({FillLevel({{"天", 0, 0}, {"地", c.x, c.y}}, {1})});
        UIWordFillBox& board = Board();
        EXPECT_EQ(board.row, c.side);
        EXPECT_EQ(board.col, c.side);
        board.object().Destroy();
    }
}

// 天 地 .
// 人 和 .
// 山 水 风
TEST_F(WordFillBoxTest, FillingSelectsTheFirstOpenBlankAndCompletesRowsAndColumns) {
    UseLevels({FillLevel({{"天", 0, 0},
                          {"地", 1, 0},
                          {"人", 0, 1},
                          {"和", 1, 1},
                          {"山", 0, 2},
                          {"水", 1, 2},
                          {"风", 2, 2}},
                         {1, 2, 6})});
    UIWordFillBox& board = Board();
    WordListener listener;
    board.iDelegate = &listener;
    // Blanks are chosen in the order of the level's list: 1 is selected, 2 and 6 wait, and the
    // given cell 0 is an ordinary one.
    EXPECT_EQ(board.GetItem(1)->GetStatus(), Status::LOCK_SEL);
    EXPECT_EQ(board.GetItem(2)->GetStatus(), Status::LOCK_UNSEL);
    EXPECT_EQ(board.GetItem(0)->GetStatus(), Status::NORMAL);

    board.OnAddWord("错");  // wrong: it stays in the blank, shown wrong
    EXPECT_EQ(board.GetItem(1)->GetStatus(), Status::ERROR_ANSWER);
    EXPECT_EQ(board.GetItem(1)->wordDisplay, "错");

    // Choosing another blank by hand leaves the wrong word where it is.
    board.OnUILetterItemDidClick(*board.GetItem(6));
    EXPECT_EQ(board.GetItem(6)->GetStatus(), Status::LOCK_SEL);
    board.OnAddWord("风");  // completes row 2 and column 2
    // Item 4 is 山, a given cell in the finished row 2. Item 3, 和, stays normal, since its row
    // lacks 人 and its column holds the wrong word.
    EXPECT_EQ(board.GetItem(4)->GetStatus(), Status::ALL_RIGHT_ANSWER);
    EXPECT_EQ(board.GetItem(6)->GetStatus(), Status::ALL_RIGHT_ANSWER);
    EXPECT_EQ(board.GetItem(3)->GetStatus(), Status::NORMAL);
    // The wrong blank comes first in answer order, before the empty one.
    EXPECT_EQ(board.indexFillWord, 1);
    EXPECT_EQ(board.GetItem(1)->GetStatus(), Status::LOCK_SEL);
    EXPECT_FALSE(board.CheckAllAnswerFinish());

    board.OnAddWord("地");
    // Chosen again by the fill rule, the blank dropped its wrong word without a word going back.
    EXPECT_EQ(listener.back, (std::vector<std::string>{}));
    EXPECT_EQ(board.GetItem(0)->GetStatus(), Status::ALL_RIGHT_ANSWER);  // row 0
    // The value is again an index into the cells: 2 is 人, the last blank left.
    EXPECT_EQ(board.indexFillWord, 2);

    // The tip fills the selected blank with its right word and names that word to the delegate,
    // which finishes the level.
    board.OnTips();
    EXPECT_EQ(listener.tips, (std::vector<std::string>{"人"}));
    EXPECT_TRUE(board.CheckAllAnswerFinish());

    // Returns to the state at the start: blanks empty, the first one selected, and completed given
    // cells ordinary again.
    board.OnReset();
    EXPECT_EQ(board.GetItem(1)->GetStatus(), Status::LOCK_SEL);
    EXPECT_EQ(board.GetItem(6)->GetStatus(), Status::LOCK_UNSEL);
    EXPECT_EQ(board.GetItem(0)->GetStatus(), Status::NORMAL);
    EXPECT_FALSE(board.CheckAllAnswerFinish());
}

TEST_F(WordFillBoxTest, AWrongWordGoesBackWhenItsBlankIsChosenOrFilledAgain) {
    UseLevels({FillLevel({{"天", 0, 0}, {"地", 1, 0}, {"人", 0, 1}}, {1, 2})});
    UIWordFillBox& board = Board();
    WordListener listener;
    board.iDelegate = &listener;
    board.OnAddWord("错");
    board.OnAddWord("误");  // the blank still selected takes the next word
    // The word pushed out by the new one is handed back, so that the player can use it again.
    EXPECT_EQ(listener.back, (std::vector<std::string>{"错"}));
    board.OnUILetterItemDidClick(*board.GetItem(2));
    // Coming back to a blank that holds a wrong word empties it and returns the word. This differs
    // from the test above, where the board chose the blank by itself and returned nothing.
    board.OnUILetterItemDidClick(*board.GetItem(1));
    EXPECT_EQ(listener.back, (std::vector<std::string>{"错", "误"}));
    EXPECT_EQ(board.GetItem(1)->GetStatus(), Status::LOCK_SEL);
    EXPECT_EQ(board.GetItem(2)->GetStatus(), Status::LOCK_UNSEL);
}

TEST_F(WordFillBoxTest, ALevelWithoutAGridIsEmptyAndNeverWon) {
    UseLevels({Level("FillBox")});
    UIWordFillBox& board = Board();
    // No blank is selected here, so adding, tipping and resetting must all cope with an empty
    // grid.
    board.OnAddWord("天");
    board.OnTips();
    board.OnReset();
    EXPECT_TRUE(board.listItem.empty());
    EXPECT_FALSE(board.CheckAllAnswerFinish());
}

}  // namespace
}  // namespace zilun
