#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"
#include "engine/template/template.h"

namespace zilun {

class Camera;
class Object;
class ScriptController;
class UIViewController;
class UIViewPop;

/// What the UI kit takes from the app around it: the string, colour and image tables, the caches,
/// the sound player and the scene root. Every view and controller goes through these, so the kit
/// meets the rest of the framework in this one place.
namespace app_links {

bool IsBlank(std::string_view text);

std::string TextOfKey(const std::string& key);
Color ColorOfKey(const std::string& key);
/// The picture path of an image-table key, and its nine-slice border when it has one.
std::string ImageOfKey(const std::string& key);
Border ImageBorderOfKey(const std::string& key);

Template::Ptr LoadPrefab(const std::string& path);
TexturePtr LoadTexture(const std::string& path);

void PlaySound(const std::string& path);
void PlayButtonSound();

bool IsLandscape();

/// The scene root's parts; null, or zero, while there is no scene root.
Object* MainCanvas();
Object* MainWorld();
Camera* MainCamera();
Vec2 CanvasSize();
UIViewController* RootViewController();

/// Whether a template pop-up, open or still closing, is drawn over `obj`.
bool IsUnderPopup(const Object& obj);
/// Puts a screen's root object over everything on the main canvas, where the root controller's
/// screens would lie (see AppSceneBase::ShowOverCanvas).
void ShowOverCanvas(Object& root);

/// The scene root's list of open pop-ups. Removing also drops the entries of pop-ups that are gone;
/// null drops only those.
void AddOpenPopup(UIViewPop& pop);
void RemoveOpenPopup(const UIViewPop* pop);

/// The component on a controller's root object that points back to the controller.
ScriptController* AttachScriptController(Object& root, UIViewController& controller);

}  // namespace app_links

}  // namespace zilun
