/*
 * Drives a scene root through its start, layout, language switch and world background, with
 * services that record the calls instead of making them. BuildScene makes the camera, canvas and
 * world, hands them to a TestScene and adds it to an object, which already starts the first
 * services; frames then lead to the version check or straight to RunApp. The log belongs to the
 * fixture and is reached through a static pointer, so it must be set before the scene is added.
 * The channel file and the screen size decide which way a start takes.
 */
#include "framework/app/scene/app_scene_base.h"

#include <filesystem>
#include <fstream>

#include <algorithm>

#include "engine/base/bytes.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/ui_view.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

/// What the scene root asked of its services, in order.
struct ServiceLog {
    std::vector<std::string> calls;
    // Kept rather than called, so that a test decides when the version check ends and can look at
    // the scene while it is still waiting.
    std::function<void()> versionCheckFinished;
    bool cacheWasEmptyAtLookup = false;
};

class RecordingServices : public AppServices {
public:
    explicit RecordingServices(ServiceLog& log) : log_(log) {}

    void StartCountryLookup() override {
        log_.calls.emplace_back("country");
        const auto cache = Common::GetCachePath();
        // Looked at during the call, because a check after the start could not tell whether the
        // cache was emptied before the lookup or after it.
        log_.cacheWasEmptyAtLookup = std::filesystem::is_empty(cache);
    }
    void InitAdvertConfig() override { log_.calls.emplace_back("adverts"); }
    void AddServiceComponents(Object&) override { log_.calls.emplace_back("components"); }
    void StartVersionCheck(std::function<void()> finished) override {
        log_.calls.emplace_back("version check");
        log_.versionCheckFinished = std::move(finished);
    }

private:
    ServiceLog& log_;
};

class TestScene : public AppSceneBase {
public:
    // MakeServices takes no arguments, so the log reaches it through this static. It is
    // dereferenced there and must not be null when a scene asks for its services.
    static inline ServiceLog* log = nullptr;
    int runs = 0;

    void RunApp() override {
        AppSceneBase::RunApp();
        ++runs;
    }

protected:
    std::unique_ptr<AppServices> MakeServices() override {
        return std::make_unique<RecordingServices>(*log);
    }
};

/// A view that lays out the scene root again from inside its own layout, as a game screen under
/// the capture tool does.
class ReenteringView : public UIView {
public:
    int layouts = 0;
    void LayOut() override {
        ++layouts;
        AppSceneBase::main()->LayoutChild();
    }
};

class CountingView : public UIView {
public:
    int updates = 0;
    void UpdateLanguage() override { ++updates; }
};

class AppSceneBaseTest : public AppFixture {
protected:
    // The root's pointers and the static log are set before Add, since the root asks for its first
    // services inside that call: tests read the log right afterwards without running a frame.
    TestScene& BuildScene() {
        TestScene::log = &log_;
        auto& camera = Object::Create("Main Camera").Add<Camera>();
        camera.orthographicSize = 5;
        Object& canvasObject = Object::Create("Canvas");
        auto& canvas = canvasObject.Add<Canvas>();
        canvasObject.Add<CanvasScaler>().Set({2048, 1536}, 0);
        Object& world = Object::Create("MainWorld");
        Object& background = Object::Create("SpriteBg", &world);
        background.Add<SpriteRenderer>();
        auto root = std::make_unique<TestScene>();
        root->canvasMain = &canvas;
        root->objMainWorld = &world;
        root->objSpriteBg = &background;
        return static_cast<TestScene&>(Object::Create("AppScene").Add(std::move(root)));
    }

    ServiceLog log_;
};

TEST_F(AppSceneBaseTest, EmptiesTheCacheBeforeTheCountryLookup) {
    StartApp();
    const std::filesystem::path cache = Common::GetCachePath();
    std::ofstream(cache / "last-run-answer") << "{}";
    BuildScene();
    // The version check is missing here because no frame has run yet; it comes with the frames
    // after the start.
    EXPECT_EQ(log_.calls, (std::vector<std::string>{"country", "adverts", "components"}));
    EXPECT_TRUE(log_.cacheWasEmptyAtLookup);
}

