/*
 * Drives the pop-ups that follow a won level and those that show one record in detail. A test
 * usually plays its way to level 0 of an edition, takes that level's record from the parser as the
 * source of the expected texts, opens a pop-up through PopUpManager and then taps its buttons.
 * Results are read from the pop-up itself, from the favourites store and from LevelManager. Layout
 * tests compare screen rectangles from Driver, whose y grows downwards, and a test that needs
 * several screen shapes stops the engine between them.
 */
#include <memory>

#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_text.h"
#include "framework/ui/widgets/ui_text_view.h"
#include "game/cells/ui_button_word.h"
#include "game/flow/game_view_controller.h"
#include "game/popups/detail/ui_detail.h"
#include "game/popups/won/ui_game_win.h"
#include "support/file_size_limit.h"
#include "support/refusing_disk.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

// Looks the text up in the running game's language, so expectations need no fixed wording. Inside
// the templates below, T is the type parameter and hides this function.
std::string T(const char* key) { return Language::main().GetString(key); }

/// The won and detail pop-ups over the game screen of a real edition, opened the way the game
/// screen and the favourites page open them, and then used by taps.
class WonAndDetailTest : public RoadFixture {
protected:
    /// Home, play, first place, first level: the game screen of level 0.
    void PlayFirstLevel(std::string_view edition, Size screen = {1080, 1920}) {
        StartGame(edition, screen);
        TapNamed("BtnPlay");
        // The place is tapped only if a place list is shown, while the level list has to appear in
        // either case. A failed ASSERT here ends this helper, not the test that called it.
        if (UICellItemBase* place = ShownItem("UIPlaceController", 0)) TapOn(place->object());
        UICellItemBase* level = ShownItem("UIGuankaController", 0);
        ASSERT_NE(level, nullptr);
        TapOn(level->object());
        ASSERT_TRUE(GameViewController::main().isActive);
    }

    template <class T>
    T* Open(const std::string& path) {
        // The prefab is shown under the base type and then looked up by T, so a path that yields
        // another kind of pop-up gives null here. Callers assert on that before they use the
        // result.
        PopUpManager::main()->Show<UIViewPop>(path, nullptr, nullptr);
        Wait(1);
        return OpenPopup<T>();
    }

    /// The first open pop-up that carries a T, or null.
    template <class T>
    static T* OpenPopup() {
        for (auto* pop : PopUpManager::main()->openPopups()) {
            if (auto* found = pop->object().Get<T>()) return found;
        }
        return nullptr;
    }

    /// The current level with its dictionary record.
    static WordItemInfoPtr CurrentLevel() {
        WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
        // ParseItem has to run before a caller reads `dbInfo`, the record that the expected texts
        // are taken from.
        GameLevelParse::main().ParseItem(level);
        return level;
    }

    /// Opens the idiom of `level` as the favourites page does; `detail` is set once it is open.
    static void OpenIdiomDetail(const WordItemInfo& level, UIDetailIdiom*& detail) {
        // The pop-up gets a new item with only the id and a copy of the record, so it does not
        // share the level's own objects. The cast to a reference throws std::bad_cast if the level
        // holds no idiom.
        auto favourite = std::make_shared<WordItemInfo>();
        favourite->id = level.id;
        favourite->dbInfo =
            std::make_shared<IdiomItemInfo>(dynamic_cast<const IdiomItemInfo&>(*level.dbInfo));
        PopUpManager::main()->Show<UIDetailIdiom>(
            "AppCommon/Prefab/Game/Detail/UIDetailIdiom",
            [&detail, favourite](UIDetailIdiom& opened) {
                detail = &opened;
                opened.UpdateItem(favourite);
            },
            nullptr);
    }

    // Needs a pop-up that has the button: in the words and children's editions `btnAddLove` is
    // null on the won pop-up.
    static std::string LoveTitle(const UIGamePopBase& pop) { return pop.btnAddLove->text(); }
    static bool IsOpen(const UIViewPop& pop) {
        // Compares addresses only and reads nothing from `pop`, since tests ask about pop-ups that
        // they have just closed.
        for (auto* open : PopUpManager::main()->openPopups()) {
            if (open == &pop) return true;
        }
        return false;
    }
};

