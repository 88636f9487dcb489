/*
 * Drives timed actions frame by frame and looks at the objects between frames. A test adds an
 * action to an object, fills in its fields and starts it with Run() or RunAction(); RunFrames()
 * then moves time on. A blink or a picture sequence without a loop removes itself from its host
 * when done, so a null Get() is the sign of its end, whereas a looping or endless action must
 * still be found. The first fixture starts just the engine; the second provides a scene and canvas
 * for the tests that need them.
 */
#include <gtest/gtest.h>

#include <set>
#include "engine/canvas/image.h"

#include "framework/app/caches/prefab_cache.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/layout/actions/action_base.h"
#include "framework/ui/loading/ui_view_loading.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

class FrameActionTest : public EngineFixture {
protected:
    void SetUp() override { StartEngine(UIKitFixture::EditorOptions()); }
};

TEST_F(FrameActionTest, BlinkShowsOneFrameInTwentyThenStaysShown) {
    Object& target = Object::Create("Target");
    Object& host = Object::Create("Host");
    auto& blink = host.Add<ActionBlink>();
    blink.target = &target;
    blink.duration = 1;
    int completed = 0;
    blink.callbackComplete = [&](Object& obj) {
        EXPECT_EQ(&obj, &host);
        ++completed;
    };
    blink.Run();

    std::vector<int> shownFrames;
    // 90 frames at 60 a second are 1.5 seconds, enough to pass the duration of one second and see
    // the state left behind.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        // The limit of 55 stops short of the end at about frame 60, after which the target is
        // shown on every frame and would swamp the list.
        if (frame < 55 && target.isActive()) shownFrames.push_back(frame);
    }
    // The action starts with the frame after Run; it shows on its 1st, 21st and 41st frames.
    ASSERT_GE(shownFrames.size(), 3u);
    EXPECT_EQ(shownFrames[1] - shownFrames[0], 20);
    EXPECT_EQ(shownFrames[2] - shownFrames[1], 20);
    EXPECT_TRUE(target.isActive());
    EXPECT_EQ(completed, 1);
    // The component is gone by now, so the blink reference must not be used after the loop.
    EXPECT_EQ(host.Get<ActionBlink>(), nullptr);
}

TEST_F(FrameActionTest, LoopingPictureSequenceStartsOverAndNeverEnds) {
    Object& host = Object::Create("Host");
    auto& image = host.Add<Image>();
    auto& pictures = host.Add<ActionImage>();
    pictures.duration = 3;
    pictures.isLoop = true;
    for (int i = 0; i < 68; ++i) pictures.AddPic("Test/missing" + std::to_string(i));
    pictures.Run();
    int wraps = 0;
    int last = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        RunFrames(1);
        // The index falls only when the sequence starts over, so each drop counts as one completed
        // loop.
        if (pictures.index < last) ++wraps;
        last = pictures.index;
    }
    // A picture every third frame at 60 a second: 204 frames a loop.
    EXPECT_EQ(wraps, 2);
    // The delay is the duration shared among the pictures, about 0.044 s or 2.65 frames. A change
    // can only fall on a whole frame, which makes it every third.
    EXPECT_FLOAT_EQ(pictures.animationTimeDelay, 3.0f / 68);
    EXPECT_NE(host.Get<ActionImage>(), nullptr);
    EXPECT_FALSE(image.sprite);  // Missing pictures leave the image as it was.
}

TEST_F(FrameActionTest, PictureSequenceWithoutLoopCompletesAndRemovesItself) {
    Object& target = Object::Create("Target");
    // The target starts hidden so that the final check proves the action itself showed it.
    target.SetActive(false);
    Object& host = Object::Create("Host");
    auto& pictures = host.Add<ActionImage>();
    pictures.target = &target;
    pictures.duration = 0.1f;
    pictures.AddPic("a");
    pictures.AddPic("b");
    pictures.Run();
    RunFrames(20);
    EXPECT_TRUE(target.isActive());
    EXPECT_EQ(host.Get<ActionImage>(), nullptr);
}

