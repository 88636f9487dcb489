#pragma once

#include <memory>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace zilun {

class Camera;
namespace sdl {
class Device;
}

/// Draws the scene: the world through the active camera, far to near, then each canvas over it.
/// The graphics device is opened on first use, so a run that never draws never pays for one.
///
/// A still screen costs nothing: each frame's paint list is compared with the last one drawn,
/// and an equal one is not drawn again.
class Renderer : public Singleton<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// Draws the scene at the screen's size and reads it back.
    TexturePtr CaptureScreen(PixelFormat format = PixelFormat::ARGB32);

    /// Draws the scene if it looks different from the last drawing, and shows it in the window
    /// when there is one. True when it drew.
    bool DrawIfChanged();
    /// Shows the last drawing in the window again, as after the window was uncovered or resized.
    void Present();
    /// How many times the scene has been drawn.
    int framesDrawn() const { return framesDrawn_; }

    /// The world alone as `camera` sees it, at `size`.
    TexturePtr DrawWorld(const Camera& camera, Size size);

    /// What the scene would draw now on a screen of that size.
    static std::vector<DrawBatch> PaintScene(Size screen);

    /// Every active object, of the world and then of the canvases, parents first.
    static std::vector<Object*> ObjectsInDrawingOrder();

    /// The box around an object on screen, in pixels from the bottom left.
    static Rect ScreenBounds(const Object& object);

    /// The window takes over the drawing; null goes back to drawing off the screen.
    void UseDevice(std::unique_ptr<sdl::Device> device);
    /// The device drawn with so far, if any.
    sdl::Device* device() const { return device_; }

private:
    sdl::Device& EnsureDevice();
    void DrawBatches(std::vector<DrawBatch> batches, Size screen, Color clear, bool forWindow);

    std::unique_ptr<sdl::Device> window_;
    sdl::Device* device_ = nullptr;  ///< The window's, or the one off the screen.
    std::vector<DrawBatch> last_;
    Size lastSize_{0};
    Color lastClear_;
    bool hasLast_ = false;
    int framesDrawn_ = 0;
};

}  // namespace zilun
