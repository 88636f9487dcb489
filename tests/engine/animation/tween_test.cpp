/*
 * Plays tweens on one object and compares its transform, look and colours with worked-out values
 * after stretches of simulated time. A test builds a chain with With, Then and Loop, hands it to
 * Play, and advances it with RunFor. Successive RunFor calls add up, so an expected value depends
 * on the time run so far in that test. The easing curves are checked on their own, without an
 * object.
 */
#include "engine/animation/tween.h"

#include "engine/canvas/image.h"
#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

class TweenTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        object_ = &Place("Tile", {100, 100});
    }

    Vec3 position() const { return object_->transform().localPosition(); }
    // Play hands back a component handle, so a running tween counts among the object's components.
    // The number means tweens as long as a test adds no other component to the object.
    int players() const { return static_cast<int>(object_->components().size()); }

    Object* object_ = nullptr;
};

TEST_F(TweenTest, ASequenceLandsOnEachValueInTurnAndEnds) {
    int completed = 0;
    Tween::Move({100, 0, 0}, 0.5f)
        .With(Tween::Rotate(90, 0.5f))
        .Then(Tween::Move({100, 200, 0}, 0.5f))
        .Easing(Ease::Linear)
        .OnComplete([&] { ++completed; })
        .Play(*object_);
    // Halfway through the first step, the move is at 100 / 2 = 50 and the rotation beside it at 90
    // / 2 = 45.
    RunFor(0.25);
    EXPECT_NEAR(position().x, 50, 0.01);
    EXPECT_NEAR(object_->transform().rotation, 45, 0.01);
    // At 0.75 s the first step has ended and the second is halfway: x stays at 100 while y has
    // covered 100 of its 200.
    RunFor(0.5);
    EXPECT_NEAR(position().x, 100, 0.01);
    EXPECT_NEAR(position().y, 100, 0.01);
    EXPECT_FLOAT_EQ(object_->transform().rotation, 90);
    RunFor(0.25);
    EXPECT_EQ(position(), Vec3(100, 200, 0));
    EXPECT_EQ(completed, 1);
    // The callback has already run by now; the component's removal is looked for after further
    // frames.
    Frames();
    EXPECT_EQ(players(), 0) << "a finished tween leaves its object";
    RunFor(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EachStepStartsFromWhatItFindsWhenItsTimeComes) {
    Tween::Wait(0.5f).Then(Tween::Move({100, 0, 0}, 0.5f).Easing(Ease::Linear)).Play(*object_);
    RunFor(0.25);
    // The object is moved while the tween still waits. At 0.75 s the move is halfway from 60 to
    // 100, which is 80; a start recorded by Play would give 50.
    object_->transform().SetLocalPosition({60, 0, 0});
    RunFor(0.5);
    EXPECT_NEAR(position().x, 80, 0.01);
}

TEST_F(TweenTest, LoopsReplayTheFirstRoundAndAFiniteOneEnds) {
    int completed = 0;
    Tween::Move({100, 0, 0}, 0.5f)
        .Easing(Ease::Linear)
        .Loop(3)
        .OnComplete([&] { ++completed; })
        .Play(*object_);
    // One round of 0.5 s plus half of the second. A round that began where the last one ended
    // would stay at 100.
    RunFor(0.75);
    EXPECT_NEAR(position().x, 50, 0.01) << "the second round starts again from 0";
    RunFor(0.75);
    EXPECT_EQ(position().x, 100);
    // Three rounds make one completion, not three.
    EXPECT_EQ(completed, 1);

    Tween::Rotate(360, 1).Easing(Ease::Linear).Loop().Play(*object_);
    // Ten full turns and a half, so the angle is back at 180. The finished move has left by then,
    // and the one component counted is the endless loop.
    RunFor(10.5);
    EXPECT_NEAR(object_->transform().rotation, 180, 0.1);
    EXPECT_EQ(players(), 1) << "an endless loop goes on";
}

TEST_F(TweenTest, AnInnerLoopAndCallbackPlayInsideASequence) {
    std::vector<float> seen;
    // A round lasts 0.5 s, so the two rounds end at 1 s.
    const Tween bob = Tween::Move({0, 10, 0}, 0.25f).Then(Tween::Move({0, 0, 0}, 0.25f)).Loop(2);
    Tween::Wait(0)
        .Then(Tween(bob).OnComplete([&] { seen.push_back(position().y); }))
        .Then(Tween::Move({50, 0, 0}, 0.5f))
        .Play(*object_);
    RunFor(0.375);
    EXPECT_GT(position().y, 0);
    // At 1.125 s the loop has ended and the sideways move has begun. A single entry of 0 shows
    // that the callback ran once, with the loop's last value already applied.
    RunFor(0.75);
    EXPECT_EQ(seen, std::vector<float>{0}) << "the inner callback runs after its two rounds";
    RunFor(0.5);
    EXPECT_EQ(position(), Vec3(50, 0, 0));
}

TEST_F(TweenTest, DestroyingTheObjectOrTheTweenStopsItWithoutCompleting) {
    int completed = 0;
    Handle<Component> tween =
        Tween::Move({100, 0, 0}, 1).OnComplete([&] { ++completed; }).Play(*object_);
    RunFor(0.5);
    tween->Destroy();
    // Read straight after Destroy, so any later frame that still moved the object would show as a
    // difference.
    const Vec3 stopped = position();
    RunFor(1);
    EXPECT_EQ(position(), stopped);
    EXPECT_GT(stopped.x, 0);

    Tween::Scale({2, 2}, 1).OnComplete([&] { ++completed; }).Play(*object_);
    Tween::Rotate(90, 1).OnComplete([&] { ++completed; }).Play(*object_);
    // Both tweens are halfway here, so staying below 2 and 90 after another second means neither
    // was finished off by StopAll.
    RunFor(0.5);
    Tween::StopAll(*object_);
    RunFor(1);
    EXPECT_LT(object_->transform().scale.x, 2);
    EXPECT_LT(object_->transform().rotation, 90);
    EXPECT_EQ(players(), 0);

    // The handle can be tested after the object is destroyed, whereas the plain pointer object_
    // must not be used from then on.
    Handle<Object> gone = object_;
    Tween::Move({100, 0, 0}, 1).OnComplete([&] { ++completed; }).Play(*object_);
    Frames();
    object_->Destroy();
    // Twice the tween's length, so a callback that outlived the object would have had time to run.
    RunFor(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, EveryKindOfStepEndsOnItsValue) {
    auto& image = object_->Add<Image>();
    object_->transform().rotation = 10;
    Tween::Scale({2, 0.5f}, 0.3f)
        .With(Tween::Fade(0.25f, 0.3f))
        .With(Tween::ChangeLook(&Look::brightness, 0.5f, 0.3f))
        .Then(Tween::ShakeRotation(20, 10, 0.5f))
        .Then(Tween::MoveInWorld({40, 50, 0}, 0.2f))
        .Then(Tween::Custom(0.2f,
                            [](Object& target) -> Tween::Apply {
                                // The outer function receives the object and returns the function
                                // that applies progress p. At p = 1 the opacity is 1 - 1 / 2 =
                                // 0.5.
                                return [&target](float p) { target.look.opacity = 1 - p / 2; };
                            }))
        .Play(*object_);
    // The first group takes 0.3 s, so this is 0.25 s into the 0.5 s shake. The whole chain lasts
    // 0.3 + 0.5 + 0.2 + 0.2 = 1.2 s, and the next run ends just after it.
    RunFor(0.55);
    EXPECT_NE(object_->transform().rotation, 10) << "shaking";
    RunFor(0.7);
    EXPECT_EQ(object_->transform().scale, Vec2(2, 0.5f));
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(object_->look.brightness, 0.5f);
    EXPECT_FLOAT_EQ(object_->transform().rotation, 10) << "a shake comes back to rest";
    EXPECT_NEAR(object_->transform().worldPosition().x, 40, 1e-3);
    EXPECT_NEAR(object_->transform().worldPosition().y, 50, 1e-3);
    EXPECT_FLOAT_EQ(object_->look.opacity, 0.5f);
}

TEST_F(TweenTest, AStepThatFailsEndsItsTweenWithOneError) {
    Tween::Fade(0, 0.2f).Play(*object_);  // The object has nothing to fade.
    // Counted after Play, so the expected error comes from the frames that follow, and once rather
    // than on each of them.
    const int before = HandlerErrorCount();
    RunFor(0.5);
    EXPECT_EQ(HandlerErrorCount(), before + 1);
    EXPECT_EQ(players(), 0);
}

TEST(EaseTest, EveryEasingKeepsBothEnds) {
    ASSERT_EQ(EaseNames().size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // The cast relies on the easings being numbered from 0 in the order of EaseNames.
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(Eased(ease, 0), 0) << EaseNames()[i];
        EXPECT_NEAR(Eased(ease, 1), 1, 1e-6) << EaseNames()[i];
        // Just before the end the curve must already be close to 1, so that reaching 1 is not a
        // visible jump.
        EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.02) << EaseNames()[i];
    }
    EXPECT_FLOAT_EQ(Eased(Ease::Linear, 0.3f), 0.3f);
    // InQuad squares its input, 0.5 × 0.5 = 0.25, and OutQuad is its mirror image, 1 - 0.25 =
    // 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1) << "overshoots before it settles";
    EXPECT_NEAR(Eased(Ease::InOutBounce, 0.5f), 0.5f, 1e-6);
}

}  // namespace
}  // namespace zilun::testing
