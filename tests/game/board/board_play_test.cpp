/*
 * Plays whole levels through the game screen: a test writes or picks a level, opens the game,
 * draws words on the wheel with pointer events and then looks at the board, the wheel and the
 * pending win. Configuration, place list and level files are written before OpenGame. Draw returns
 * while the letters may still be flying, so tests call Settle where they need the state after the
 * animation, and leave it out where the moment in between is what they check. The level is won by
 * the last word drawn, and several tests follow the board just up to that point.
 */
#include <gtest/gtest.h>

#include "content/levels/parse/game_level_parse.h"
#include "engine/base/error.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/system/driver.h"
#include "engine/system/screen.h"
#include "framework/app/settings/common.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/board/answer/ui_word_answer.h"
#include "game/board/answer/ui_word_list.h"
#include "game/board/crossword/ui_word_crossword.h"
#include "game/board/imagetext/ui_word_image_text.h"
#include "game/cells/ui_cell_word.h"
#include "game/partner/ui_letter_connect.h"
#include "game/screen/ui_game_zeze_razizez.h"
#include "game/wheel/letter_connect.h"
#include "support/game_fixture.h"

namespace zilun {
namespace {

using Status = UILetterItem::Status;

/// Each board as the game screen builds it from the shipped templates, played on the wheel with
/// pointer events.
class BoardPlayTest : public GameFixture {
protected:
    // The key is pasted into the JSON as it is, so it must not hold quotes or backslashes.
    void UseAppKey(const std::string& key) const {
        WriteResource("ConfigData/config/config_common.json",
                      R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": ")" + key +
                          R"(", "APP_FOR_KIDS": false, "HAVE_SHOP": true, "NO_AD_DAY": "0",
                          "SHARE_APP_URL": "https://example.org/zilun"})");
    }
    // Takes the text of a whole JSON object, which becomes the entry of the place list.
    void UsePlace(const std::string& place) const {
        WriteAsset("GameRes/place/place_list.json", R"({"places": [)" + place + "]}");
    }

    /// Taps the tip, which opens the won pop-up, and closes that pop-up again.
    void TipAndClose() {
        // A failed ASSERT leaves just this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE to stop there as well.
        TapObject("BtnTips");
        Settle(0.5f);
        ASSERT_TRUE(WonPopup());
        TapObject("BtnClose");
        Settle(1);
        ASSERT_FALSE(WonPopup());
    }

    /// A word-list level whose wheel spells AT, EAT and TEA.
    void OpenWordListLevel() {
        // The answers keep the order of the file, so row 0 is AT, row 1 is EAT and row 2 is TEA;
        // the tests address the rows by these numbers.
        UseAppKey("ZezeRazizez");
        UsePlace(R"({"id": "chapter1", "game": "WordList", "gameId": "ZezeRazizez"})");
        WriteAsset("GameRes/guanka/Chapter_1.txt",
                   R"({"levels": [{"l": "A|E|T", "r": "AT|EAT|TEA", "e": ""}]})");
        OpenGame();
    }

    template <class Board>
    Board& board() const {
        // The cast gives null both for another kind of board and for no board. The exception then
        // fails the test with a message, where a null reference would crash the whole run.
        auto* shown = dynamic_cast<Board*>(screen().uiWordContent.get());
        if (!shown) throw std::runtime_error("the screen shows another board");
        return *shown;
    }

    /// The board lies on the screen, clear of the wheel's area.
    void ExpectBoardOnScreen() const {
        const Rect board = screen().uiWordContent->transform().worldBounds();
        const Rect wheel = screen().uiLetterConnect->transform().worldBounds();
        const float w = static_cast<float>(Screen::main().width());
        const float h = static_cast<float>(Screen::main().height());
        EXPECT_GE(board.min().x, 0);
        EXPECT_GE(board.min().y, 0);
        EXPECT_LE(board.max().x, w);
        EXPECT_LE(board.max().y, h);
        // World y grows upwards. The board may stand left of the wheel, as on a wide screen, or
        // above it, as on a tall one; either is enough. One unit of overlap is allowed for
        // rounding.
        const bool apart = board.max().x <= wheel.min().x + 1 || board.min().y >= wheel.max().y - 1;
        EXPECT_TRUE(apart);
    }
};

/// Upright and on its side.
class PicturePlayTest : public BoardPlayTest, public ::testing::WithParamInterface<Size> {};

