#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/scene/scene.h"
#include "engine/system/system_language.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_text.h"
#include "screen_test_kit.h"

namespace zilun {
namespace {

using screen_test::Modal;
using screen_test::Page;

class NavigationTest : public UIKitFixture {
protected:
    void SetUp() override {
        WriteTemplate("Test/Prefab/Page", screen_test::kPageXml);
        StartScene();
        sceneRoot().SetRootViewController(&navi);
        RunFrames(1);
    }

    UINaviBar& bar() const { return *navi.uiNaviBar; }
    bool backShown() const { return bar().btnBack->object().isActiveInScene(); }

    NaviViewController navi;
    Page home{"Home"};
    Page detail{"Detail"};
};

TEST_F(NavigationTest, PushCoversThePageAndTheBackButtonPopsIt) {
    navi.Push(&home);
    RunFrames(1);
    EXPECT_FALSE(backShown());
    EXPECT_EQ(bar().textTitle->text(), "Home");
    Object* firstHomeRoot = home.objController.get();
    home.name = "kept";

    navi.Push(&detail);
    RunFrames(1);
    EXPECT_FALSE(home.objController);
    EXPECT_FALSE(home.isActive);
    EXPECT_TRUE(backShown());
    EXPECT_EQ(bar().textTitle->text(), "Detail");

    // The back button of the real bar template, tapped as a player would.
    TapOn(bar().btnBack->object());
    RunFrames(1);
    EXPECT_FALSE(detail.objController);
    ASSERT_TRUE(home.objController);
    EXPECT_NE(home.objController.get(), firstHomeRoot);
    EXPECT_EQ(home.loads, 2);
    EXPECT_EQ(home.name, "kept");
    EXPECT_FALSE(backShown());
    EXPECT_EQ(navi.rootController, &home);
}

TEST_F(NavigationTest, EmptyPushAndPopsBeyondTheStackChangeNothing) {
    navi.Push(nullptr);
    EXPECT_TRUE(navi.listController().empty());
    navi.Pop();

    navi.Push(&home);
    navi.Pop();
    RunFrames(1);
    EXPECT_TRUE(navi.objContent->children().empty());
    EXPECT_EQ(bar().textTitle->text(), "Home");
    EXPECT_NO_THROW(navi.Pop());
}

TEST_F(NavigationTest, PagesFollowAResize) {
    navi.Push(&home);
    RunFrames(1);
    for (const Size& size : {Size{1920, 1080}, Size{1242, 2688}}) {
        driver().Resize(size);
        RunFrames(1);
        const Rect content = navi.objContent->transform().worldBounds();
        EXPECT_EQ(home.view->object().transform().worldBounds(), content);
        EXPECT_NEAR(content.width, static_cast<float>(size.x), 1);
        // The page's button stays in the middle of the page.
        EXPECT_EQ(home.button().transform().worldBounds().centre(), content.centre());
    }
}

TEST_F(NavigationTest, ModalScreenTakesEveryTapOverThePage) {
    navi.Push(&home);
    RunFrames(1);
    Modal modal{"Modal"};
    modal.Show(nullptr, nullptr);
    RunFrames(1);
    // Over the root controller, above its bar.
    EXPECT_EQ(navi.objController->children().back(), modal.objController.get());

    // The modal's button lies over the page's: the modal's takes the tap.
    TapOn(home.button());
    EXPECT_EQ(home.taps(), 0);
    EXPECT_EQ(modal.taps(), 1);
    // Nor does a tap beside the modal's button reach the page or the bar under it.
    TapOn(bar().btnBack->object());
    RunFrames(1);
    EXPECT_EQ(navi.rootController, &home);

    modal.Show(nullptr, nullptr);
    EXPECT_EQ(modal.loads, 1);

    struct Delegate : IPopViewControllerDelegate {
        int closes = 0;
        void OnPopViewControllerDidClose(PopViewController&) override { ++closes; }
    } delegate;
    modal.iDelegate = &delegate;
    modal.Close();
    modal.Close();
    EXPECT_EQ(delegate.closes, 1);
    RunFrames(1);
    TapOn(home.button());
    EXPECT_EQ(home.taps(), 1);
}

TEST_F(NavigationTest, ModalFollowsAResize) {
    navi.Push(&home);
    Modal modal{"Modal"};
    modal.Show(&home, nullptr);
    RunFrames(1);
    driver().Resize({1920, 1080});
    RunFrames(1);
    EXPECT_EQ(modal.objController->transform().worldBounds(),
              home.objController->transform().worldBounds());
}

TEST_F(NavigationTest, LanguageSwitchReachesEveryOpenPageAndModalScreen) {
    auto& tables = Language::main();
    tables.SetLanguage(static_cast<int>(SystemLanguage::Chinese), false);
    navi.Push(&home);
    navi.Push(&detail);
    // Over the pages, as the settings are over the home page.
    Modal modal{"Modal"};
    modal.Show(nullptr, nullptr);
    RunFrames(1);
    ASSERT_EQ(detail.label(), tables.GetString("STR_SETTING"));
    const std::string chinese = detail.label();

    tables.SetLanguage(static_cast<int>(SystemLanguage::English), true);
    const std::string english = tables.GetString("STR_SETTING");
    ASSERT_NE(english, chinese);
    EXPECT_EQ(detail.label(), english);
    EXPECT_EQ(modal.label(), english);

    // A page that was covered builds itself afresh in the new language.
    modal.Close();
    navi.Pop();
    RunFrames(1);
    EXPECT_EQ(home.label(), english);
}

/// A screen whose view fails to build while `broken` is set, as one over a damaged file does.
template <class Base>
class BreakableScreen : public screen_test::TestScreen<Base> {
public:
    using screen_test::TestScreen<Base>::TestScreen;
    void ViewDidLoad() override {
        screen_test::TestScreen<Base>::ViewDidLoad();
        if (broken) throw Error("Test/levels.json: not valid JSON");
    }
    bool broken = false;
};

TEST_F(NavigationTest, APageWhoseViewCannotBeBuiltLeavesTheStackAndThePageUnderItComesBack) {
    BreakableScreen<UIViewController> middle{"Middle"};
    middle.broken = true;
    navi.Push(&home);
    EXPECT_THROW(navi.Push(&middle), Error);
    RunFrames(1);
    EXPECT_EQ(navi.listController(), std::vector<UIViewController*>{&home});
    EXPECT_EQ(navi.rootController, &home);
    ASSERT_TRUE(home.objController);
    EXPECT_FALSE(middle.objController);
    EXPECT_FALSE(middle.isActive);
    EXPECT_FALSE(backShown());

    // Going back to a page that can no longer be built shows the one under it.
    middle.broken = false;
    navi.Push(&middle);
    navi.Push(&detail);
    middle.broken = true;
    EXPECT_THROW(navi.Pop(), Error);
    RunFrames(1);
    EXPECT_EQ(navi.listController(), std::vector<UIViewController*>{&home});
    EXPECT_EQ(navi.rootController, &home);
    EXPECT_EQ(bar().textTitle->text(), "Home");

    // The page shown takes the back key: nothing left over lies above it.
    driver().Back();
    RunFrames(1);
    EXPECT_EQ(home.backPresses(), 1);
}

TEST_F(NavigationTest, AModalScreenWhoseViewCannotBeBuiltLeavesNothingOverThePage) {
    navi.Push(&home);
    RunFrames(1);
    BreakableScreen<PopViewController> modal{"Modal"};
    modal.broken = true;
    EXPECT_THROW(modal.Show(nullptr, nullptr), Error);
    RunFrames(1);
    EXPECT_FALSE(modal.objController);
    TapOn(home.button());
    EXPECT_EQ(home.taps(), 1);
    driver().Back();
    RunFrames(1);
    EXPECT_EQ(home.backPresses(), 1);
}

}  // namespace
}  // namespace zilun
