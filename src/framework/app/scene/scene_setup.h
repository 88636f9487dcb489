#pragma once

#include <memory>

#include "framework/app/scene/app_scene_base.h"

namespace zilun {

/// Builds what a scene root stands on: the main camera on paper, the main canvas with its
/// scaler, the main world with its background sprite and the sound player; then `root` on its
/// own object, named as the plug-in addresses it.
void BuildSceneRoot(std::unique_ptr<AppSceneBase> root);

}  // namespace zilun
