/*
 * Drives a single button through queued pointer events and checks what a player would get from it:
 * clicks, and the look that changes while it is held. Each test starts with a fresh 200 by 100
 * button at the middle of the canvas and a handler that counts its clicks. The waits of 0.3
 * seconds let the change of look finish before it is compared.
 */
#include "engine/canvas/button.h"

#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        object_ = &Place("BtnPlay", {200, 100});
        button_ = &object_->Add<Button>();
        button_->onClick.Add("OnClickBtnPlay", [this] { ++clicks_; });
    }

    Object* object_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ButtonTest, TapReachesTheHandlerAndThePressedLookReturns) {
    const Vec2 centre = CentreOf(*object_);
    Down(centre);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(object_->look.scale, button_->pressedScale);
    EXPECT_FLOAT_EQ(object_->look.brightness, button_->pressedBrightness);
    EXPECT_EQ(clicks_, 0) << "a press alone is not a click";

    Up(centre);
    EXPECT_EQ(clicks_, 1);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(object_->look.scale, 1);
    EXPECT_FLOAT_EQ(object_->look.brightness, 1);
    EXPECT_EQ(button_->clickHandlerName(), "OnClickBtnPlay");
}

TEST_F(ButtonTest, ReleasedElsewhereItDoesNotClickButStillComesBack) {
    Down(CentreOf(*object_));
    // The button spans 440 to 640 across and 910 to 1010 up, so (50, 50) lies well outside it at
    // release.
    Move({50, 50});
    Up({50, 50});
    RunFor(0.3);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FLOAT_EQ(object_->look.scale, 1);
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableNeitherSinksNorClicks) {
    button_->interactable = false;
    const Vec2 centre = CentreOf(*object_);
    Down(centre);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(object_->look.scale, 1);
    Up(centre);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(button_->clickHandlerName(), "");
}

TEST_F(ButtonTest, AHandlerMayDestroyTheButtonItsOwnPressBelongsTo) {
    // The counting handler from SetUp runs for this tap too, hence one click. Afterwards `object_`
    // and `button_` point at destroyed things, so the test looks the object up by name instead.
    button_->onClick.Add("OnClickClose", [this] { object_->Destroy(); });
    Tap(CentreOf(*object_));
    RunFor(0.3);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(Scene::main().Find("BtnPlay"), nullptr);
}

}  // namespace
}  // namespace zilun::testing
