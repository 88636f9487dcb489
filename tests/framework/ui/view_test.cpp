/*
 * Checks how views find their screen's controller, when a screen hears that its view is finished,
 * and what hiding and showing a screen again does to its root object. The controllers are locals
 * shown directly on the canvas.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/ui_view.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

class ViewTest : public UIKitFixture {
protected:
    void SetUp() override { StartScene(); }
};

TEST_F(ViewTest, ViewsFindTheControllerOfTheScreenAroundThem) {
    UIViewController screen;
    screen.SetViewParent(canvas());
    Object& main = Object::Create("Main");
    auto& mainView = main.Add<UIView>();
    // Main was created without a parent; this call also places it under the screen's root.
    mainView.SetController(screen);
    EXPECT_EQ(screen.view.get(), &mainView);
    EXPECT_TRUE(main.IsInside(*screen.objController));

    Object& deep = Object::Create("Deep", &Object::Create("Middle", &main));
    auto& deepView = deep.Add<UIView>();
    EXPECT_EQ(deepView.controller(), &screen);
    // The view has no controller of its own; controller() finds the screen by way of the objects
    // above it.
    EXPECT_EQ(deepView.GetControllerInternal(), nullptr);

    Object& outside = Object::Create("Outside", &canvas());
    EXPECT_EQ(outside.Add<UIView>().controller(), nullptr);

    // Missing keys fall back as a blank text, black and white.
    EXPECT_EQ(deepView.GetTextOfKey(""), "");
    EXPECT_EQ(deepView.GetColorOfKey(""), Color::Black());
    EXPECT_EQ(deepView.GetKeyColor(), Color::White());
}

TEST_F(ViewTest, UIFinishedIsToldAfterTheDelay) {
    UIViewController screen;
    screen.SetViewParent(canvas());
    auto& view = Object::Create("Main").Add<UIView>();
    view.SetController(screen);
    std::vector<double> told;
    screen.callbackUIFinish = [&] { told.push_back(Clock::main().now()); };
    for (const float delay : {0.0f, -1.0f, 0.5f}) {
        // The list is emptied each round, so a size of 1 means exactly one call per request.
        told.clear();
        const double start = Clock::main().now();
        view.OnUIDidFinish(delay);
        driver().Wait(1);
        ASSERT_EQ(told.size(), 1u);
        // A delay of 0 or less becomes 0.1 s, while 0.5 is kept. The tolerance is one and a half
        // frames at 60 per second, or 0.025 s.
        EXPECT_NEAR(told[0] - start, delay > 0 ? delay : 0.1, 1.5 / 60);
    }
}

TEST_F(ViewTest, HidingAScreenKeepsTheControllerAndRebuildsItsRoot) {
    UIViewController screen;
    screen.UpdateName("Settings");  // Not shown yet: only the controller takes the name.
    screen.SetViewParent(canvas());
    EXPECT_EQ(screen.objController->name, "UIViewController");
    screen.UpdateName("Settings");
    EXPECT_TRUE(screen.isActive);
    EXPECT_EQ(screen.objController->name, "Settings");
    Handle<Object> first = screen.objController;
    // Shown again, it only moves.
    screen.SetViewParent(canvas());
    EXPECT_EQ(screen.objController.get(), first.get());

    screen.DestroyObjController();
    EXPECT_FALSE(first);
    EXPECT_FALSE(screen.isActive);
    screen.SetViewParent(canvas());
    EXPECT_TRUE(screen.objController);
    // The rebuilt root starts with the default name again; the earlier "Settings" is not carried
    // over.
    EXPECT_EQ(screen.objController->name, "UIViewController");
    EXPECT_EQ(screen.objController->transform().worldBounds(), canvas().transform().worldBounds());
}

}  // namespace
}  // namespace zilun
