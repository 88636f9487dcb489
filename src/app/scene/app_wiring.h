#pragma once

#include <memory>

#include "framework/app/scene/app_services.h"

namespace zilun {

/// Where the layers above the framework meet it: the services behind the scene root's start-up,
/// the screens behind the screen router, and the home page of the root navigation controller.
/// Everything is connected here and nowhere else.
void ConnectLayers();

/// The services that the scene root starts.
std::unique_ptr<AppServices> MakeAppServices();

}  // namespace zilun