TEST_F(WonAndDetailTest, AnIdiomKeptBeforeShowsAsKeptAndTheButtonTogglesTheStore) {
    PlayFirstLevel("idiom");
    const WordItemInfoPtr level = CurrentLevel();
    auto* idiom = dynamic_cast<IdiomItemInfo*>(level->dbInfo.get());
    ASSERT_NE(idiom, nullptr);
    // The record is stored before the pop-up opens, so the button must offer removal from the
    // start and not only after a tap.
    DBLoveIdiom::main().AddItem(level->dbInfo);

    auto* pop = Open<UIGameWinIdiom>("AppCommon/Prefab/Game/GameFinish/UIGameWinIdiom");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(LoveTitle(*pop), T("STR_Detail_DELETE_LOVE")) << "the true state from the start";
    EXPECT_EQ(pop->textTitle->text(), idiom->title);
    EXPECT_EQ(pop->textPinyin->text(), idiom->pronunciation);
    EXPECT_EQ(pop->textView->text(), idiom->translation);

    // The first tap removes the record and the second puts it back. Store and title are checked
    // after each, so neither can change without the other.
    TapOn(pop->btnAddLove->object());
    EXPECT_FALSE(DBLoveIdiom::main().IsItemExist(*level->dbInfo));
    EXPECT_EQ(LoveTitle(*pop), T("STR_Detail_ADD_LOVE"));
    TapOn(pop->btnAddLove->object());
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExist(*level->dbInfo));
    EXPECT_EQ(LoveTitle(*pop), T("STR_Detail_DELETE_LOVE"));
}

TEST_F(WonAndDetailTest, TheIdiomsSourceTabShowsItsSourceOrTheStandIn) {
    PlayFirstLevel("idiom");
    const WordItemInfoPtr level = CurrentLevel();
    const auto& idiom = dynamic_cast<const IdiomItemInfo&>(*level->dbInfo);
    auto* pop = Open<UIGameWinIdiom>("AppCommon/Prefab/Game/GameFinish/UIGameWinIdiom");
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->uiSegment->GetCount(), 2);
    TapOn(pop->uiSegment->GetItem(1)->object());
    // A source that is empty or a single space counts as missing, and the finish message stands in
    // for it. The expected text is worked out from the record, so the test holds whichever kind
    // level 0 has.
    const std::string expected = idiom.album.empty() || idiom.album == " "
                                     ? T("STR_UIVIEWALERT_MSG_GAME_FINISH")
                                     : idiom.album;
    EXPECT_EQ(pop->textView->text(), expected);
    EXPECT_EQ(pop->indexSegment, 1);
}

TEST_F(WonAndDetailTest, NextMovesOnAndReplayKeepsTheLevel) {
    PlayFirstLevel("idiom");
    auto* pop = Open<UIGameWinIdiom>("AppCommon/Prefab/Game/GameFinish/UIGameWinIdiom");
    ASSERT_NE(pop, nullptr);
    // The close button serves as replay: the pop-up goes and the level stays 0.
    TapOn(pop->btnClose->object());
    EXPECT_FALSE(IsOpen(*pop));
    EXPECT_EQ(LevelManager::main().gameLevel(), 0);

    // The first pop-up is closed by now, so a new one is opened for the next button, which moves
    // the level from 0 to 1.
    pop = Open<UIGameWinIdiom>("AppCommon/Prefab/Game/GameFinish/UIGameWinIdiom");
    ASSERT_NE(pop, nullptr);
    TapOn(pop->btnNext->object());
    EXPECT_FALSE(IsOpen(*pop));
    EXPECT_EQ(LevelManager::main().gameLevel(), 1);
    EXPECT_TRUE(GameViewController::main().isActive);
}

