#pragma once

#include "engine/base/singleton.h"

namespace zilun {

/// The height, in canvas units, that the banner advert takes at the bottom of the screen; 0 while
/// none is shown. The advert front writes it and the layouts that make room for the banner read it.
struct BannerSpace : Singleton<BannerSpace> {
    float heightAdCanvas = 0;
};

}  // namespace zilun
