/*
 * Checks that a tab bar controller builds only the selected tab's screen and removes it when
 * another tab is chosen. Two pages serve as tabs, selected first by index and then by a tap on the
 * bar.
 */
#include <gtest/gtest.h>

#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/tabbar/tab_bar_view_controller.h"
#include "framework/ui/widgets/ui_text.h"
#include "screen_test_kit.h"

namespace zilun {
namespace {

using screen_test::Page;

class TabBarTest : public UIKitFixture {
protected:
    void SetUp() override {
        WriteTemplate("Test/Prefab/Page", screen_test::kPageXml);
        StartScene();
        sceneRoot().SetRootViewController(&tabs);
        tabs.AddItem({&idioms, "成语", ""});
        tabs.AddItem({&riddles, "谜语", ""});
        RunFrames(1);
    }

    TabBarViewController tabs;
    Page idioms{"Idioms"};
    Page riddles{"Riddles"};
};

TEST_F(TabBarTest, OnlyTheSelectedTabHasItsScreen) {
    // Two tabs make 0 and 1 the valid indexes; the ones just outside give null.
    EXPECT_EQ(tabs.GetItem(-1), nullptr);
    EXPECT_EQ(tabs.GetItem(2), nullptr);
    EXPECT_FALSE(idioms.objController);

    tabs.SelectItem(0);
    ASSERT_TRUE(idioms.objController);
    EXPECT_TRUE(idioms.objController->IsInside(*tabs.objContent));
    tabs.SelectItem(0);
    // Selecting the current tab again, or index 5, which does not exist, changes nothing: the page
    // has loaded once and is still the root controller.
    tabs.SelectItem(5);
    EXPECT_EQ(idioms.loads, 1);
    EXPECT_EQ(tabs.rootController, &idioms);

    // The second item of the bar, tapped as a player would.
    RunFrames(1);
    Object& second = *tabs.uiTabBar->object().children().back();
    EXPECT_EQ(second.Require<UITabBarItem>().textTitle->text(), "谜语");
    TapOn(second);
    EXPECT_EQ(tabs.selectIndex, 1);
    EXPECT_FALSE(idioms.objController);
    EXPECT_TRUE(riddles.objController);

    // The bar lies over the tab's screen, whose button is not covered by it.
    TapOn(riddles.button());
    EXPECT_EQ(riddles.taps(), 1);
    EXPECT_GT(tabs.GetBarHeight(), 0);
}

}  // namespace
}  // namespace zilun
