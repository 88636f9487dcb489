/*
 * Sets up the capture tool's root screen: the scene makes the view controller its root, and the
 * controller loads its view template in Init, instantiates it once its own view has loaded, and
 * fits it again at each layout.
 */
#include "tools/capture/screen_shot_scene.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/consts/app_common.h"
#include "framework/app/gate/app_check_gate.h"
#include "tools/capture/ui_screen_shot_controller.h"

namespace zilun {

ZILUN_COMPONENT(ScreenShotScene, AppSceneBase) {}

void ScreenShotViewController::Init() {
    AppCheckGate::SetAppCheckFinished(false);
    AppCommon::USER_COMMENT_DAY_STEP() = kNoCommentDays;
    uiPrefab = PrefabCache::main().Load(PREFAB);
    // Failing here names the template; CreateUI would otherwise return quietly and leave the tool
    // without a view.
    if (!uiPrefab) throw Error("the capture tool's view template {} is missing", PREFAB);
}

void ScreenShotViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    CreateUI();
    HideNavibar(true);
}

void ScreenShotViewController::CreateUI() {
    if (!uiPrefab || !objController) return;
    UIScreenShotController& made = uiPrefab.Instantiate();
    // The view gets its controller before it is placed and before `ui` makes it visible to other
    // code.
    made.SetController(*this);
    ClonePrefabRectTransform(uiPrefab.source(), made.object());
    ui = &made;
}

void ScreenShotViewController::LayOutView() {
    NaviViewController::LayOutView();
    LOG_DEBUG("ScreenShotViewController LayOutView");
    // A layout can be asked for while `ui` is still unset; the check lets it pass.
    if (uiPrefab && ui) ClonePrefabRectTransform(uiPrefab.source(), ui->object());
}

void ScreenShotScene::RunApp() {
    AppSceneBase::RunApp();
    SetRootViewController(&ScreenShotViewController::main());
}

}  // namespace zilun