TEST_F(AppSceneBaseTest, AFirstRunStoresTheDefaultsAndALaterRunKeepsWhatChanged) {
    StartApp(AndroidOptions(SystemLanguage::ChineseSimplified));
    BuildScene();
    Preferences& preferences = Preferences::main();
    EXPECT_EQ(Common::gold(), 10);
    EXPECT_EQ(preferences.GetInt("KEY_ENABLE_PLAYSOUND"), 1);
    EXPECT_EQ(preferences.GetInt("KEY_BACKGROUND_MUSIC"), 1);
    EXPECT_EQ(preferences.GetInt("STR_KEY_NOT_FIRST_RUN"), 1);
    EXPECT_EQ(preferences.GetInt("STR_KEY_LANGUAGE"), 40);
    EXPECT_EQ(Language::main().GetString("APP_NAME"), "字轮");
    Common::SetGold(3);
    Common::SetBool("KEY_BACKGROUND_MUSIC", false);
    // Written past Language, straight into the preferences, so only the next start can pick it up.
    // That start has the same Chinese system language, and the English name at the end shows that
    // the stored choice wins.
    preferences.SetInt("STR_KEY_LANGUAGE", 10);
    StopEngine();

    StartApp(AndroidOptions(SystemLanguage::ChineseSimplified));
    BuildScene();
    EXPECT_EQ(Common::gold(), 3);
    EXPECT_EQ(Preferences::main().GetInt("KEY_BACKGROUND_MUSIC"), 0);
    EXPECT_EQ(Preferences::main().GetInt("KEY_ENABLE_PLAYSOUND"), 1);
    EXPECT_EQ(Language::main().GetString("APP_NAME"), "Zilun");
}

TEST_F(AppSceneBaseTest, AFirstRunInALanguageWithoutAColumnStoresEnglish) {
    StartApp(AndroidOptions(SystemLanguage::Japanese));
    BuildScene();
    // The fallback itself is stored, not the device's language, so later starts read English from
    // the preferences.
    EXPECT_EQ(Preferences::main().GetInt("STR_KEY_LANGUAGE"), 10);
    EXPECT_EQ(Language::main().GetString("STR_MAIN_ONLY"), "Main");
}

TEST_F(AppSceneBaseTest, WhileTheGateIsClosedTheAppRunsWhenTheVersionCheckEnds) {
    StartApp();
    Screen::main().Resize({1920, 1080});
    TestScene& scene = BuildScene();
    RunFrames(3);
    EXPECT_EQ(log_.calls.back(), "version check");
    EXPECT_EQ(scene.runs, 0);
    // Calling an empty std::function throws, so the test stops here if no callback was handed
    // over.
    ASSERT_TRUE(log_.versionCheckFinished);
    log_.versionCheckFinished();
    EXPECT_EQ(scene.runs, 1);
    RunFrames(3);
    EXPECT_EQ(scene.runs, 1);
}

TEST_F(AppSceneBaseTest, AnOpenGateRunsTheAppAtOnceAndPortraitStartsATenthLater) {
    WriteChannel("taptap");
    StartApp();
    Screen::main().Resize({1080, 1920});
    TestScene& scene = BuildScene();
    // One frame of 0.05 s is short of the tenth of a second; two more bring the total to 0.15 s
    // and past it.
    RunFrames(1, 0.05f);
    EXPECT_EQ(scene.runs, 0);
    RunFrames(2, 0.05f);
    EXPECT_EQ(scene.runs, 1);
    EXPECT_EQ(std::ranges::count(log_.calls, "version check"), 0);
}

TEST_F(AppSceneBaseTest, FitsTheScalerAndTheWorldToTheScreenAndFollowsARotation) {
    WriteChannel("taptap");
    StartApp();
    Screen::main().Resize({1080, 1920});
    TestScene& scene = BuildScene();
    RunFrames(10);
    auto* scaler = Scene::main().Find("Canvas")->Get<CanvasScaler>();
    // Upright, the 2048 x 1536 reference is turned round and matched to the height, so the scale
    // is 1920 / 2048 = 0.9375. The camera's half height of 5 makes the world 10 units tall and 10
    // * 1080 / 1920 = 5.625 wide.
    EXPECT_EQ(scaler->referenceResolution(), Vec2(1536, 2048));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1);
    EXPECT_FLOAT_EQ(scene.scaleUI, 1920.0f / 2048);
    EXPECT_EQ(scene.objMainWorld->transform().size(), Vec2(5.625f, 10));

    Screen::main().Resize({1920, 1080});
    RunFrames(1);
    EXPECT_EQ(scaler->referenceResolution(), Vec2(2048, 1536));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0);
    // The height stays at 10 units and the width follows the new aspect, about 17.78.
    EXPECT_FLOAT_EQ(scene.objMainWorld->transform().size().x, 2 * 5 * 1920.0f / 1080);
}

TEST_F(AppSceneBaseTest, ALayoutStartedFromInsideTheLayoutReturnsAtOnce) {
    WriteChannel("taptap");
    StartApp();
    TestScene& scene = BuildScene();
    UIViewController controller;
    scene.SetRootViewController(&controller);
    ASSERT_TRUE(controller.objController);
    auto& view = Object::Create("View", controller.objController).Add<ReenteringView>();
    controller.view = &view;
    scene.LayoutChild();
    // The view calls LayoutChild from its own LayOut, which would recurse without end if the inner
    // call did not return. The second round reaching 2 shows that the guard is released once a
    // layout is over.
    EXPECT_EQ(view.layouts, 1);
    scene.LayoutChild();
    EXPECT_EQ(view.layouts, 2);
    // The controller is a local of this test, so the scene lets go of it before it is destroyed.
    scene.SetRootViewController(nullptr);
}

