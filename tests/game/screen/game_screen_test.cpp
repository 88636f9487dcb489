#include <set>

#include <glm/geometric.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/system/driver.h"
#include "engine/template/schema.h"
#include "engine/world/line.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/layout/layouts/banner_space.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_services.h"
#include "game/flow/game_view_controller.h"
#include "game/screen/game_zeze_razizez.h"
#include "game/screen/ui_game_zeze_razizez.h"
#include "game/wheel/letter_connect.h"
#include "game/wheel/letter_item.h"
#include "support/game_fixture.h"
#include "support/log_capture.h"

namespace zilun {

/// Counts the right words; solved once every answer was found.
class TestBoard : public UIWordContentBase {
public:
    // The counter goes up at every report, while the set keeps distinct answers: a word drawn
    // twice gives rightWords 2 but one entry in found, so a repeat cannot make up for an answer
    // still to be found.
    void OnRightAnswer(int idx) override {
        ++rightWords;
        found.insert(idx);
    }
    // An item of another kind, or one without answers, counts as unsolved. Without the check for
    // an empty list, 0 found of 0 answers would pass as a solved level.
    bool CheckAllAnswerFinish() override {
        const auto info = std::dynamic_pointer_cast<WordItemInfo>(infoItem);
        return info && !info->listAnswer.empty() && found.size() == info->listAnswer.size();
    }

    int rightWords = 0;
    std::set<int> found;
};

ZILUN_COMPONENT(TestBoard, UIWordContentBase) {}

namespace {

/// Notes the interstitials asked for.
class CountingServices : public GameServices {
public:
    explicit CountingServices(int& interstitials) : interstitials_(interstitials) {}
    void ShowAdInsert(int /*rate*/) override { ++interstitials_; }

private:
    // A reference to the test's own counter, because the services object is handed over to
    // GameServices and the test keeps no pointer to it. The counter must outlive the services.
    int& interstitials_;
};

class GameScreenTest : public GameFixture {
protected:
    // Each answer becomes a level of its own, and level is the index, from 0, of the one to open.
    // The counting services are set after OpenGame, so the count starts at 0 with the game already
    // on screen and leaves out whatever the opening itself asks for.
    void Open(const std::vector<std::string>& answers, int level = 0, Size size = {1080, 1920}) {
        WriteRiddlePlace(answers);
        OpenGame(size, level);
        GameServices::Set(std::make_unique<CountingServices>(interstitials));
    }

    // Needs a level with a board, since the pointer is dereferenced unchecked; a board of another
    // type throws std::bad_cast. A test that expects no board has to ask screen().board() itself.
    TestBoard& board() const { return dynamic_cast<TestBoard&>(*screen().board()); }
    // The won pop-ups open at this moment, not a running total: after one is closed the count is
    // back at 0, so a second win reads 1 again.
    int wins() const { return PopupsNamed("TestWin"); }
    std::string goldText() const { return screen().textGold->text(); }

    int interstitials = 0;
};

TEST_F(GameScreenTest, ARightWordSolvesTheLevelAndTheWonSequenceRunsOnce) {
    Open({"千里之行", "春风"});
    Common::SetGold(5);
    // Progress is the index of the last level won and lies below 0 before the first win, so that
    // winning level 0 still counts as a step forward.
    const int finishedBefore = LevelManager::main().gameLevelFinish();
    ASSERT_GE(wheel().letterCount(), 4);

    Draw(LettersOf("千里之行"));
    EXPECT_EQ(board().rightWords, 1);
    EXPECT_EQ(wheel().listIndexClick().size(), 0u) << "the release clears the path";
    EXPECT_TRUE(wheel().listLine.empty());

    // Found again while the won sequence is pending: the board hears it, nothing else happens.
    Settle(0.3f);
    Draw(LettersOf("千里之行"));
    EXPECT_EQ(board().rightWords, 2);
    Settle(2);

    EXPECT_EQ(wins(), 1);
    // The word was reported twice but the sequence paid once: 5 + 1 = 6, where a second run would
    // have made it 7.
    EXPECT_EQ(Common::gold(), 6);
    EXPECT_THAT(goldText(), testing::EndsWith(":6"));
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 0);
    EXPECT_GT(0, finishedBefore);
    EXPECT_EQ(interstitials, 0) << "never after the first level of a place";

