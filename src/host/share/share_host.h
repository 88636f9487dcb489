#pragma once

#include "engine/java/java_registry.h"

namespace zilun {

/// Makes "com.keltra.common.Share" known to the bridge. A desktop has no share targets: a share
/// copies its text and link to the clipboard, and "email" opens a mail link.
void RegisterShareHost(JavaRegistry& registry);

}  // namespace zilun
