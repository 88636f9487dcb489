#include "framework/app/device/device.h"

#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "framework/app/device/platform_wrapper.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/layout/layouts/banner_space.h"

namespace zilun {
namespace {

struct DeviceState : Singleton<DeviceState> {
    ChangeDetector orientation;
    ChangeDetector screenWidth;
    ChangeDetector screenHeight;
    Handle<Camera> camera;
    bool cameraSet = false;
};

}  // namespace

bool ChangeDetector::Check(int present) {
    if (previous == 0 && current == 0) {
        previous = present;
        current = present;
    }
    current = present;
    const bool changed = current != previous;
    previous = current;
    return changed;
}

int Device::heightSystemTopBar() {
    return CommonPlatformWrapper::platform()->getHeightSystemTopBar();
}

int Device::heightSystemHomeBar() {
    return CommonPlatformWrapper::platform()->getHeightSystemHomeBar();
}

bool Device::isLandscape() { return Screen::main().width() > Screen::main().height(); }

bool Device::isLandscapeLeft() {
    return Common::isEditor() || Screen::main().orientation() == Orientation::LandscapeLeft;
}

bool Device::isLandscapeRight() {
    return !Common::isEditor() && Screen::main().orientation() == Orientation::LandscapeRight;
}

int Device::offsetTop() { return isLandscape() ? 0 : heightSystemTopBar(); }

int Device::offsetBottom() { return isLandscape() ? 0 : heightSystemHomeBar(); }

int Device::offsetLeft() { return 0; }

int Device::offsetRight() {
    if (!isLandscape()) return 0;
    return isLandscapeRight() ? heightSystemHomeBar() : heightSystemTopBar();
}

float Device::offsetLeftWorld() {
    return Common::ScreenToWorldWidth(camera(), static_cast<float>(offsetLeft()));
}

float Device::offsetRightWorld() {
    return Common::ScreenToWorldWidth(camera(), static_cast<float>(offsetRight()));
}

float Device::offsetTopWorld() {
    return Common::ScreenToWorldWidth(camera(), static_cast<float>(offsetTop()));
}

float Device::offsetBottomWorld() {
    return Common::ScreenToWorldWidth(camera(), static_cast<float>(offsetBottom()));
}

float Device::offsetBottomWithAdBannerWorld() {
    const Vec2 canvas = AppSceneBase::main() ? AppSceneBase::main()->sizeCanvas : Vec2(0);
    const float bannerWorld =
        Common::CanvasToWorldHeight(camera(), canvas, BannerSpace::main().heightAdCanvas);
    return offsetBottomWorld() + bannerWorld * 1.1f;
}

bool Device::isDeviceDidRotation() {
    const int orientation = static_cast<int>(Screen::main().orientation());
    const bool changed = DeviceState::main().orientation.Check(orientation);
    if (changed) LOG_DEBUG("DeviceDidRotation Screen.orientation={}", orientation);
    return changed;
}

bool Device::isScreenDidChange() { return isScreenWidthDidChange() || isScreenHeightDidChange(); }

bool Device::isScreenWidthDidChange() {
    return DeviceState::main().screenWidth.Check(Screen::main().width());
}

bool Device::isScreenHeightDidChange() {
    const bool changed = DeviceState::main().screenHeight.Check(Screen::main().height());
    if (changed) LOG_DEBUG("isScreenHeightDidChange Screen.height={}", Screen::main().height());
    return changed;
}

void Device::InitOrientation() {
    const bool pad = AppCheckGate::appForPad();
    Screen::main().autoRotation = {
        .portrait = !pad, .portraitUpsideDown = !pad, .landscapeLeft = pad, .landscapeRight = pad};
}

Vec2 Device::sizeDesign() {
    if (Object* canvas = Scene::main().Find("Canvas")) {
        if (auto* scaler = canvas->Get<CanvasScaler>()) return scaler->referenceResolution();
    }
    return {0, 0};
}

bool Device::isiPhoneX() { return CommonPlatformWrapper::platform()->isiPhoneX(); }

Camera* Device::camera() {
    DeviceState& state = DeviceState::main();
    if (!state.cameraSet && !state.camera && AppSceneBase::main()) {
        state.camera = AppSceneBase::main()->mainCamera;
    }
    return state.camera;
}

void Device::SetCamera(Camera* cam) {
    DeviceState::main().camera = cam;
    DeviceState::main().cameraSet = true;
}

}  // namespace zilun
