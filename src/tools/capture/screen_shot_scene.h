#pragma once

#include "engine/base/singleton.h"
#include "engine/template/template.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/ui/controller/navi_view_controller.h"

namespace zilun {

class UIScreenShotController;

/// The capture tool's root: the tool view over a navigation whose one page is the screen being
/// captured. Creating it closes the store-review gate, so that every screen is captured as a store
/// reviewer sees it, and puts the game screen's rating prompt out of reach.
class ScreenShotViewController : public NaviViewController,
                                 public Singleton<ScreenShotViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/ScreenShot/UIScreenShotController";
    static constexpr int kNoCommentDays = 100000;

    void Init();
    void ViewDidLoad() override;
    void LayOutView() override;
    void CreateUI();

    Prefab<UIScreenShotController> uiPrefab;
    Handle<UIScreenShotController> ui;
};

/// The scene root of the capture tool.
class ScreenShotScene : public AppSceneBase {
public:
    void RunApp() override;
};

}  // namespace zilun
