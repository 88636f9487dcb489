#pragma once

#include "engine/base/math.h"
#include "engine/system/screen.h"

namespace zilun {

class Camera;

/// Keeps a value and tells whether it changed since it was last asked. The very first question
/// only takes the value and reports no change.
class ChangeDetector {
public:
    bool Check(int present);

    int previous = 0;
    int current = 0;
};

/// How the device is held, the system bars that the screens keep clear of, and screen changes.
class Device {
public:
    /// Pixels, asked of the platform on every read.
    static int heightSystemTopBar();
    static int heightSystemHomeBar();

    static bool isLandscape();
    static bool isLandscapeLeft();
    static bool isLandscapeRight();

    // The system-bar insets in pixels: top and bottom in portrait, the right side in landscape.
    static int offsetTop();
    static int offsetBottom();
    static int offsetLeft();
    static int offsetRight();
    static float offsetLeftWorld();
    static float offsetRightWorld();
    static float offsetTopWorld();
    static float offsetBottomWorld();
    /// The bottom inset with room for the banner advert, for the letter wheel.
    static float offsetBottomWithAdBannerWorld();

    static bool isDeviceDidRotation();
    /// Asks the width first, and the height only when the width did not change.
    static bool isScreenDidChange();
    static bool isScreenWidthDidChange();
    static bool isScreenHeightDidChange();

    /// Lets the screen turn between the two landscape ways for the tablet edition, and between the
    /// two upright ways for the phone.
    static void InitOrientation();

    /// The reference resolution of the main canvas's scaler.
    static Vec2 sizeDesign();
    static bool isiPhoneX();

    /// The scene root's main camera, unless one was set.
    static Camera* camera();
    static void SetCamera(Camera* cam);
};

}  // namespace zilun
