/*
 * Drives pop-ups, modal screens and alert boxes with simulated taps, back presses, resizes and
 * waits, and checks which screen each input reaches. The base fixture pushes a page under the
 * scene's root; tests open pop-ups over it and read the counters the templates carry, while the
 * alert fixture adds a record of the answers given. A pop-up opens only when a frame runs, and a
 * closed one leaves the open list at once but stays on the canvas while it fades, so the frames
 * and waits between steps matter.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/system/system_language.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/alert/view_alert_manager.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_text.h"
#include "screen_test_kit.h"

namespace zilun {
namespace {

using screen_test::Modal;
using screen_test::Page;
using screen_test::PopBackCounter;
using screen_test::TapCounter;

class PopupTest : public UIKitFixture {
protected:
    // The templates are written first because the page builds its view from its template when it
    // loads. The last frame runs before any test body, so the pushed page has had one frame before
    // it is tapped.
    void SetUp() override {
        WriteTemplate("Test/Prefab/Page", screen_test::kPageXml);
        WriteTemplate("Test/Prefab/Pop", screen_test::kPopXml);
        StartScene();
        sceneRoot().SetRootViewController(&navi);
        navi.Push(&home);
        RunFrames(1);
    }

    PopUpManager& popups() const { return *PopUpManager::main(); }

    /// Opens the test pop-up with the close callback `onClose`, and runs the frame that opens it.
    UIViewPop& Open(PopUpManager::CloseCallback onClose = {}) {
        // The set-up callback writes to this local by reference, so the frame that calls it has to
        // run before the function returns.
        UIViewPop* opened = nullptr;
        popups().Show<UIViewPop>(
            "Test/Prefab/Pop", [&](UIViewPop& pop) { opened = &pop; }, std::move(onClose));
        EXPECT_EQ(opened, nullptr);  // Not before the next frame.
        RunFrames(1);
        EXPECT_NE(opened, nullptr);
        return *opened;
    }

    // The name must be a child of the pop-up's root, such as BtnInside, because the result is
    // dereferenced at once.
    static Object& Part(UIViewPop& pop, const char* name) { return *pop.object().FindChild(name); }
    // Looks at the canvas's direct children only. Each comparison adds 0 or 1, so two pop-ups with
    // a panel each give 2.
    size_t PanelCount() const {
        size_t panels = 0;
        for (const Object* child : canvas().children()) panels += child->name == "Panel";
        return panels;
    }

    // The scene and the navigation controller receive these by address in SetUp, so they are
    // fixture members that outlive that call.
    NaviViewController navi;
    Page home{"Home"};
};

TEST_F(PopupTest, OpenPopupLetsNoTapThroughAndClosingTwiceDoesNothing) {
    int closes = 0;
    UIViewPop& pop = Open([&](UIViewPop&) { ++closes; });
    EXPECT_EQ(sceneRoot().listPopup.size(), 1u);
    EXPECT_EQ(PanelCount(), 1u);
    EXPECT_EQ(canvas().children().back(), &pop.object());

    // The page's button lies beside the pop-up's, under the dark panel.
    home.button().transform().anchoredPosition = {0, 700};
    // Left in the middle, the page's button would lie behind the pop-up's own buttons, and an
    // uncounted tap would not show that the panel blocks it.
    RunFrames(1);
    TapOn(home.button());
    EXPECT_EQ(home.taps(), 0);
    TapOn(Part(pop, "BtnInside"));
    EXPECT_EQ(Part(pop, "BtnInside").Get<TapCounter>()->taps, 1);

    // The handle turns false once the object is destroyed, which a plain reference could not tell.
    Handle<Object> popObject = &pop.object();
    TapOn(Part(pop, "BtnClose"));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(sceneRoot().listPopup.empty());
    // Still fading away, the closing pop-up takes no tap, and lets none through.
    ASSERT_TRUE(popObject);
    TapOn(Part(pop, "BtnInside"));
    EXPECT_EQ(Part(pop, "BtnInside").Get<TapCounter>()->taps, 1);
    // The first call repeats the close on a pop-up that is still fading, the second finds no open
    // one. Neither may raise the count above 1.
    pop.Close();
    popups().ClosePopup();
    EXPECT_EQ(closes, 1);

    // After this wait the pop-up is destroyed, so pop must not be used again; only the handle is
    // asked.
    driver().Wait(0.6);
    EXPECT_FALSE(popObject);
    EXPECT_EQ(PanelCount(), 0u);
    TapOn(home.button());
    EXPECT_EQ(home.taps(), 1);
}

// One close callback serves all open pop-ups: opening b replaces the one given with a. Closing b
// and then a therefore records 'b' twice, with &b and then &a, and 'a' is never recorded.
TEST_F(PopupTest, TheLatestCloseCallbackHearsOfEveryPopup) {
    std::vector<std::pair<char, UIViewPop*>> heard;
    UIViewPop& a = Open([&](UIViewPop& pop) { heard.emplace_back('a', &pop); });
    UIViewPop& b = Open([&](UIViewPop& pop) { heard.emplace_back('b', &pop); });
    EXPECT_EQ(PanelCount(), 2u);
    b.Close();
    a.Close();
    EXPECT_EQ(heard, (std::vector<std::pair<char, UIViewPop*>>{{'b', &b}, {'b', &a}}));
}

TEST_F(PopupTest, PopupDestroyedWithoutClosingLeavesNoPanelOrEntry) {
    int closes = 0;
    UIViewPop& pop = Open([&](UIViewPop&) { ++closes; });
    pop.object().Destroy();
    // No frame runs between Destroy and these checks, so both lists must drop the pop-up within
    // the call itself. The panel may take a little longer, hence the wait further down.
    EXPECT_TRUE(sceneRoot().listPopup.empty());
    EXPECT_TRUE(popups().openPopups().empty());
    popups().ClosePopup();
    EXPECT_EQ(closes, 0);
    driver().Wait(0.3);
    EXPECT_EQ(PanelCount(), 0u);
    TapOn(home.button());
    EXPECT_EQ(home.taps(), 1);
}

// Only the start value is checked exactly. After half a second the alpha must lie above 0.8 and
// not past the target, which leaves the curve of the fade open.
TEST_F(PopupTest, PanelFadesInTowardItsTarget) {
    UIViewPop& pop = Open();
    Object* panel = nullptr;
    for (Object* child : canvas().children()) {
        if (child->name == "Panel") panel = child;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->Get<Image>()->color.a, 0.5f);
    driver().Wait(0.5);
    const float alpha = panel->Get<Image>()->color.a;
    EXPECT_GT(alpha, 0.8f);
    EXPECT_LE(alpha, PopUpManager::kFadeInAlpha);
    pop.Close();
}

TEST_F(PopupTest, OneBackPressReachesOnlyTheTopmostScreen) {
    UIViewPop& pop = Open();
    auto& popBack = pop.object().Require<PopBackCounter>();
    driver().Back();
    EXPECT_EQ(popBack.presses, 1);
    EXPECT_EQ(home.backPresses(), 0);

    // A pop-up that closes on the press does not pass the same press on.
    popBack.closesOnBack = true;
    // The counter closes the pop-up while the frame is still handling this press. The page polls
    // the same key, so its count staying at 0 shows that the press was used up.
    driver().Back();
    EXPECT_EQ(popBack.presses, 2);
    EXPECT_EQ(home.backPresses(), 0);
    // Gives the closing press a frame to pass, so that the next one is a new press and finds the
    // page on top.
    RunFrames(1);
    driver().Back();
    EXPECT_EQ(home.backPresses(), 1);

    // A modal screen over the page takes the press; when it ignores it, nothing happens.
    Modal modal{"Modal"};
    // With the page as its parent, the modal takes the next press: its count goes to 1 while the
    // page's stays at 1. Once it is closed, the page counts again and reaches 2.
    modal.Show(&home, nullptr);
    RunFrames(1);
    driver().Back();
    EXPECT_EQ(modal.backPresses(), 1);
    EXPECT_EQ(home.backPresses(), 1);
    modal.Close();
    RunFrames(1);
    driver().Back();
    EXPECT_EQ(home.backPresses(), 2);
}

TEST_F(PopupTest, ModalOpenedFromAPopupIsTheTopmostScreen) {
    // Starting in Chinese makes the later switch to English a real change of the label's text.
    Language::main().SetLanguage(static_cast<int>(SystemLanguage::Chinese), false);
    UIViewPop& pop = Open();
    auto& popBack = pop.object().Require<PopBackCounter>();
    Object& popButton = Part(pop, "BtnInside");
    // As the shop opens from the no-coins alert: over the root controller, which the pop-up covers.
    Modal modal{"Modal"};
    modal.Show(nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(canvas().children().back(), modal.objController.get());

    TapOn(modal.button());
    EXPECT_EQ(modal.taps(), 1);
    // The pop-up is still open underneath, so a count of 0 shows that the modal covers it.
    TapOn(popButton);
    EXPECT_EQ(popButton.Get<TapCounter>()->taps, 0);
    driver().Back();
    EXPECT_EQ(modal.backPresses(), 1);
    EXPECT_EQ(popBack.presses, 0);

    // It covers what the root controller's screens cover, through a resize, and hears of a
    // language switch as they do.
    const auto fitsSafeArea = [&] {
        return modal.objController->transform().worldBounds() ==
               sceneRoot().SafeArea()->transform().worldBounds();
    };
    EXPECT_TRUE(fitsSafeArea());
    driver().Resize({1920, 1080});
    RunFrames(1);
    EXPECT_TRUE(fitsSafeArea());
    // No frame runs before the labels are read, so the switch has to update them within the call.
    // Both labels use the key STR_SETTING, which is why they can be compared with each other.
    Language::main().SetLanguage(static_cast<int>(SystemLanguage::English), true);
    EXPECT_EQ(modal.label(), Language::main().GetString("STR_SETTING"));
    EXPECT_EQ(modal.label(), home.label());

    modal.Close();
    RunFrames(1);
    // With the modal gone, the pop-up beneath gets taps and back presses again; both counters go
    // from 0 to 1.
    TapOn(popButton);
    EXPECT_EQ(popButton.Get<TapCounter>()->taps, 1);
    driver().Back();
    EXPECT_EQ(popBack.presses, 1);
}

// Inherits SetUp, so the alerts also open over the pushed page. Deriving from the fixture does not
// run the pop-up tests a second time.
class AlertTest : public PopupTest {
protected:
    struct Answer {
        std::string keyName;
        bool isYes;
        bool operator==(const Answer&) const = default;
    };

    // Copies the key name at the moment of the answer, so a record stays valid after its alert is
    // destroyed.
    OnUIViewAlertFinishedDelegate Recorder() {
        return [this](UIViewAlert& alert, bool isYes) {
            answers.push_back({alert.keyName, isYes});
        };
    }

    // Keeps the order of the open pop-ups and skips those that are not alerts. Alerts shown one
    // after the other appear oldest first, so back() is the newest.
    std::vector<UIViewAlert*> OpenAlerts() const {
        std::vector<UIViewAlert*> alerts;
        for (UIViewPop* pop : PopUpManager::main()->openPopups()) {
            if (auto* alert = dynamic_cast<UIViewAlert*>(pop)) alerts.push_back(alert);
        }
        return alerts;
    }

    std::vector<Answer> answers;
};

// Both calls come before any frame, so neither alert is open when the second call is made. Each
// keeps its own texts, but the key name, the no-button choice and the callback come from the later
// call: the first alert asked for a no button and still shows none.
TEST_F(AlertTest, TwoAlertsInOneFrameShareTheLatestNameAndCallback) {
    std::vector<Answer> first;
    ViewAlertManager::main().ShowFull("标题一", "第一", "好", "不", true, "first",
                                      [&](UIViewAlert& alert, bool isYes) {
                                          first.push_back({alert.keyName, isYes});
                                      });
    ViewAlertManager::main().ShowFull("Title two", "Second", "Yes", "No", false, "second",
                                      Recorder());
    RunFrames(2);
    const std::vector<UIViewAlert*> alerts = OpenAlerts();
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0]->textTitle->text(), "标题一");
    EXPECT_EQ(alerts[1]->btnYes->text(), "Yes");
    for (UIViewAlert* alert : alerts) {
        EXPECT_EQ(alert->keyName, "second");
        EXPECT_FALSE(alert->btnNo->object().isActive());
    }

    // The second alert is answered first because it lies on top. Both answers go to the later
    // callback under the name "second", and the first callback hears nothing.
    TapOn(alerts[1]->btnYes->object());
    // The alerts lie on one spot: the lower one is reached once the upper one has gone.
    driver().Wait(0.6);
    TapOn(alerts[0]->btnYes->object());
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(answers, (std::vector<Answer>{{"second", true}, {"second", true}}));
}

TEST_F(AlertTest, NoButtonAnswersOnceAndTheBoxStaysSquare) {
    ViewAlertManager::main().ShowFull("Quit?", "Leave the game?", "Yes", "No", true, "quit",
                                      Recorder());
    RunFrames(2);
    UIViewAlert& alert = *OpenAlerts().at(0);
    for (const Size& size : {Size{1920, 1080}, Size{1080, 1920}}) {
        driver().Resize(size);
        RunFrames(1);
        // The box is measured against the alert's own view, not the window size given to Resize. A
        // view of 1080 by 1920 would give a side of 0.8 * 1080 = 864 in both directions.
        const Vec2 view = alert.transform().size();
        const Vec2 box = alert.objContent->transform().size();
        EXPECT_FLOAT_EQ(box.x, 0.8f * std::min(view.x, view.y));
        EXPECT_FLOAT_EQ(box.x, box.y);
    }

    ASSERT_TRUE(alert.btnNo->object().isActiveInScene());
    Object& no = alert.btnNo->object();
    TapOn(no);
    // The second tap falls on an alert that is already closing, so only one answer may be
    // recorded.
    TapOn(no);
    EXPECT_EQ(answers, (std::vector<Answer>{{"quit", false}}));

    // Hiding closes the last alert without an answer.
    ViewAlertManager::main().ShowFull("Again", "?", "Yes", "No", true, "again", Recorder());
    RunFrames(2);
    ViewAlertManager::main().Hide();
    EXPECT_TRUE(OpenAlerts().empty());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AlertTest, TheButtonsShareTheCardsMiddleAndALoneYesStandsInIt) {
    for (const bool withNo : {true, false}) {
        SCOPED_TRACE(withNo ? "yes and no" : "yes alone");
        ViewAlertManager::main().ShowFull("Title", "Message", "Yes", "No", withNo, "key",
                                          Recorder());
        RunFrames(2);
        UIViewAlert& alert = *OpenAlerts().back();
        const float middle = alert.objContent->transform().worldBounds().centre().x;
        const Rect yes = alert.btnYes->transform().worldBounds();
        if (withNo) {
            const Rect no = alert.btnNo->transform().worldBounds();
            EXPECT_LT(no.max().x, yes.min().x) << "no on the left, yes on the right";
            // The pair is centred when its outer edges lie equally far from the middle. With no
            // spanning 100 to 300 and yes 500 to 700, the middle would be (100 + 700) / 2 = 400.
            EXPECT_NEAR((no.min().x + yes.max().x) / 2, middle, 1.0f);
        } else {
            EXPECT_NEAR(yes.centre().x, middle, 1.0f);
        }
        TapOn(alert.btnYes->object());
        // Lets the answered alert go before the next round opens another on the same spot.
        driver().Wait(0.6);
    }
    EXPECT_EQ(answers, (std::vector<Answer>{{"key", true}, {"key", true}}));
}

TEST_F(AlertTest, AReceiverThatOpensTheNextAlertKeepsRunningToItsEnd) {
    // Watched from outside the handler, which must not read its own captures once they may be
    // gone: the token lives as long as the handler's closure. Under the address sanitizer the
    // handler's last words, read after it opened the next alert, also show a freed closure.
    static std::weak_ptr<int> closure;
    static bool aliveAfterShowing = false;
    static std::string heard;
    auto token = std::make_shared<int>(1);
    closure = token;
    const std::string words = "the first alert's answer, heard to its end";
    ViewAlertManager::main().ShowFull(
        "First", "?", "Yes", "No", true, "first", [token, words](UIViewAlert&, bool) {
            // Showing an alert replaces the stored callback, which is the very one now running. If
            // nothing else held it, its captures would be destroyed before the next two lines.
            ViewAlertManager::main().ShowFull("Second", "!", "OK", "", false, "second", {});
            aliveAfterShowing = !closure.expired();
            heard = words;
        });
    // Drops the test's own share, so from here the token lives only through copies of the
    // handler's closure.
    token.reset();
    RunFrames(2);
    TapOn(OpenAlerts().at(0)->btnYes->object());
    EXPECT_TRUE(aliveAfterShowing);
    EXPECT_EQ(heard, words);
    RunFrames(2);
    ASSERT_EQ(OpenAlerts().size(), 1u);
    EXPECT_EQ(OpenAlerts()[0]->keyName, "second");
}

}  // namespace
}  // namespace zilun