TEST_F(WonAndDetailTest, ButtonsStandInARowUprightAndInAColumnOnItsSide) {
    for (const Size& screen : {Size{1080, 1920}, Size{1920, 1080}}) {
        PlayFirstLevel("idiom", screen);
        auto* pop = Open<UIGameWinIdiom>("AppCommon/Prefab/Game/GameFinish/UIGameWinIdiom");
        ASSERT_NE(pop, nullptr);
        const Vec2 love = CentreOf(pop->btnAddLove->object());
        const Vec2 close = CentreOf(pop->btnClose->object());
        const Vec2 next = CentreOf(pop->btnNext->object());
        const bool upright = screen.x < screen.y;
        // `axis` is the coordinate that the buttons share: y (1) for a row on an upright screen, x
        // (0) for a column on its side. Along the other one, 1 - axis, the first and last must be
        // more than 100 apart, so buttons piled on one spot would fail.
        const int axis = upright ? 1 : 0;
        EXPECT_NEAR(love[axis], close[axis], 1) << screen.x;
        EXPECT_NEAR(close[axis], next[axis], 1) << screen.x;
        EXPECT_GT(std::abs(love[1 - axis] - next[1 - axis]), 100) << screen.x;
        // The body keeps clear of the buttons.
        const Rect body = Driver::RectOf(pop->textView->object());
        const Rect buttons = Driver::RectOf(*pop->objLayoutBtn);
        // Upright, the body must end above the row of buttons. On its side, it must end to the
        // left of their column. One unit of overlap is allowed in both.
        if (upright) {
            EXPECT_LE(body.max().y, buttons.min().y + 1);
        } else {
            EXPECT_LE(body.max().x, buttons.min().x + 1);
        }
        // PlayFirstLevel starts the game anew for the next screen, so this run is stopped first.
        StopEngine();
    }
}

TEST_F(WonAndDetailTest, ARiddleShowsQuestionAnswerAndCategoryAndReplayCloses) {
    PlayFirstLevel("riddle");
    const WordItemInfoPtr level = CurrentLevel();
    const auto& riddle = dynamic_cast<const DBInfoRiddle&>(*level->dbInfo);
    auto* pop = Open<UIGameWinRiddle>("AppCommon/Prefab/Game/GameFinish/UIGameWinRiddle");
    ASSERT_NE(pop, nullptr);
    // The question in the body, the answer on its plaque beneath, the category under it.
    EXPECT_EQ(pop->textView->text(), riddle.head);
    ASSERT_NE(pop->textAnswer, nullptr);
    EXPECT_EQ(pop->textAnswer->text(), riddle.end);
    EXPECT_EQ(pop->textCategory->text(), level->type);
    // The card fits them: the plaque stands between the question and the buttons.
    const Rect body = Driver::RectOf(pop->textView->object());
    // The plaque is the parent object of the answer text, so its rectangle takes in the frame and
    // not just the letters.
    const Rect plaque = Driver::RectOf(*pop->textAnswer->object().parent());
    const Rect buttons = Driver::RectOf(*pop->objLayoutBtn);
    const Rect card = Driver::RectOf(pop->object());
    EXPECT_LE(plaque.max().y, buttons.min().y);
    EXPECT_GE(plaque.min().y, body.min().y);
    // The limit is 0.6 * 1920 = 1152.
    EXPECT_LT(card.height, 0.6f * 1920) << "no tall empty card for three lines";
    EXPECT_EQ(LoveTitle(*pop), T("STR_Detail_ADD_LOVE"));
    TapOn(pop->btnAddLove->object());
    EXPECT_TRUE(DBLoveRiddle::main().IsItemExist(riddle));
    TapOn(pop->btnClose->object());
    EXPECT_FALSE(IsOpen(*pop));
}