TEST_F(FrameActionTest, RotationTurnsOnePerDurationWithoutEnd) {
    Object& host = Object::Create("Host");
    auto& rotation = host.Add<ActionRotation360>();
    rotation.duration = 2;
    rotation.Run();
    // A single step of 0.5 s out of a 2 s turn is a quarter: 0.5 / 2 × 360 = 90 degrees.
    RunFrames(1, 0.5f);
    EXPECT_NEAR(host.transform().worldRotation(), 90, 0.01f);
    // Six steps of 0.5 s make 3 s in total, past the duration, yet the action must still be on the
    // host.
    RunFrames(5, 0.5f);
    EXPECT_NE(host.Get<ActionRotation360>(), nullptr);
}

TEST_F(FrameActionTest, ActionsStartPausedWhateverTheyWereGiven) {
    Object& host = Object::Create("Host");
    auto& rotation = host.Add<ActionRotation360>();
    rotation.duration = 1;
    // Run() was not called, so ten frames must add nothing to the running time.
    RunFrames(10);
    EXPECT_EQ(rotation.runningTime, 0);

    // Without a duration the progress stays at 0 and the action never ends by time.
    Object& other = Object::Create("Other");
    auto& blink = other.Add<ActionBlink>();
    blink.Run();
    RunFrames(10);
    EXPECT_EQ(blink.percentage, 0);
    EXPECT_NE(other.Get<ActionBlink>(), nullptr);
}

}  // namespace
}  // namespace zilun

namespace zilun {
namespace {

class HomeButtonTest : public UIKitFixture {};

TEST_F(HomeButtonTest, SlidesInFromBelowThenBobs) {
    StartScene();
    Object& button = Object::Create("BtnPlay", &canvas());
    button.transform().sizeDelta = {300, 200};
    auto& action = button.Add<ActionHomeBtn>();
    action.ptNormal = {0, -300};
    RunFrames(1);
    action.RunAction();
    const float canvasHeight = sceneRoot().sizeCanvas.y;
    // The slide starts half a canvas height plus the button's own height of 200 below the middle,
    // which puts it out of sight.
    EXPECT_FLOAT_EQ(button.transform().anchoredPosition.y, -canvasHeight / 2 - 200);

    int frames = 0;
    // The cap on frames turns a slide that does not finish into a failed check instead of an
    // endless loop.
    while (!action.isActionFinish && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    // The slide takes 0.3 s, which is 18 frames at 60 a second; two frames of slack cover the
    // start and the end.
    EXPECT_NEAR(frames, 0.3f * 60, 2);
    EXPECT_NEAR(button.transform().anchoredPosition.y, -300, 0.5f);
    // Both starting values lie outside the expected range of -320 to -280 on the far side, so the
    // first frame replaces them.
    float lowest = 0;
    float highest = -1000;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        RunFrames(1);
        lowest = std::min(lowest, button.transform().anchoredPosition.y);
        highest = std::max(highest, button.transform().anchoredPosition.y);
    }
    // The bob swings 20 units either way around ptNormal, whose y is -300.
    EXPECT_NEAR(highest, -280, 1);
    EXPECT_NEAR(lowest, -320, 1);
}

TEST_F(HomeButtonTest, LoadingViewLoopsItsPictures) {
    StartScene();
    Object& loading = PrefabCache::main()
                          .Load("Common/Prefab/UIKit/UIViewLoading/UIViewLoading")
                          ->Instantiate(&canvas());
    auto& view = loading.Require<UIViewLoading>();
    ASSERT_TRUE(view.acImage);
    EXPECT_EQ(view.acImage->listPic.size(), 68u);
    EXPECT_EQ(view.acImage->listPic[67], "Common/UI/UIKit/UIViewLoading/loading_animate67");
    // Textures are told apart by address, so the cache must later return the same object that the
    // view displayed, not an equal copy.
    std::set<const Texture*> shown;
    // The run has to last for at least one full loop, since a picture not reached in time would
    // fail the check below.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        RunFrames(1);
        shown.insert(view.imageLoading->texture.get());
    }
    // Every picture was found and shown, and the loop goes on.
    for (const std::string& pic : view.acImage->listPic) {
        const TexturePtr texture = TextureCache::main().Load(pic);
        ASSERT_TRUE(texture) << pic;
        EXPECT_TRUE(shown.contains(texture.get())) << pic;
    }
    EXPECT_TRUE(view.acImage);
    view.Show(false);
    EXPECT_FALSE(loading.isActive());
}

}  // namespace
}  // namespace zilun
