#pragma once

#include "engine/java/java_registry.h"

namespace zilun {

/// Makes "com.keltra.common.ImageUtil" known to the bridge. A desktop has neither the system's
/// picture library nor a camera: the calls are accepted and logged, and no picture comes back.
void RegisterImageUtilHost(JavaRegistry& registry);

}  // namespace zilun
