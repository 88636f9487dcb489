/*
 * Checks that an Animator turns a text description into named states and drives its object's
 * opacity and scale over time. States are set first, by SetStates or by a template, then entered
 * by Play or SetTrigger, and RunFor moves the clock between the checks.
 */
#include "engine/animation/animator.h"

#include "engine/template/template.h"
#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

class AnimatorTest : public WidgetTest {};

TEST_F(AnimatorTest, AStatePlaysItsTracksFromTheirFirstValues) {
    Object& object = Place("Panel", {100, 100});
    auto& animator = object.Add<Animator>();
    // A track reads property, first value, last value, seconds and an optional easing; "Still" is
    // a valid state with no tracks.
    animator.SetStates(
        "Open: scale 0.9 1 0.25 OutBack, opacity 0 1 0.15;"
        " Close: opacity 1 0 0.5 Linear; Still:");
    animator.Play("Open");
    EXPECT_EQ(animator.state(), "Open");
    EXPECT_FLOAT_EQ(object.look.opacity, 0) << "the first values hold at once";
    EXPECT_FLOAT_EQ(object.look.scale, 0.9f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(object.look.opacity, 1);
    EXPECT_FLOAT_EQ(object.look.scale, 1);

    animator.SetTrigger("Close");
    // Half of the 0.5 second linear fade has run, so opacity is midway between 1 and 0.
    RunFor(0.25);
    EXPECT_NEAR(object.look.opacity, 0.5, 0.01);
    animator.SetTrigger("Pressed");  // No such state: nothing changes.
    EXPECT_EQ(animator.state(), "Close");
    animator.Play("Still");
    // Had the fade gone on, this time would have taken opacity to 0.
    RunFor(0.5);
    EXPECT_NEAR(object.look.opacity, 0.5, 0.01) << "entering a state stops the last one";
    // Play throws on an unknown state, whereas SetTrigger ignores it.
    EXPECT_THROW(animator.Play("Pressed"), Error);
}

TEST_F(AnimatorTest, AMalformedDescriptionIsAnError) {
    Object& object = Place("Panel", {100, 100});
    auto& animator = object.Add<Animator>();
    for (const char* bad : {"Open scale 0 1 1", "Open: size 0 1 1", "Open: scale 0 1",
                            "Open: scale zero 1 1", "Open: scale 0 1 1 Springy", ": scale 0 1 1",
                            "Open: scale 0 nan 1", "Open: opacity 0 1 inf"}) {
        // The last two need a check of their own, since nan and inf can parse as floating-point
        // numbers.
        EXPECT_THROW(animator.SetStates(bad), Error) << bad;
    }
}

TEST_F(AnimatorTest, ATemplateSetsTheStatesAndTheInitialOne) {
    const Template::Ptr view = Template::Parse(
        R"(<Object name="Card"><Animator initial="Open" states="Open: opacity 0 1 0.2"/></Object>)",
        "Test/Card");
    Object& card = view->Instantiate(&canvas());
    ASSERT_NE(card.Get<Animator>(), nullptr);
    EXPECT_EQ(card.Get<Animator>()->state(), "Open");
    // Instantiate has already entered the initial state, so its first value holds before any time
    // passes.
    EXPECT_FLOAT_EQ(card.look.opacity, 0);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(card.look.opacity, 1);
}

}  // namespace
}  // namespace zilun::testing