    // The won pop-up's next button: the same screen builds the next level, ready to be won.
    TapObject("BtnClose");
    Settle(1);
    LevelManager::main().GotoNextLevel();
    Settle(2);
    EXPECT_EQ(LevelManager::main().gameLevel(), 1);
    // The title counts levels from 1, so level index 1 is shown as 2.
    EXPECT_THAT(screen().textTitle->text(), testing::HasSubstr("2"));
    // The won state belongs to one build of a level and must be off again here, before the next
    // word is drawn on the same screen.
    EXPECT_FALSE(screen().hasWon());
    Draw(LettersOf("春风"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 1);
    // This was level index 1, the second of the place, so the win asks for one advert, and the
    // total is still just this one.
    EXPECT_EQ(interstitials, 1);
}

TEST_F(GameScreenTest, WinningAnEarlierLevelAgainKeepsTheProgressAndAsksForAnAdvert) {
    Open({"明月", "春风", "山水", "江河"}, 1);
    // 3 is the last of the four levels. Winning level 1 again must leave it at 3; simply storing
    // the level just won would throw the player back by two.
    LevelManager::main().SetGameLevelFinish(3);
    Draw(LettersOf("春风"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 3);
    EXPECT_EQ(interstitials, 1);
}

TEST_F(GameScreenTest, AWinWithTheMostCoinsKeepsTheMost) {
    Open({"千里之行"});
    // The largest value of a 32-bit int. One more coin would overflow, which is undefined for a
    // signed int, so the win has to leave the amount as it is.
    Common::SetGold(2147483647);
    Draw(LettersOf("千里之行"));
    Settle(2);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(Common::gold(), 2147483647);
}

TEST_F(GameScreenTest, AWinPendingWhenTheLevelIsBuiltAgainNeverRuns) {
    Open({"千里之行"});
    const int gold = Common::gold();
    Draw(LettersOf("千里之行"));
    // Half a second falls inside the wait between the right word and the won pop-up, so the level
    // is built again with the win still pending.
    Settle(0.5f);
    GameManager::main().GotoPlayAgain();
    // Longer than the 1.5 seconds that are enough for a win elsewhere in these tests, so a
    // sequence left over from the old build would have shown itself by now.
    Settle(2);
    EXPECT_EQ(wins(), 0);
    EXPECT_EQ(Common::gold(), gold);
    EXPECT_EQ(board().rightWords, 0) << "a fresh board";

    Draw(LettersOf("千里之行"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1) << "the new build wins on its own";
}

/// A won template cut off halfway, as a damaged package leaves it.
std::string CutInHalf(const std::string& xml) { return xml.substr(0, xml.size() / 2); }

TEST_F(GameScreenTest, ABrokenWonTemplateGivesWayToTheAppsOwn) {
    WriteRiddlePlace({"千里之行", "春风"});
    // The riddle template is damaged and the app's general one is whole, so a pop-up that appears
    // can only come from the second. Both are in place before the game opens.
    WriteResource("AppCommon/Prefab/Game/GameFinish/UIGameWinRiddle.xml", CutInHalf(kWinXml));
    WriteResource("App/Prefab/Game/GameFinish/UIGameWin.xml", kWinXml);
    OpenGame();
    Common::SetGold(5);
    Draw(LettersOf("千里之行"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(Common::gold(), 6);
    TapObject("BtnClose");
    Settle(1);
    EXPECT_EQ(wins(), 0);
}

TEST_F(GameScreenTest, WithNoWonTemplateToShowTheGameGoesOnToTheNextLevel) {
    WriteRiddlePlace({"千里之行", "春风"});
    WriteResource("AppCommon/Prefab/Game/GameFinish/UIGameWinRiddle.xml", CutInHalf(kWinXml));
    WriteResource("App/Prefab/Game/GameFinish/UIGameWin.xml", CutInHalf(kWinXml));
    OpenGame();
    Draw(LettersOf("千里之行"));
    Settle(1.5f);
    // The win is still recorded although no pop-up could be shown: level 0 counts as finished, and
    // the game then moves on by itself to level 1.
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 0);
    EXPECT_EQ(LevelManager::main().gameLevel(), 1) << "the next level instead of a dead end";
    Draw(LettersOf("春风"));
    Settle(1.5f);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 1);
}

TEST_F(GameScreenTest, WrongWordsAndEmptyPressesJudgeNothing) {
    Open({"千里之行"});
    std::vector<int> wrong = LettersOf("千里之行");
    // The same four letters with the first two exchanged, so the word differs from the answer in
    // nothing but its order.
    std::swap(wrong[0], wrong[1]);
    Draw(wrong);
    EXPECT_EQ(board().rightWords, 0);

    // A press beside the letters and a release there: nothing to judge.
    driver().Down(BesideLetters());
    EXPECT_TRUE(wheel().listIndexClick().empty());
    driver().Up(BesideLetters());
    EXPECT_EQ(wheel().word(), "");

    // A press beside the letters starts an empty path that the letters crossed then join.
    const std::vector<int> right = LettersOf("千里之行");
    driver().Down(BesideLetters());
    for (int letter : right) driver().Move(LetterOnScreen(letter));
    EXPECT_EQ(wheel().word(), "千里之行");
    driver().Up(LetterOnScreen(right.back()));
    EXPECT_EQ(board().rightWords, 1);
}

TEST_F(GameScreenTest, MovingBackOntoThePreviousLetterUndoesTheLastAndTheLineFollows) {
    Open({"千里之行"});
    const std::vector<int> l = LettersOf("千里之行");
    driver().Down(LetterOnScreen(l[0]));
    driver().Move(LetterOnScreen(l[1]));
    driver().Move(LetterOnScreen(l[2]));
    EXPECT_EQ(wheel().word(), "千里之");
    // A path of n letters has n - 1 strokes while the finger rests on a letter: three letters, two
    // strokes.
    EXPECT_EQ(wheel().listLine.size(), 2u);

    // Going back to the letter before the last takes the last one off the path together with its
    // stroke, which leaves one stroke from the first letter to the second.
    driver().Move(LetterOnScreen(l[1]));
    EXPECT_EQ(wheel().word(), "千里");
    ASSERT_EQ(wheel().listLine.size(), 1u);
    EXPECT_EQ(wheel().listLine[0].idxStart, l[0]);
    EXPECT_EQ(wheel().listLine[0].idxEnd, l[1]);

    // Off the letters, an open stroke reaches the finger in the same frame.
    const Vec2 finger = BesideLetters();
    driver().Move(finger);
    // One stroke between the two letters still held, and one from the second letter to the finger.
    // The open one carries a marker as its end index instead of a letter, so code that looks
    // letters up by idxEnd must check for it first.
    ASSERT_EQ(wheel().listLine.size(), 2u);
    const LineInfo& open = wheel().listLine[1];
    EXPECT_EQ(open.idxEnd, LetterConnect::INDEX_END_LAST);
    // Stroke points are kept in the wheel's local space, so the finger's world position has to be
    // converted before the two can be compared.
    const Vec2 fingerLocal = wheel().transform().WorldToLocal(
        Vec2(Common::GetInputPositionWorld(Common::GetMainCamera())));
    EXPECT_NEAR(open.listPoint.back().x, fingerLocal.x, 1e-3);
    EXPECT_NEAR(open.listPoint.back().y, fingerLocal.y, 1e-3);

    driver().Up(finger);
    EXPECT_EQ(board().rightWords, 0) << "千里 is no answer";
    EXPECT_TRUE(wheel().listLine.empty());
}

TEST_F(GameScreenTest, TipsCostACoinAndOpenTheWonPopUpWithoutProgress) {
    Open({"千里之行"});
    Common::SetGold(0);
    TapObject("BtnTips");
    Settle(0.5f);
    EXPECT_EQ(Common::gold(), 0);
    EXPECT_EQ(wins(), 0);
    EXPECT_EQ(PopupsNamed("UIViewAlert"), 1)
        << "no coins: the shop is offered, with no other way out";
    TapObject("BtnYes");
    Settle(1);
    // The alert has to be gone before the next tap, which is meant for the tips button of the game
    // behind it.
    ASSERT_EQ(PopupsNamed("UIViewAlert"), 0);

    Common::SetGold(2);
    TapObject("BtnTips");
    Settle(0.5f);
    // The tip takes one of the two coins and the pop-up it opens pays none back; a level really
    // won would have brought the amount to 2 again.
    EXPECT_EQ(Common::gold(), 1);
    EXPECT_EQ(wins(), 1);
    EXPECT_LT(LevelManager::main().gameLevelFinish(), 0);
    EXPECT_EQ(interstitials, 0);
}

TEST_F(GameScreenTest, ATipWhileTheWinIsPendingCostsNothing) {
    Open({"千里之行"});
    Common::SetGold(3);
    Draw(LettersOf("千里之行"));
    TapObject("BtnTips");
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
    // 3 + 1 = 4. Had the tip been charged as well, the amount would be 3 again.
    EXPECT_EQ(Common::gold(), 4) << "the win's coin, and no tip paid";
}

TEST_F(GameScreenTest, TheCoinCounterCatchesUpWhenAPopUpOverItCloses) {
    Open({"千里之行"});
    Common::SetGold(0);
    TapObject("BtnTips");
    Settle(0.5f);
    Common::SetGold(7);  // as the shop would, while it covers the game
    TapObject("BtnYes");
    Settle(1);
    EXPECT_THAT(goldText(), testing::EndsWith(":7"));
}

TEST_F(GameScreenTest, ShuffleGivesTheLettersNewSlotsAndThePartnerFollows) {
    Open({"千里之行春风"});
    // Entry i is the slot that letter i sits in, so a shuffle changes this list and leaves the
    // letters' own indexes alone.
    const std::vector<int> before = wheel().rdmItemIndex;
    TapObject("BtnAgain");
    // Long enough for the letters to glide into their new slots; the positions below are compared
    // to within a thousandth.
    Settle(1.2f);
    EXPECT_NE(wheel().rdmItemIndex, before);
    // The list is held in two places, by the wheel and by its partner on the screen, and the two
    // must stay equal or they would disagree about where a letter is.
    EXPECT_EQ(screen().uiLetterConnect->rdmItemIndex, wheel().rdmItemIndex);
    for (int i = 0; i < wheel().letterCount(); ++i) {
        const Vec3 slot = wheel().GetItemPos(wheel().rdmItemIndex[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(wheel().GetItem(i)->transform().localPosition().x, slot.x, 1e-3);
    }
    Draw(LettersOf("千里之行春风"));
    EXPECT_EQ(board().rightWords, 1) << "the letters are where they are drawn";
}

TEST_F(GameScreenTest, AWordDrawnOverACrowdedWheelTakesOnlyItsOwnLetters) {
    const std::string word = "一二三四五六七八九十";
    Open({word});
    const std::vector<int> letters = LettersOf(word);
    // On so full a wheel, the straight way between some two letters of the word runs over a third.
    bool crossesAThird = false;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        // Looks at the point halfway between two neighbours of the word. LetterAt gives a negative
        // number where there is no letter, and an index other than the two ends means that a third
        // letter lies in the way.
        const int between =
            LetterAt((LetterOnScreen(letters[i - 1]) + LetterOnScreen(letters[i])) * 0.5f);
        crossesAThird |= between >= 0 && between != letters[i - 1] && between != letters[i];
    }
    // Guards the test itself: on a wheel laid out so that no straight way meets a third letter,
    // the drawing below would succeed without proving anything.
    ASSERT_TRUE(crossesAThird);
    Draw(letters);
    EXPECT_EQ(board().rightWords, 1);
}

TEST_F(GameScreenTest, AResizeInMidLevelMovesWheelAndBoardAndPlayGoesOn) {
    Open({"千里之行"});
    EXPECT_LT(wheel().transform().worldPosition().y, 0) << "upright: the wheel below";
    EXPECT_GT(screen().board()->transform().anchoredPosition.y, 0);

    // On its side in the middle of a shuffle: the letters end in the new wheel's slots.
    TapObject("BtnAgain");
    Settle(0.3f);
    driver().Resize({1920, 1080});
    // Outlasts the rest of the shuffle, so the letters are compared at rest. The slots are asked
    // for after the turn and so belong to the new wheel; letters still heading for their old
    // targets would fail here.
    Settle(1.5f);
    EXPECT_GT(wheel().transform().worldPosition().x, 0) << "on its side: the wheel right";
    EXPECT_LT(screen().board()->transform().anchoredPosition.x, 0);
    for (int i = 0; i < wheel().letterCount(); ++i) {
        const Vec3 slot = wheel().GetItemPos(wheel().rdmItemIndex[static_cast<std::size_t>(i)]);
        const Vec3 at = wheel().GetItem(i)->transform().localPosition();
        EXPECT_NEAR(at.x, slot.x, 1e-3) << "letter " << i;
        EXPECT_NEAR(at.y, slot.y, 1e-3) << "letter " << i;
    }
    Draw(LettersOf("千里之行"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
}

TEST_F(GameScreenTest, ATurnWithAWordHeldRedrawsThePathThroughTheLettersNewPlaces) {
    Open({"千里之行"});
    const std::vector<int> l = LettersOf("千里之行");
    driver().Down(LetterOnScreen(l[0]));
    driver().Move(LetterOnScreen(l[1]));
    driver().Move(LetterOnScreen(l[2]));
    ASSERT_EQ(wheel().listLine.size(), 2u);

    driver().Resize({1920, 1080});
    // Works out a letter's place when called, not beforehand, so after the turn it gives the new
    // position in the wheel's local space, the same space as the stroke points.
    const auto at = [&](int letter) {
        return wheel().transform().WorldToLocal(Vec2(wheel().GetItemWorldPos(letter)));
    };
    // The finger has not moved since the turn, so the resize alone must have brought both ends of
    // these strokes to the letters' new places.
    for (const LineInfo& stroke : wheel().listLine) {
        ASSERT_EQ(stroke.listPoint.size(), 2u);
        EXPECT_NEAR(stroke.listPoint[0].x, at(stroke.idxStart).x, 1e-3);
        EXPECT_NEAR(stroke.listPoint[0].y, at(stroke.idxStart).y, 1e-3);
        EXPECT_NEAR(stroke.listPoint[1].x, at(stroke.idxEnd).x, 1e-3)
            << "stroke to " << stroke.idxEnd;
        EXPECT_NEAR(stroke.listPoint[1].y, at(stroke.idxEnd).y, 1e-3);
    }

    // The path goes on from where the letters are now, unbroken.
    driver().Move(LetterOnScreen(l[3]));
    ASSERT_EQ(wheel().listLine.size(), 3u);
    EXPECT_EQ(wheel().word(), "千里之行");
    EXPECT_NEAR(wheel().listLine[2].listPoint[0].x, wheel().listLine[1].listPoint[1].x, 1e-3);
    EXPECT_NEAR(wheel().listLine[2].listPoint[0].y, wheel().listLine[1].listPoint[1].y, 1e-3);
    EXPECT_FLOAT_EQ(wheel().listLine[0].line->width, wheel().listLine[2].line->width)
        << "the strokes drawn before the turn are as wide as the one after it";
    driver().Up(LetterOnScreen(l[3]));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
}

// Makes a readable test name such as 1080x1920_banner. Google Test accepts letters, digits and
// underscores here and needs the names to differ, hence the x between the numbers and the suffix
// for the banner.
std::string ShapeName(const testing::TestParamInfo<std::tuple<Size, bool>>& info) {
    const Size shape = std::get<0>(info.param);
    return std::to_string(shape.x) + "x" + std::to_string(shape.y) +
           (std::get<1>(info.param) ? "_banner" : "");
}

/// A screen shape, and whether a banner advert is shown under the game.
class WheelShapeTest : public GameScreenTest,
                       public testing::WithParamInterface<std::tuple<Size, bool>> {};

TEST_P(WheelShapeTest, BubbleAndButtonsStayClearOfTheBarsAndTheWheel) {
    const auto [shape, banner] = GetParam();
    Open({"千里之行"}, 0, shape);
    if (banner) {
        // A banner a seventh of the screen's width high, as the stand-in shows.
        const int height = shape.x / 7;
        // The layout works in canvas units, so the pixel height is converted first. It is set
        // before the screen hears of the advert, whose message gives the size in pixels as
        // width:height, here 1080:154.
        BannerSpace::main().heightAdCanvas = Common::ScreenToCanvasHeigt(
            AppSceneBase::main()->sizeCanvas, static_cast<float>(height));
        screen().OnGameAdKitFinish(GameServices::AdType::BANNER, GameServices::AdStatus::SUCCESFULL,
                                   std::to_string(shape.x) + ":" + std::to_string(height));
    }
    const std::vector<int> l = LettersOf("千里之行");
    driver().Down(LetterOnScreen(l[0]));
    // The finger stays down until the checks are done, so the bubble is measured with the whole
    // word in it, at its widest.
    for (std::size_t k = 1; k < l.size(); ++k) driver().Move(LetterOnScreen(l[k]));

    const Object& partner = screen().uiLetterConnect->object();
    const Rect bubble = partner.FindDescendant("Bubble")->transform().worldBounds();
    // World y grows upwards, so y + height is the bubble's top edge, and it may not pass the top
    // of the screen.
    EXPECT_LE(bubble.y + bubble.height, static_cast<float>(shape.y)) << "the bubble is on screen";
    for (const char* bar : {"BtnBack", "Title", "GoldBar"}) {
        const Object* object = screen().objTopbar->FindChild(bar);
        EXPECT_FALSE(Overlap(bubble, object->transform().worldBounds())) << bar;
    }
    const Rect disc = partner.FindDescendant("Disc")->transform().worldBounds();
    for (const char* name : {"BtnAgain", "BtnTips", "BtnHelp"}) {
        const Rect button = partner.FindDescendant(name)->transform().worldBounds();
        const float apart = glm::length(button.centre() - disc.centre());
        // Takes disc and button as circles: they do not overlap when their centres are at least
        // the sum of both radii apart, which is half of the two widths together.
        EXPECT_GE(apart, (disc.width + button.width) / 2) << name << " on the rim";
    }
    driver().Up(LetterOnScreen(l.back()));
    // BannerSpace is shared by all tests in the process, so the height goes back to 0, or the next
    // shape without a banner would still leave room for one.
    BannerSpace::main().heightAdCanvas = 0;
}

// Seven shapes, each with and without a banner, make fourteen runs.
INSTANTIATE_TEST_SUITE_P(Shapes, WheelShapeTest,
                         testing::Combine(testing::Values(Size{1080, 1920}, Size{1920, 1080},
                                                          Size{942, 530}, Size{2048, 1536},
                                                          Size{1242, 2688}, Size{2400, 1080},
                                                          Size{2560, 1080}),
                                          testing::Bool()),
                         ShapeName);

TEST_F(GameScreenTest, ALevelWithoutLettersShowsAnEmptyWheelAndBackStillWorks) {
    // One level whose answer is an empty string: the level exists, but it has nothing to put on
    // the wheel.
    Open({""});
    EXPECT_EQ(wheel().letterCount(), 0);
    driver().Down(BesideLetters());
    driver().Move(BesideLetters() + Vec2(40, 0));
    driver().Up(BesideLetters());
    Settle(2);
    EXPECT_EQ(wins(), 0) << "nothing to find is never won";
    EXPECT_EQ(HandlerErrorCount(), 0);
    EXPECT_FALSE(navi.uiNaviBar->object().isActiveInScene()) << "the game has its own top band";

    TapObject("BtnBack");
    Settle(0.5f);
    EXPECT_EQ(navi.rootController, &levelsPage);
    EXPECT_TRUE(navi.uiNaviBar->object().isActiveInScene());
}

TEST_F(GameScreenTest, WithoutItsTemplateTheGamePageIsNotOpened) {
    Open({"春风"});
    TapObject("BtnBack");
    Settle(0.5f);
    ASSERT_EQ(navi.listController().size(), 1u);
    // The count before this was 1, the levels page alone, so it rises to 2 if GotoGame opens a
    // page without a template to fill it.
    GameViewController::main().gameBasePrefab = nullptr;  // as when the template failed to load
    GameManager::main().GotoGame(&levelsPage);
    Settle(0.5f);
    EXPECT_EQ(navi.listController().size(), 1u) << "an empty page would leave no way back";
}

TEST_F(GameScreenTest, TheGameScreenIsBuiltFromTheTemplateThatThePlaceListNames) {
    WriteRiddlePlace({"春风"});
    WriteAsset("GameRes/place/place_list.json", R"({"places": [{"id": "t1", "game": "Text",
        "gameId": "Riddle", "language": "riddle",
        "prefab": "AppCommon/Prefab/Game/UIGamePlaced"}]})");
    // Takes everything from the usual screen and changes nothing but the name, so the name proves
    // which template was used while the level can still be played to its end.
    WriteResource(
        "AppCommon/Prefab/Game/UIGamePlaced.xml",
        R"(<Object name="UIGamePlaced" base="AppCommon/Prefab/Game/UIGameZezeRazizez"/>)");
    OpenGame();
    EXPECT_EQ(GameManager::main().pathGamePrefab, "AppCommon/Prefab/Game/UIGamePlaced");
    EXPECT_EQ(screen().object().name, "UIGamePlaced");
    Draw(LettersOf("春风"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
}

TEST_F(GameScreenTest, APrefabThatNamesNoTemplateIsNamedAndTheUsualScreenOpens) {
    WriteRiddlePlace({"春风"});
    // The path differs from the real template in its last letter, as a slip of the pen would.
    WriteAsset("GameRes/place/place_list.json", R"({"places": [{"id": "t1", "game": "Text",
        "gameId": "Riddle", "language": "riddle",
        "prefab": "AppCommon/Prefab/Game/UIGameZezeRazizes"}]})");
    // The capture has to start before OpenGame, because the message is written while the game
    // opens.
    const LogCapture log;
    OpenGame();
    ASSERT_NE(GameViewController::gameBase(), nullptr) << "every level tap would do nothing";
    EXPECT_EQ(screen().object().name, "UIGameZezeRazizez");
    EXPECT_NE(log.LineWith(
                  {"GameRes/place/place_list.json", "\"AppCommon/Prefab/Game/UIGameZezeRazizes\""}),
              "")
        << testing::PrintToString(log.Lines());
    Draw(LettersOf("春风"));
    Settle(1.5f);
    EXPECT_EQ(wins(), 1);
}

TEST_F(GameScreenTest, ALevelThatCannotBeWonIsNamedWhenItIsBuilt) {
    // The letters lack the P of LAMP.
    WriteAsset("GameRes/place/place_list.json",
               R"({"places": [{"id": "cw", "game": "Connect", "gameId": "Connect"}]})");
    WriteAsset("GameRes/guanka/item_cw.json",
               R"([{"data": {"letters": ["A", "L", "M"], "board": [["L", "A", "M", "P"]]}}])");
    WriteAsset("GameRes/language/language.csv", "KEY,CN,EN\n");
    const LogCapture log;
    OpenGame();
    // The message counts levels from 1, so the first entry of the file is level 1, and it names
    // the word that cannot be spelled.
    EXPECT_NE(log.LineWith({"level 1 of place cw cannot be won", "LAMP"}), "")
        << testing::PrintToString(log.Lines());
}

TEST_F(GameScreenTest, APlaceWithoutLevelsOpensEmptyAndBackStillWorks) {
    WriteAsset(
        "GameRes/place/place_list.json",
        R"({"places": [{"id": "t1", "game": "Text", "gameId": "Riddle", "language": "riddle"}]})");
    WriteAsset("GameRes/guanka/item_t1.json", R"({"items": []})");
    WriteAsset("GameRes/language/riddle.csv", "KEY,CN,EN\n");
    OpenGame();
    EXPECT_EQ(wheel().letterCount(), 0);
    EXPECT_EQ(screen().board(), nullptr);
    // Goes back through the driver instead of tapping the BtnBack button, so this way out is shown
    // to work on an empty screen too.
    driver().Back();
    Settle(0.5f);
    EXPECT_EQ(navi.rootController, &levelsPage);
}

}  // namespace
}  // namespace zilun
