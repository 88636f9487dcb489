/*
 * Builds the objects in the order in which the root needs them; imageBg and canvasCamera stay
 * unset, and the root skips their steps.
 */
#include "framework/app/scene/scene_setup.h"

#include "engine/audio/sound.h"
#include "engine/canvas/canvas.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/consts/app_common.h"

namespace zilun {

void BuildSceneRoot(std::unique_ptr<AppSceneBase> root) {
    // Common::GetMainCamera finds the camera by this name, as GetUICanvas finds "Canvas".
    Object& cameraObject = Object::Create("Main Camera");
    auto& camera = cameraObject.Add<Camera>();
    camera.background = Color::FromBytes(0xF7, 0xEE, 0xDC);

    Object& canvasObject = Object::Create("Canvas");
    auto& canvas = canvasObject.Add<Canvas>();
    canvasObject.Add<CanvasScaler>().Set({2048, 1536}, 0);

    Object& world = Object::Create("MainWorld");
    Object& background = Object::Create("SpriteBg", &world);
    background.Add<SpriteRenderer>();
    background.transform().z = 10;

    Object::Create("AudioPlayer").Add<AudioSource>();

    root->canvasMain = &canvas;
    root->objMainWorld = &world;
    root->objSpriteBg = &background;
    // Comes last, since the root's creation already uses the handles and the camera.
    Object::Create(AppCommon::NAME_SCENE_APPSCENE).Add(std::move(root));
}

}  // namespace zilun