// The answer is read from the level that was opened, not written here, so the test does not depend
// on which idiom comes first. The win is checked straight after the drawing, without Settle: it is
// pending as soon as the last answer is in.
TEST_P(PicturePlayTest, APictureIdiomIsSolvedByDrawingIt) {
    OpenGame(GetParam());
    ExpectBoardOnScreen();
    auto& shown = board<UIWordImageText>();
    ASSERT_TRUE(shown.uiAnswerRow);
    const UICellWord& row = *shown.uiAnswerRow;
    ASSERT_GT(row.count(), 0);
    EXPECT_EQ(row.GetItem(0).GetStatus(), Status::LOCK);
    EXPECT_TRUE(shown.imagePic->texture);

    const std::string answer = shown.listAnswerInfo.at(0)->word;
    Draw(LettersOf(answer));
    EXPECT_TRUE(shown.CheckAllAnswerFinish());
    EXPECT_EQ(row.GetItem(0).GetStatus(), Status::UNLOCK);
    EXPECT_TRUE(screen().isWinPending());
}

// The test runs once for each size, first taller than wide, then wider than tall.
INSTANTIATE_TEST_SUITE_P(Screens, PicturePlayTest,
                         ::testing::Values(Size{1080, 1920}, Size{2048, 1536}));

TEST_F(BoardPlayTest, ACrosswordFromItsLevelFileOpensWordByWord) {
    UsePlace(R"({"id": "crossword", "game": "Connect", "gameId": "Connect"})");
    WriteAsset("GameRes/guanka/item_crossword.json",
               R"([{"data": {"letters": ["A", "C", "R", "T"], "board": [
                   ["C", "A", "T"], ["A", "", ""], ["R", "", ""]]}}])");
    OpenGame();
    ExpectBoardOnScreen();
    auto& crossword = board<UIWordCrossword>();
    // Empty strings in the level file get a cell too: 3 by 3 makes 9, though just 5 of them hold a
    // letter.
    ASSERT_EQ(crossword.listItem.size(), 9u);

    Draw(LettersOf("CAT"));
    // GetItem takes row and column: (0, 2) is the T that ends CAT, and (2, 0) the R that ends CAR,
    // which must stay locked for now.
    EXPECT_EQ(crossword.GetItem(0, 2)->GetStatus(), Status::UNLOCK);
    EXPECT_EQ(crossword.GetItem(2, 0)->GetStatus(), Status::LOCK);
    EXPECT_FALSE(screen().isWinPending());
    Settle(1.5f);
    Draw(LettersOf("CAR"));
    EXPECT_EQ(crossword.GetItem(2, 0)->GetStatus(), Status::UNLOCK);
    // A cell without a letter stays hidden even when the crossword is complete.
    EXPECT_EQ(crossword.GetItem(1, 1)->GetStatus(), Status::HIDE);
    EXPECT_TRUE(screen().isWinPending());
}

TEST_F(BoardPlayTest, AWordListFliesTheLettersIntoTheRowAndBuildsTheWheelAgain) {
    OpenWordListLevel();
    ExpectBoardOnScreen();
    auto& answers = board<UIWordAnswer>();
    UIWordList& list = *answers.uiWordList;
    ASSERT_EQ(list.count(), 3);
    // Kept to tell later whether the wheel object itself was replaced or just its letters.
    const LetterConnect* before = &wheel();

    Draw(LettersOf("EAT"));
    EXPECT_EQ(list.GetItem(1).GetItem(0).GetStatus(), Status::UNLOCK);
    const auto& copies = screen().uiLetterConnect->listItem;
    // Counted before Settle, while the copies are in the air: one for each letter of EAT. Slots
    // may be null or inactive, so both are ruled out.
    const int flying = static_cast<int>(std::count_if(
        copies.begin(), copies.end(), [](auto& c) { return c && c->object().isActive(); }));
    EXPECT_EQ(flying, 3);
    Settle(1.5f);
    for (const auto& copy : screen().uiLetterConnect->listItem) {
        EXPECT_FALSE(copy->object().isActive());
    }
    EXPECT_EQ(&wheel(), before);  // the same wheel, with its letters built again
    // Still 3 and not 6: the new letters replace the old ones and are not added to them.
    EXPECT_EQ(wheel().letterCount(), 3);

    Draw(LettersOf("EAT"));  // a repeat shakes the row
    // The repeated word marks its row as a duplicate and does not count as another find, so the
    // level still needs AT and TEA.
    EXPECT_EQ(list.GetItem(1).GetItem(0).GetStatus(), Status::DUPLICATE);
    Settle(1.5f);
    Draw(LettersOf("AT"));
    Settle(1.5f);
    EXPECT_FALSE(screen().isWinPending());
    Draw(LettersOf("TEA"));
    EXPECT_TRUE(answers.CheckAllAnswerFinish());
    EXPECT_TRUE(screen().isWinPending());
}

