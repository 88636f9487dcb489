/*
 * Accepts the game's calls for picking or taking a picture and does no more than log them, so a
 * caller must not wait for a message to the object it named.
 */
#include "host/image_util/image_util_host.h"

#include "engine/base/log.h"

namespace zilun {

void RegisterImageUtilHost(JavaRegistry& registry) {
    registry.Define("com.keltra.common.ImageUtil")
        .Static("SetObjectInfo",
                [](const std::string& objName, const std::string& objMethod) {
                    LOG_DEBUG("host: pictures would go to {}.{}", objName, objMethod);
                })
        .Static("OpenSystemImageLib",
                [] { LOG_DEBUG("host: no picture library on a desktop; nothing is picked"); })
        .Static("OpenSystemCameraApp",
                [] { LOG_DEBUG("host: no camera on a desktop; nothing is taken"); });
}

}  // namespace zilun