TEST_F(WonAndDetailTest, ARiddleTurnedOnItsSideKeepsItsAnswerPlaqueWhole) {
    // A turn lays the card out once more while its column may still be that of the old shape.
    for (const Size& turned : {Size{2732, 2048}, Size{2048, 2732}, Size{300, 2400}}) {
        PlayFirstLevel("riddle", {1242, 2688});
        auto* pop = Open<UIGameWinRiddle>("AppCommon/Prefab/Game/GameFinish/UIGameWinRiddle");
        ASSERT_NE(pop, nullptr);
        // The turn comes while the pop-up is open, so this checks the second layout of a living
        // card and not a fresh one. The last size, 300 by 2400, leaves very little width.
        driver().Resize(turned);
        Wait(0.5f);
        const Rect plaque = Driver::RectOf(*pop->textAnswer->object().parent());
        // A plaque 100 high, for example, must be at least 199 wide, with one unit allowed for
        // rounding.
        EXPECT_GE(plaque.width + 1, 2 * plaque.height)
            << turned.x << "x" << turned.y << ": the plaque is at least twice as wide as high";
        StopEngine();
    }
}

TEST_F(WonAndDetailTest, AFavouriteTheDiskRefusesStaysUnkeptAndNoHandlerFails) {
    // Set up before the game starts, so that the databases are opened through it. As a local it is
    // gone before the fixture's own tear-down, so the engine has to be stopped inside the test.
    RefusingDisk disk;
    PlayFirstLevel("riddle");
    const WordItemInfoPtr level = CurrentLevel();
    const auto& riddle = dynamic_cast<const DBInfoRiddle&>(*level->dbInfo);
    auto* pop = Open<UIGameWinRiddle>("AppCommon/Prefab/Game/GameFinish/UIGameWinRiddle");
    ASSERT_NE(pop, nullptr);
    // Counted just before the tap, so that only errors raised by the tap can make a difference.
    const int errors = HandlerErrorCount();
    disk.Refuse(SQLITE_FULL);
    // The write fails with SQLITE_FULL. The handler must deal with that itself, and the title must
    // go on offering to add, since nothing was stored.
    TapOn(pop->btnAddLove->object());
    EXPECT_EQ(HandlerErrorCount(), errors);
    EXPECT_EQ(LoveTitle(*pop), T("STR_Detail_ADD_LOVE"));
    // The refusal is lifted before the store is asked, so that the answer tells what was stored
    // and not that the disk failed again. The same button must then work without the pop-up being
    // reopened.
    disk.Refuse(SQLITE_OK);
    EXPECT_FALSE(DBLoveRiddle::main().IsItemExist(riddle));
    TapOn(pop->btnAddLove->object());
    EXPECT_TRUE(DBLoveRiddle::main().IsItemExist(riddle)) << "kept once the disk takes it";
    EXPECT_EQ(LoveTitle(*pop), T("STR_Detail_DELETE_LOVE"));
    StopEngine();  // its databases close through the disk
}

// A first start on a full disk: the dictionary cannot be copied into the player's folder, and
// the idiom level plays on it all the same, its tip opening the meaning for its one coin.
TEST_F(WonAndDetailTest, OnAFullDiskAnIdiomLevelPlaysAndItsTipOpensItsMeaning) {
    // In force before the game starts, so the first start already runs under it, and until the end
    // of the test, after StopEngine.
    const FileSizeLimit full(0);
    PlayFirstLevel("idiom");
    const WordItemInfoPtr level = CurrentLevel();
    const auto& idiom = dynamic_cast<const IdiomItemInfo&>(*level->dbInfo);
    // Without this check, an empty record and an empty pop-up would agree further down and the
    // test would pass without a dictionary.
    ASSERT_FALSE(idiom.translation.empty()) << "the dictionary is read";
    const int gold = Common::gold();
    TapNamed("BtnTips");
    Wait(1);
    // The tip opens the pop-up by itself, so it is looked up among the open ones and not shown
    // through Open. It is the same type that a won idiom level uses.
    auto* pop = OpenPopup<UIGameWinIdiom>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->textTitle->text(), idiom.title);
    EXPECT_EQ(pop->textView->text(), idiom.translation);
    EXPECT_EQ(Common::gold(), gold - 1);
    EXPECT_EQ(HandlerErrorCount(), 0);
    StopEngine();
}

