#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/controller/navi_view_controller.h"
#include "support/engine_fixture.h"

namespace zilun {

class LetterConnect;
class UIGameWinBase;
class UIGameZezeRazizez;

/// The game screen over a scene like the app's, on the idiom edition's templates and art, with the
/// levels, boards and won pop-ups that a test writes. The test's own resource and asset folders
/// come first, so what it writes replaces the edition's.
///
///     TEST_F(GameFixture, ...) {
///         WriteRiddlePlace({"千里之行", "春风"});
///         OpenGame();
///         Draw(LettersOf("春风"));
///     }
class GameFixture : public EngineFixture {
protected:
    /// A board that counts the right words and is solved when each answer was found once.
    static constexpr const char* kBoardXml =
        R"(<Object name="TestBoard" size="800 600"><TestBoard/></Object>)";
    /// A won pop-up with a close button in its middle.
    static constexpr const char* kWinXml = R"(
<Object name="TestWin" size="600 400">
  <UIViewPop/>
  <Animator states="Close: opacity 1 0 0.2"/>
  <Object name="BtnClose" size="300 160"><Button onClick="Close"/></Object>
</Object>)";

    /// The place list with one riddle place whose levels answer with `answers`, the boards of
    /// picture and text levels, and the riddle's won pop-up.
    void WriteRiddlePlace(const std::vector<std::string>& answers);
    void WriteResourceFile(const std::string& path, const std::string& text) const {
        WriteResource(path, text);
    }

    /// Starts the scene on a screen of `screen` pixels and opens the game at `level` of place 0
    /// from a page of the navigation, then lets the first level build and the shuffle settle.
    void OpenGame(Size screen = {1080, 1920}, int level = 0);
    void Settle(float seconds = 2.0f);
    /// Runs frames until `done` holds or `seconds` have passed; whether it held.
    bool SettleUntil(float seconds, const std::function<bool()>& done);

    UIGameZezeRazizez& screen() const;
    LetterConnect& wheel() const;

    /// The wheel letters that spell `word`, in order, each taken once.
    std::vector<int> LettersOf(const std::string& word) const;
    /// The centre of wheel letter `letter` in the driver's pixels, from the top left.
    Vec2 LetterOnScreen(int letter) const;
    /// A point of the wheel's disc between letters, off every letter.
    Vec2 BesideLetters() const;
    /// The letter under a point in the driver's pixels, found as the wheel finds it, or -1.
    int LetterAt(Vec2 onScreen) const;
    /// Presses on the first letter, drags over the rest and releases on the last. Between two
    /// letters the finger passes through a gap that no letter covers, when the wheel has one, and
    /// never touches a third letter, which would join the path.
    void Draw(const std::vector<int>& letters);
    /// Presses on the first letter, moves onto each of the others in one step and releases on
    /// the last; gives the word that the wheel read before the release. A stroke through the gap
    /// between two letters can cross a third one on a crowded wheel, which would join the path.
    std::string DrawStraight(const std::vector<int>& letters);
    /// The open won pop-up, or null.
    static UIGameWinBase* WonPopup();
    void TapObject(const std::string& name);
    int PopupsNamed(const std::string& name) const;

    /// Whose templates, art and levels stand behind the test's own.
    std::string edition = "idiom";
    NaviViewController navi;
    UIViewController levelsPage;
};

}  // namespace zilun
