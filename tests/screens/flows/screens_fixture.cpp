/*
 * Builds a small running scene for the screen tests: the engine, a camera, a scaled canvas and the
 * scene object, then a navigation with an empty page on it. The screens are registered only after
 * two frames have run on that scene, and the navigation becomes the root before its first page is
 * pushed.
 */
#include "screens_fixture.h"

#include "engine/canvas/canvas.h"
#include "engine/world/camera.h"
#include "framework/app/scene/app_scene_base.h"
#include "host/host.h"
#include "screens/router/screens_router.h"

namespace zilun {

void BlankPage::ViewDidLoad() {
    UIViewController::ViewDidLoad();
    Object& root = Object::Create("Home", objController.get());
    root.transform().Stretch();
    root.Add<UIView>().SetController(*this);
}

void ScreensFixture::StartScreens(Size screen, bool testFilesFirst, Platform platform) {
    EngineOptions options = EditorOptions(screen);
    options.platform = platform;
    if (testFilesFirst) {
        options.resourceFolders.insert(options.resourceFolders.begin(), resourceFolder());
        options.assetFolders.insert(options.assetFolders.begin(), assetFolder());
    }
    // The options are handed over here, so the platform and folder order must be settled before
    // this call.
    StartEngine(options);
    // A phone runs the host's plug-in classes.
    if (platform == Platform::Android) {
        RegisterHost({.appName = "Zilun",
                      .version = "1.0.0",
                      .package = "org.zilun.test",
                      .channel = "xiaomi"});
    }
    Object& camera = Object::Create("Main Camera");
    camera.Add<Camera>();
    Object& canvasObject = Object::Create("Canvas");
    Canvas& mainCanvas = canvasObject.Add<Canvas>();
    canvasObject.Add<CanvasScaler>().Set({2048, 1536}, 0);
    AppSceneBase& scene = Object::Create("AppScene").Add<AppSceneBase>();
    // The scene object gets its canvas and camera before the first frame runs.
    scene.canvasMain = &mainCanvas;
    scene.mainCamera = camera.Get<Camera>();
    RunFrames(2);
    RegisterScreens();
    sceneRoot().SetRootViewController(&navi);
    navi.Push(&home);
    RunFrames(2);
}

}  // namespace zilun