TEST_F(WonAndDetailTest, TheWordPopUpHasAButtonForEachWordAndEachOpensItsMeaning) {
    PlayFirstLevel("words");
    // Only the answers are needed here, so the level is taken without parsing its dictionary
    // record.
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    // Families without a pop-up of their own, crosswords too, get the word pop-up.
    auto* pop = Open<UIGameWinWord>("App/Prefab/Game/GameFinish/UIGameWin");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->btnAddLove, nullptr) << "words keep no favourites";
    // The buttons follow the order of the answers, one for each, so button 0 must carry answer 0.
    ASSERT_EQ(pop->listWord.size(), level->listAnswer.size());
    ASSERT_FALSE(pop->listWord.empty());
    EXPECT_EQ(pop->listWord[0]->textTitle->text(), level->listAnswer[0]);

    TapOn(pop->listWord[0]->object());
    auto* detail = OpenPopup<UIWordDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->textTitle->text(), level->listAnswer[0]);
    // rfind with position 0 checks the beginning only: the text must open with the translation
    // label and a colon, whatever meaning follows.
    EXPECT_EQ(detail->textView->text().rfind(T("STR_TRANSLATION") + ":", 0), 0u);
    // The card fits its few lines, and the text still stops above the button.
    const Rect card = Driver::RectOf(detail->object());
    // The full height would be 0.8 * 1920 = 1536, so the card must stay below 1535 to count as
    // fitted to its text.
    EXPECT_LT(card.height, 0.8f * 1920 - 1);
    EXPECT_LE(Driver::RectOf(detail->textView->object()).max().y,
              Driver::RectOf(*detail->objLayoutBtn).min().y + 1);
    EXPECT_GE(Driver::RectOf(detail->textView->object()).min().y, card.min().y);
    // The detail lies over the won pop-up, and closing it must take away the detail alone.
    TapOn(detail->btnClose->object());
    EXPECT_FALSE(IsOpen(*detail));
    EXPECT_TRUE(IsOpen(*pop));
}

TEST_F(WonAndDetailTest, OnItsSideTheWordDetailStandsItsButtonsBesideTheText) {
    PlayFirstLevel("words", {2048, 1536});
    auto* pop = Open<UIGameWinWord>("App/Prefab/Game/GameFinish/UIGameWin");
    ASSERT_NE(pop, nullptr);
    ASSERT_FALSE(pop->listWord.empty());
    TapOn(pop->listWord[0]->object());
    auto* detail = OpenPopup<UIWordDetail>();
    ASSERT_NE(detail, nullptr);
    const Rect card = Driver::RectOf(detail->object());
    const Rect text = Driver::RectOf(detail->textView->object());
    const Rect buttons = Driver::RectOf(*detail->objLayoutBtn);
    const Rect title = Driver::RectOf(detail->textTitle->object());
    // On this screen the bound is 0.8 * 1536 - 1 = 1227.8.
    EXPECT_LT(card.height, 0.8f * 1536 - 1) << "the card fits its few lines";
    EXPECT_LE(text.max().x, buttons.min().x + 1) << "the buttons stand at the text's right";
    EXPECT_GE(text.min().y, title.max().y - 1) << "the text starts under the title";
    EXPECT_LE(text.max().y, card.max().y + 1);
    EXPECT_LE(buttons.max().x, card.max().x + 1);
}

TEST_F(WonAndDetailTest, TheChildrensEditionWinsWithPraiseAndNoKeepButton) {
    PlayFirstLevel("kids");
    auto* pop = Open<UIGameWinKids>("App/Prefab/Game/GameFinish/UIGameWin");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->btnAddLove, nullptr);
    EXPECT_EQ(pop->textView->text(), T("STR_UIVIEWALERT_MSG_GAME_FINISH"));
    // Next works here as in the idiom edition, from level 0 to level 1.
    TapOn(pop->btnNext->object());
    EXPECT_EQ(LevelManager::main().gameLevel(), 1);
}

