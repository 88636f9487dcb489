/*
 * Finds the camera that draws the world and converts points between world and screen. Both
 * conversions go through view(), which gathers the object's pose and the lens fields into one
 * WorldView, so they describe the same picture. Render() hands the camera itself to the renderer,
 * with the target's size in place of the screen's.
 */
#include "engine/world/camera.h"

#include "engine/canvas/canvas.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(Camera, Component) {
    schema.Field("orthographic", &Camera::orthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("background", &Camera::background);
}

namespace {

// Searches depth first, a parent before its children. An inactive object hides its whole subtree,
// while a disabled camera is passed over and the children below it are still searched.
Camera* FindCamera(const Object& object) {
    if (!object.isActive()) return nullptr;
    if (auto* camera = object.Get<Camera>(); camera && camera->enabled) return camera;
    for (const Object* child : object.children()) {
        if (Camera* camera = FindCamera(*child)) return camera;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Active() {
    // Canvases hold most objects and never a camera that draws the world.
    for (const Object* root : Scene::main().roots()) {
        // Looks at the root alone, so one canvas there spares the walk through everything under
        // it.
        if (root->Get<Canvas>()) continue;
        if (Camera* camera = FindCamera(*root)) return camera;
    }
    return nullptr;
}

WorldView Camera::view(Size screen) const {
    return {orthographic,
            transform().worldPosition(),
            transform().worldRotation(),
            orthographicSize,
            fieldOfView,
            screen};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return view(Screen::main().size()).ToScreen(point);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return view(Screen::main().size()).ToWorld(point);
}

void Camera::Render(RenderTarget& target) const {
    target.Assign(Renderer::main().DrawWorld(*this, target.size()));
}

}  // namespace zilun
