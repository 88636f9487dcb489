/*
 * Forwards each request of the views to a singleton of the app: key lookups to the string, colour
 * and image tables, loads to the caches, sounds to the player. The scene getters read
 * AppSceneBase::main() anew at each call and answer null or zero while it is empty, so callers
 * must test the result; ShowOverCanvas throws instead. The pop-up functions for adding and
 * removing share the scene root's listPopup, whereas IsUnderPopup looks at the canvas's children
 * and not at that list.
 */
#include "framework/ui/view/app_links.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "engine/world/camera.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/app/device/device.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/scene/script_controller.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "framework/ui/view/back_key.h"

namespace zilun::app_links {

bool IsBlank(std::string_view text) { return Common::isBlankString(text); }

std::string TextOfKey(const std::string& key) { return Language::main().GetString(key); }

Color ColorOfKey(const std::string& key) { return ColorConfig::main().GetColor(key); }

std::string ImageOfKey(const std::string& key) { return ImageRes::main().GetImage(key); }

Border ImageBorderOfKey(const std::string& key) {
    // The blank test comes first, so the table is not asked about an empty key. An empty Border
    // stands for no nine-slice, and UIImage::UpdateImage compares against it.
    if (IsBlank(key) || !ImageRes::main().IsHasBoard(key)) return {};
    return ImageRes::main().GetImageBoard(key);
}

Template::Ptr LoadPrefab(const std::string& path) { return PrefabCache::main().Load(path); }

TexturePtr LoadTexture(const std::string& path) { return TextureCache::main().Load(path); }

void PlaySound(const std::string& path) {
    // Without a player the sound is dropped silently.
    if (const Handle<AudioPlay>& player = AudioPlay::main()) player->PlayFile(path);
}

void PlayButtonSound() {
    if (const Handle<AudioPlay>& player = AudioPlay::main()) player->PlayBtnSound();
}

bool IsLandscape() { return Device::isLandscape(); }

Object* MainCanvas() {
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    if (!root || !root->canvasMain) return nullptr;
    return &root->canvasMain->object();
}

Object* MainWorld() {
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    return root ? root->objMainWorld.get() : nullptr;
}

Camera* MainCamera() {
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    return root ? root->mainCamera.get() : nullptr;
}

Vec2 CanvasSize() {
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    return root ? root->sizeCanvas : Vec2(0);
}

UIViewController* RootViewController() {
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    return root ? root->rootViewController : nullptr;
}

bool IsUnderPopup(const Object& obj) {
    const Object* canvas = MainCanvas();
    if (!canvas) return false;
    // Direct children of the canvas alone are examined, so a UIViewPop deeper down does not count.
    // With children A, pop-up, B in that order, an object within A is under the pop-up and one
    // within B is not. An object inside the pop-up is not under it either, since a parent is drawn
    // before its children.
    return std::ranges::any_of(canvas->children(), [&obj](const Object* child) {
        return child->alive() && child->Get<UIViewPop>() && IsDrawnBefore(obj, *child);
    });
}

void ShowOverCanvas(Object& root) {
    const Handle<AppSceneBase>& scene = AppSceneBase::main();
    if (!scene)
        throw Error("\"{}\" cannot be shown over the canvas without a scene root", root.name);
    scene->ShowOverCanvas(root);
}

void AddOpenPopup(UIViewPop& pop) {
    if (const Handle<AppSceneBase>& root = AppSceneBase::main()) root->listPopup.emplace_back(&pop);
}

void RemoveOpenPopup(const UIViewPop* pop) {
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    if (!root) return;
    // A pop-up that was added twice leaves the list with one call.
    std::erase_if(root->listPopup,
                  [pop](const Handle<UIViewPop>& entry) { return !entry || entry.get() == pop; });
}

ScriptController* AttachScriptController(Object& root, UIViewController& controller) {
    auto& script = root.Add<ScriptController>();
    script.controller = &controller;
    return &script;
}

}  // namespace zilun::app_links