/// What the list shows: no row cut at its top edge, and no empty band below the content.
void ExpectWholeRowsFromTheTop(const UIWordList& list, const std::string& when) {
    const Rect view = list.transform().worldBounds();
    const Rect content = list.objScrollContent->transform().worldBounds();
    // The content has to reach down to the list's lower edge, give or take half a unit; if it
    // ended higher, an empty band would show.
    EXPECT_LE(content.min().y, view.min().y + 0.5f) << when << ": the bottom shows no content";
    // Lower than any row, so the first row in view replaces it. With no row in view it stays, and
    // the last check passes.
    float topmost = -1e9f;
    for (const Handle<UICellWord>& row : list.listItem) {
        const Rect box = row->transform().worldBounds();
        // The comparisons are strict, so a row that merely touches an edge counts as outside. In a
        // view from 100 to 600, a row from 600 to 690 is skipped, while one from 580 to 670 counts
        // and fails the check below, as 670 is above 600.5.
        if (box.max().y > view.min().y && box.min().y < view.max().y) {
            topmost = std::max(topmost, box.max().y);
        }
    }
    EXPECT_LE(topmost, view.max().y + 0.5f) << when << ": the top row is cut";
}

TEST_F(BoardPlayTest, TheWordListScrollsByWholeRowsAndSettlesAfterTurning) {
    UseAppKey("ZezeRazizez");
    UsePlace(R"({"id": "chapter1", "game": "WordList", "gameId": "ZezeRazizez"})");
    WriteAsset("GameRes/guanka/Chapter_1.txt", R"({"levels": [
        {"l": "D|E|F|I|N|R", "r": "END|FIND|FINE|FIRE|RIDE|FRIEND", "e": ""}]})");
    OpenGame();
    UIWordList& list = *board<UIWordAnswer>().uiWordList;
    ASSERT_EQ(list.count(), 6);
    // Five of the six words, so that the level is not won while the list is still being watched.
    // The layout is checked after every word, since each find may scroll the list.
    for (const char* word : {"END", "FIND", "FINE", "FIRE", "RIDE"}) {
        Draw(LettersOf(word));
        Settle(1.5f);
        ExpectWholeRowsFromTheTop(list, word);
    }
    // Without this the checks above would also pass for a list that never moved.
    EXPECT_GT(list.scrollRect->offset().y, 0) << "the list has scrolled to the rows left";
    // Turns the screen on its side and then upright; each resize changes the room for the list,
    // which must come to rest on whole rows again.
    for (const Size& turned : {Size{2048, 1536}, Size{1080, 1920}}) {
        driver().Resize(turned);
        Settle(1);
        ExpectWholeRowsFromTheTop(list, "turned to " + std::to_string(turned.x));
    }
    Draw(LettersOf("FRIEND"));
    EXPECT_TRUE(screen().isWinPending());
}

TEST_F(BoardPlayTest, AWheelBuiltAgainUnderTheFingerDropsThePathDrawnOnTheOldOne) {
    OpenWordListLevel();
    UIWordList& list = *board<UIWordAnswer>().uiWordList;
    // There is no Settle after this word on purpose: its letters must still be flying when the
    // next one is begun.
    Draw(LettersOf("EAT"));

    // The next word is half drawn when the flown letters land and the wheel is built again.
    const std::vector<int> tea = LettersOf("TEA");
    // The finger goes down on T and moves to E, and is not lifted, so the path of two letters is
    // open when the wheel is rebuilt during Settle.
    driver().Down(LetterOnScreen(tea[0]));
    driver().Move(LetterOnScreen(tea[1]));
    ASSERT_EQ(wheel().listIndexClick().size(), 2u);
    Settle(1.5f);
    EXPECT_TRUE(wheel().listIndexClick().empty());
    EXPECT_TRUE(wheel().listLine.empty()) << "no stroke is left over the new letters";

    // Lifting the finger must not hand in the dropped path: the row of TEA stays locked, while
    // EAT, drawn in full before, is open.
    driver().Up(BesideLetters());
    EXPECT_EQ(list.GetItem(2).GetItem(0).GetStatus(), Status::LOCK);
    EXPECT_EQ(list.GetItem(1).GetItem(0).GetStatus(), Status::UNLOCK);
}

TEST_F(BoardPlayTest, AfterATipOpensALineTheWheelOffersTheNextOne) {
    edition = "poem";
    OpenGame(Size{1080, 1920}, 0);
    UIWordList& list = *board<UIWordAnswer>().uiWordList;
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    // The test draws the lines with index 1 and 2, so the level needs at least three.
    ASSERT_GE(level->listAnswer.size(), 3u);

    Common::SetGold(3);
    ASSERT_NO_FATAL_FAILURE(TipAndClose());
    EXPECT_EQ(list.GetItem(0).GetItem(0).GetStatus(), Status::UNLOCK);

    // The line after the one the tip opened is drawn on the wheel, and the one after it too.
    Draw(LettersOf(level->listAnswer[1]));
    EXPECT_EQ(list.GetItem(1).GetItem(0).GetStatus(), Status::UNLOCK);
    Settle(1.5f);
    Draw(LettersOf(level->listAnswer[2]));
    EXPECT_EQ(list.GetItem(2).GetItem(0).GetStatus(), Status::UNLOCK);
}