TEST_F(WonAndDetailTest, OnItsSideACardWithAShortTextKeepsItsButtonsBesideTheText) {
    // The children's praise is one short line: the card is as wide as the line, the title and the
    // column of buttons need, not a wide card with the buttons far from the text.
    for (const Size& screen : {Size{2048, 1536}, Size{1920, 1080}}) {
        SCOPED_TRACE(screen.x);
        StartGame("kids", screen);
        TapNamed("BtnPlay");
        if (UICellItemBase* place = ShownItem("UIPlaceController", 0)) TapOn(place->object());
        TapOn(ShownItem("UIGuankaController", 0)->object());
        auto* pop = Open<UIGameWinKids>("App/Prefab/Game/GameFinish/UIGameWin");
        ASSERT_NE(pop, nullptr);
        const Rect card = Driver::RectOf(pop->object());
        const Rect body = Driver::RectOf(pop->textView->object());
        const Rect buttons = Driver::RectOf(*pop->objLayoutBtn);
        // The width that the praise needs on a single line. It is compared with widths from
        // transform(), while the rectangles from Driver are compared with each other and with the
        // screen, so the two ways of measuring are not mixed.
        const float line = pop->textView->textContent->preferredWidth();
        // For the 2048 wide screen the card must stay below 0.8 * 2048 - 1 = 1637.4, and for the
        // 1920 wide one below 1535.
        EXPECT_LT(card.width, 0.8f * static_cast<float>(screen.x) - 1);
        EXPECT_LE(pop->textView->transform().width(), line + 2) << "no empty room beside the line";
        EXPECT_LE(body.max().x, buttons.min().x + 1);
        // The gap is measured against the card: one that is 1000 wide may leave at most 100
        // between text and buttons.
        EXPECT_LE(buttons.min().x - body.max().x, 0.1f * card.width)
            << "the buttons stand by the text";
        EXPECT_LE(buttons.max().x, card.max().x + 1);
        // The title must keep the width its text needs, so the narrow card may not squeeze it.
        EXPECT_GE(pop->textTitle->transform().width() + 1,
                  pop->textTitle->object().Get<Text>()->preferredWidth());
        EXPECT_EQ(pop->textView->textContent->text, T("STR_UIVIEWALERT_MSG_GAME_FINISH"));
        StopEngine();
    }
}

TEST_F(WonAndDetailTest, AnIdiomDetailShowsItsMeaningATenthOfASecondLaterAndDropsIt) {
    PlayFirstLevel("idiom");
    const WordItemInfoPtr level = CurrentLevel();
    // Stored first, so that the detail opens on a kept idiom and a single tap on the button
    // removes it.
    DBLoveIdiom::main().AddItem(level->dbInfo);
    UIDetailIdiom* detail = nullptr;
    OpenIdiomDetail(*level, detail);
    // Half of the tenth of a second: the callback has already set `detail`, but the text must
    // still be empty. The next wait brings the total to 0.55 seconds, well past the delay.
    Wait(0.05f);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->textView->text(), "") << "not before a tenth of a second";
    Wait(0.5f);
    const auto& idiom = dynamic_cast<const IdiomItemInfo&>(*level->dbInfo);
    EXPECT_EQ(detail->textTitle->text(), idiom.title);
    EXPECT_EQ(detail->textView->text(), idiom.translation);
    EXPECT_EQ(detail->btnNext, nullptr) << "a favourite's detail has no next";
    EXPECT_EQ(LoveTitle(*detail), T("STR_Detail_DELETE_LOVE"));
    TapOn(detail->btnAddLove->object());
    EXPECT_EQ(LoveTitle(*detail), T("STR_Detail_ADD_LOVE"));
    EXPECT_FALSE(DBLoveIdiom::main().IsItemExist(idiom));
}

