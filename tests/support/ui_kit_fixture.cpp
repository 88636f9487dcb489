/*
 * Builds the smallest scene that interface tests need: a camera, a canvas and a scene root that
 * points to both. StartScene must run before the other helpers, because they reach the canvas
 * through the scene root and tap through the driver.
 */
#include "support/ui_kit_fixture.h"

#include <filesystem>

#include "engine/canvas/canvas.h"
#include "engine/system/screen.h"
#include "engine/world/camera.h"
#include "framework/app/scene/app_scene_base.h"

namespace zilun {

EngineOptions UIKitFixture::EditorOptions(Size screen) {
    EngineOptions options;
    options.platform = Platform::Editor;
    options.screenSize = screen;
    const Path edition = BuiltEdition("idiom");
    options.resourceFolders.push_back(edition / "resources");
    options.assetFolders.push_back(edition / "assets");
    return options;
}

void UIKitFixture::StartScene(Size screen, Platform platform) {
    EngineOptions options = EditorOptions(screen);
    // Replaces only the platform; the stores remain those of the editor options.
    options.platform = platform;
    StartEngine(std::move(options));

    Object& camera = Object::Create("Main Camera");
    camera.Add<Camera>();
    Object& canvasObject = Object::Create("Canvas");
    Canvas& mainCanvas = canvasObject.Add<Canvas>();
    Object& root = Object::Create("AppScene");
    AppSceneBase& scene = root.Add<AppSceneBase>();
    // Both links are set before the first frames run, so the scene root never updates without
    // them.
    scene.canvasMain = &mainCanvas;
    scene.mainCamera = camera.Get<Camera>();
    RunFrames(2);
}

// Dereferences without a check, so a scene root must exist.
AppSceneBase& UIKitFixture::sceneRoot() const { return *AppSceneBase::main(); }

Object& UIKitFixture::canvas() const { return sceneRoot().canvasMain->object(); }

Vec2 UIKitFixture::CentreOf(const Object& object) const {
    const Vec2 centre = object.transform().worldBounds().centre();
    // World y grows upwards while the driver counts from the top, so y is flipped: on a screen
    // 1920 high, a centre at y 1800 becomes 120.
    return {centre.x, static_cast<float>(Screen::main().height()) - centre.y};
}

void UIKitFixture::TapOn(const Object& object) { TapAt(CentreOf(object)); }

void UIKitFixture::TapAt(Vec2 topLeftPixels) { driver().Tap(topLeftPixels); }

}  // namespace zilun