TEST_F(BoardPlayTest, TipsLeaveTheLastLineToDrawSoThatTheLevelCanBeWon) {
    edition = "poem";
    OpenGame(Size{1080, 1920}, 0);
    UIWordList& list = *board<UIWordAnswer>().uiWordList;
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    const int lines = static_cast<int>(level->listAnswer.size());
    // With fewer than two lines the index lines - 2 below would be negative.
    ASSERT_GE(lines, 2);

    // A tip for every line: each but the last opens its row; the last stays for the wheel.
    Common::SetGold(lines + 1);
    for (int tip = 0; tip < lines; ++tip) ASSERT_NO_FATAL_FAILURE(TipAndClose());
    EXPECT_EQ(Common::gold(), 1);
    EXPECT_EQ(list.GetItem(lines - 2).GetItem(0).GetStatus(), Status::UNLOCK);
    EXPECT_EQ(list.GetItem(lines - 1).GetItem(0).GetStatus(), Status::LOCK);

    Draw(LettersOf(level->listAnswer[static_cast<std::size_t>(lines - 1)]));
    // The coin for the win is looked for after the animation: the 1 left over and 1 paid make 2.
    Settle(1.5f);
    EXPECT_TRUE(list.CheckAllAnswerFinish());
    EXPECT_EQ(Common::gold(), 2) << "the level is won, and pays its coin";
}

TEST_F(BoardPlayTest, DrawingAPoemLineFillsItsBlanks) {
    UseAppKey("Poem");
    UsePlace(R"({"id": "poem2", "game": "Text", "gameId": "Poem", "language": "poem"})");
    // The poem's title serves as the key here, as the id in the item list and as the name of the
    // poem's own file, so the three must be spelt alike.
    WriteAsset("GameRes/language/poem.csv", "KEY,CN,EN\n江雪,江雪,River Snow\n");
    WriteAsset("GameRes/guanka/item_poem2.json", R"({"items": [{"id": "江雪"}]})");
    WriteAsset("GameRes/guanka/poem/江雪.json", R"({"title": "江雪", "author": "柳宗元",
        "year": "唐", "style": "", "album": "", "url": "", "intro": "", "translation": "",
        "appreciation": "", "poem": [
          {"content": "千山鸟飞绝，万径人踪灭。", "pinyin": ""},
          {"content": "孤舟蓑笠翁，独钓寒江雪。", "pinyin": ""}]})");
    OpenGame(Size{1080, 1920}, 0);
    auto& poem = board<UIWordImageText>();
    ASSERT_EQ(poem.listAnswerInfo.size(), 1u);
    // The blanks appear as underscores in the line's own text. This board has no separate answer
    // row, unlike the picture idiom.
    EXPECT_NE(poem.textLine0->text().find("__"), std::string::npos);
    EXPECT_FALSE(poem.uiAnswerRow);

    // Just the part before the comma is drawn: the line on the board holds that half of the verse,
    // without its punctuation.
    Draw(LettersOf("千山鸟飞绝"));
    EXPECT_EQ(poem.textLine0->text(), "千山鸟飞绝");
    EXPECT_TRUE(screen().isWinPending());
}

TEST_F(BoardPlayTest, ACrosswordWithoutWordsShowsItsCellsAndIsNeverWon) {
    // A and B touch only at a corner, so neither a row nor a column holds two letters side by side
    // and the level has no answers.
    UsePlace(R"({"id": "crossword", "game": "Connect", "gameId": "Connect"})");
    WriteAsset("GameRes/guanka/item_crossword.json",
               R"([{"data": {"letters": ["A", "B"], "board": [["A", ""], ["", "B"]]}}])");
    OpenGame();
    // Taken before the drawing and compared at the end, so that an error raised in an event
    // handler meanwhile fails the test.
    const int errors = HandlerErrorCount();
    auto& crossword = board<UIWordCrossword>();
    EXPECT_EQ(crossword.listItem.size(), 4u);
    Draw(LettersOf("AB"));
    Draw(LettersOf("A"));
    Settle(1.5f);
    // Having no answers at all must not count as having found all of them.
    EXPECT_FALSE(crossword.CheckAllAnswerFinish());
    EXPECT_FALSE(screen().isWinPending());
    EXPECT_EQ(HandlerErrorCount(), errors);
}

}  // namespace
}  // namespace zilun