TEST_F(AppSceneBaseTest, SwitchingTheLanguageWithARefreshReachesTheShownScreen) {
    StartApp();
    TestScene& scene = BuildScene();
    UIViewController controller;
    scene.SetRootViewController(&controller);
    Object& viewObject = Object::Create("View", controller.objController);
    controller.view = &viewObject.Add<UIView>();
    // The label sits below the controller's view, not in its place, so an update has to travel
    // down the tree to be counted.
    auto& label = Object::Create("Label", &viewObject).Add<CountingView>();
    Language::main().SetLanguage(10, false);
    EXPECT_EQ(label.updates, 0);
    Language::main().SetLanguage(10, true);
    EXPECT_EQ(label.updates, 1);
    scene.SetRootViewController(nullptr);
}

TEST_F(AppSceneBaseTest, TheRootControllerKeepsClearOfTheSystemBars) {
    WriteChannel("taptap");
    HostInfo host = DefaultHost();
    host.statusBarHeight = 72;
    host.navigationBarHeight = 96;
    StartApp(AndroidOptions(), host);
    Screen::main().Resize({1080, 1920});
    TestScene& scene = BuildScene();
    RunFrames(10);
    // The scale is 2048 / 1920, so 1080 pixels make 1152 canvas units. The 72 and 96 pixel bars
    // become 76.8 and 102.4 units, which leaves a height of 1868.8.
    ASSERT_EQ(scene.sizeCanvas, Vec2(1152, 2048));
    UIViewController controller;
    scene.SetRootViewController(&controller);
    const float top = 72 * 2048 / 1920.0f;
    const float bottom = 96 * 2048 / 1920.0f;
    const auto expectSize = [&controller](Vec2 expected) {
        const Vec2 size = controller.objController->transform().size();
        EXPECT_NEAR(size.x, expected.x, 0.01f);
        EXPECT_NEAR(size.y, expected.y, 0.01f);
    };
    expectSize({1152, 2048 - top - bottom});
    EXPECT_NEAR(controller.objController->transform().worldBounds().y, 96, 0.01f) << "pixels";

    Screen::main().Resize({1920, 1080});
    Screen::main().isFlipped = true;
    RunFrames(2);
    const Vec2 canvas = scene.sizeCanvas;
    // In flipped landscape only the navigation bar takes room, and it takes it from the width; the
    // full height stays.
    expectSize({canvas.x - 96 * canvas.x / 1920, canvas.y});
    scene.SetRootViewController(nullptr);
}

TEST_F(AppSceneBaseTest, ASecondSceneRootLeavesTheFirstAsMain) {
    StartApp();
    TestScene& first = BuildScene();
    auto second = std::make_unique<TestScene>();
    // The second root is given no canvas or world, and the first must remain main although the
    // second is added later.
    Object::Create("Second").Add(std::move(second));
    EXPECT_EQ(AppSceneBase::main().get(), &first);
}

TEST_F(AppSceneBaseTest, ClearingTheWorldKeepsItsBackground) {
    StartApp();
    TestScene& scene = BuildScene();
    // The board has a child of its own, so clearing has to take whole branches and not just single
    // objects.
    Object& board = Object::Create("Board", scene.objMainWorld);
    Object::Create("Cell", &board);
    Object::Create("Wheel", scene.objMainWorld);
    scene.ClearMainWorld();
    std::vector<std::string> left;
    for (Object* child : scene.objMainWorld->children()) left.push_back(child->name);
    EXPECT_EQ(left, std::vector<std::string>{"SpriteBg"});
}

TEST_F(AppSceneBaseTest, TheWorldBackgroundCoversTheViewAndAMissingPictureLeavesIt) {
    // 200 × 100 pixels are 2 × 1 world units; the view of an upright 1080 × 1920 screen is
    // 5.625 × 10 of them, so only a scale of 10 covers it.
    WriteAsset("GameRes/bg.png", AsText(Texture::Create({200, 100})->EncodePng()));
    StartApp();
    Screen::main().Resize({1080, 1920});
    TestScene& scene = BuildScene();
    scene.UpdateWorldBg("GameRes/bg.png");
    const auto* renderer = scene.objSpriteBg->Get<SpriteRenderer>();
    ASSERT_TRUE(renderer->sprite);
    // Covering takes the larger of 5.625 / 2 and 10 / 1. Both axes get the same scale, so the
    // picture is cropped by the view and not stretched.
    EXPECT_FLOAT_EQ(scene.objSpriteBg->transform().scale.x, 10);
    EXPECT_FLOAT_EQ(scene.objSpriteBg->transform().scale.y, 10);

    const auto shown = renderer->sprite.texture;
    scene.UpdateWorldBg("GameRes/none.png");
    EXPECT_EQ(renderer->sprite.texture, shown);
}

}  // namespace
}  // namespace zilun
