#pragma once

#include <vector>

#include "engine/base/singleton.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace zilun {

/// Draws the scene: the world through the active camera, far to near, then each canvas over it.
/// The graphics device is opened on first use, so a run that never draws never pays for one.
class Renderer : public Singleton<Renderer> {
public:
    /// Draws the scene at the screen's size and reads it back.
    TexturePtr CaptureScreen(PixelFormat format = PixelFormat::ARGB32);

    /// Every active object, of the world and then of the canvases, parents first.
    static std::vector<Object*> ObjectsInDrawingOrder();

    /// The box around an object on screen, in pixels from the bottom left.
    static Rect ScreenBounds(const Object& object);
};

}  // namespace zilun
