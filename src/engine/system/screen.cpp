/*
 * Holds the screen's size at one pixel or more each way, refits every canvas when it changes, and
 * derives the orientation from it.
 */
#include "engine/system/screen.h"

#include "engine/canvas/canvas.h"

namespace zilun {

void Screen::Resize(Size size) {
    size_ = glm::max(size, Size(1));
    for (Canvas* canvas : Canvas::All()) canvas->Fit();
}

Orientation Screen::orientation() const {
    // A square screen counts as portrait.
    if (size_.x > size_.y)
        return isFlipped ? Orientation::LandscapeRight : Orientation::LandscapeLeft;
    return isFlipped ? Orientation::PortraitUpsideDown : Orientation::Portrait;
}

}  // namespace zilun
