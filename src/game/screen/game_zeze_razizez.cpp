#include "game/screen/game_zeze_razizez.h"

#include "engine/template/schema.h"
#include "framework/app/device/device.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "game/wheel/letter_connect.h"

namespace zilun {

ZILUN_COMPONENT(GameZezeRazizez, GameBase) {
    schema.Field("letterConnectPrefab", &GameZezeRazizez::letterConnectPrefab);
}

void GameZezeRazizez::UpdateGuankaLevel(int /*level*/) {
    if (LetterConnect* old = letterConnect.get()) old->object().Destroy();
    LetterConnect& wheel = letterConnectPrefab.Instantiate(&object());
    UIViewController::ClonePrefabRectTransform(letterConnectPrefab.source(), wheel.object());
    const Vec3 at = wheel.transform().localPosition();
    wheel.transform().SetLocalPosition({at.x, at.y, -1});
    letterConnect = &wheel;
    LayOut();
    wheel.UpdateItem();
}

void GameZezeRazizez::LayOut() {
    if (transform().width() <= 0 || !letterConnect) return;
    LetterConnect& wheel = *letterConnect;
    const Vec2 world = Common::GetWorldSize(Common::GetMainCamera());
    const float o = Device::offsetBottomWithAdBannerWorld();
    const float z = wheel.transform().localPosition().z;
    if (Device::isLandscape()) {
        wheel.transform().SetSize({world.x * 0.5f * RATIO_RECT, (world.y - 2 * o) * RATIO_RECT});
        wheel.transform().SetLocalPosition({world.x * 0.25f, 0, z});
    } else {
        const float b = (world.y * 0.5f - o) * RATIO_RECT;
        wheel.transform().SetSize({world.x * RATIO_RECT, b});
        wheel.transform().SetLocalPosition({0, o - world.y * 0.5f + b * 0.5f, z});
    }
    wheel.LayOut();
}

}  // namespace zilun
