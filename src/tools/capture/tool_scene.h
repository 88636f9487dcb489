#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zilun {

class Engine;

/// Builds the capture tool's scene: camera, canvas, world and the tool's scene root, which shows
/// the tool on its first frames. The host's plug-in classes must be registered first.
void BuildToolScene();

/// Runs the automatic capture and the resize run to their end on the virtual clock, without a
/// window, telling `progress` of each step. Gives the message of what stopped it, or none.
std::optional<std::string> RunCaptureHeadless(
    Engine& engine, const std::function<void(const std::string&)>& progress);

}  // namespace zilun
