#pragma once

#include "framework/app/scene/app_scene_base.h"

namespace zilun {

/// The game's scene root: it runs the app with the real services and the root navigation
/// controller.
class AppScene : public AppSceneBase {
public:
    void RunApp() override;
    void InitAd();
    bool EnableAdVideo() const { return true; }

protected:
    std::unique_ptr<AppServices> MakeServices() override;
};

}  // namespace zilun
