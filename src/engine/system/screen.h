#pragma once

#include "engine/base/math.h"
#include "engine/base/singleton.h"

namespace zilun {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game draws on. It can have any size; a window shows it scaled.
class Screen : public Singleton<Screen> {
public:
    /// The ways of holding the device that the screen turns with.
    struct AutoRotation {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
    };

    Size size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }

    /// Takes effect at once, for the canvases too.
    void Resize(Size size);

    /// Follows the screen's shape; `isFlipped` picks between its two orientations.
    Orientation orientation() const;

    bool isFlipped = false;
    AutoRotation autoRotation;

private:
    Size size_{1080, 1920};
};

}  // namespace zilun