/// Upright and on its side.
class PopUpFitTest : public WonAndDetailTest, public ::testing::WithParamInterface<Size> {};

TEST_P(PopUpFitTest, AnIdiomDetailFitsItsContentAsTheWonPopUpDoes) {
    const Size screen = GetParam();
    PlayFirstLevel("idiom", screen);
    const WordItemInfoPtr level = CurrentLevel();
    auto* won = Open<UIGameWinIdiom>("AppCommon/Prefab/Game/GameFinish/UIGameWinIdiom");
    ASSERT_NE(won, nullptr);
    // Measured before the detail opens over it, with the same idiom in both, so the two heights
    // can be compared.
    const float wonHeight = Driver::RectOf(won->object()).height;
    UIDetailIdiom* detail = nullptr;
    OpenIdiomDetail(*level, detail);
    Wait(0.5f);
    ASSERT_NE(detail, nullptr);
    // The bound below which a card counts as fitted: 0.8 * 1920 = 1536 upright and 0.8 * 1536 =
    // 1228.8 on its side.
    const float full = 0.8f * static_cast<float>(screen.y);
    const float detailHeight = Driver::RectOf(detail->object()).height;
    EXPECT_LT(wonHeight, full - 1) << "the won pop-up fits";
    EXPECT_LT(detailHeight, full - 1) << "so does the detail";
    // Upright, both stand their buttons in one row under the same text: the cards match. On its
    // side, the detail's shorter column of buttons may leave it lower.
    if (screen.y > screen.x) {
        EXPECT_NEAR(detailHeight, wonHeight, 2);
    } else {
        EXPECT_LE(detailHeight, wonHeight + 2);
    }
}

// One size for each branch at the end of the test: the first is higher than wide, the second wider
// than high.
INSTANTIATE_TEST_SUITE_P(Screens, PopUpFitTest,
                         ::testing::Values(Size{1080, 1920}, Size{2048, 1536}));

TEST_F(WonAndDetailTest, RiddleAndSayingDetailsShowTheirLines) {
    // The edition only provides a running game screen. The records below are made by hand and not
    // stored, which is why the button must offer to add them.
    PlayFirstLevel("idiom");
    struct Case {
        const char* path;
        std::shared_ptr<DBInfoTwoPart> record;
        std::string expected;
    };
    auto riddle = std::make_shared<DBInfoRiddle>();
    riddle->head = "麻屋子，红帐子";
    riddle->end = "花生";
    riddle->type = "打一植物";
    // The saying gets no `type`, so its text must end after the second line, without an empty
    // third one.
    auto saying = std::make_shared<DBInfoXiehouyu>();
    saying->head = "外甥打灯笼";
    saying->end = "照舅";
    for (const Case& c :
         {Case{"AppCommon/Prefab/Game/Detail/UIDetailRiddle", riddle,
               "麻屋子，红帐子\n花生\n打一植物"},
          Case{"AppCommon/Prefab/Game/Detail/UIDetailXiehouyu", saying, "外甥打灯笼\n照舅"}}) {
        auto favourite = std::make_shared<WordItemInfo>();
        favourite->dbInfo = c.record;
        // Starts as null in each round, so the ASSERT after the wait proves that this round's
        // pop-up opened. Showing it as UIDetailBase lets one loop serve both kinds.
        UIDetailBase* detail = nullptr;
        PopUpManager::main()->Show<UIDetailBase>(
            c.path,
            [&detail, favourite](UIDetailBase& opened) {
                detail = &opened;
                opened.UpdateItem(favourite);
            },
            nullptr);
        Wait(0.5f);
        ASSERT_NE(detail, nullptr) << c.path;
        EXPECT_EQ(detail->textView->text(), c.expected);
        EXPECT_EQ(LoveTitle(*detail), T("STR_Detail_ADD_LOVE"));
        // Closed before the next round, so that the second detail is not opened on top of the
        // first.
        TapOn(detail->btnClose->object());
    }
}

}  // namespace
}  // namespace zilun
