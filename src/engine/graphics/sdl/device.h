#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/painter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace zilun::sdl {

/// Draws paint lists with SDL's renderer into a texture of the screen's size, which it reads back
/// or shows in a window. Without a window it works off the screen: SDL's offscreen video driver
/// gives OpenGL through EGL, and where that is missing SDL's own software renderer serves.
class Device {
public:
    /// The one device that draws off the screen, opened on first use and kept for the process:
    /// graphics drivers do not take kindly to being loaded and unloaded for each run of a test.
    /// Throws when neither way of drawing off the screen works.
    static Device& Offscreen();
    /// Closes it, as a window must before it chooses a video driver of its own.
    static void CloseOffscreen();
    /// Draws into `window`, which must outlive the device.
    static std::unique_ptr<Device> ForWindow(SDL_Window* window);

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    bool hasWindow() const { return window_ != nullptr && !ownsWindow_; }
    const char* name() const;

    /// Replaces the screen's contents with the batches over `clear`. With `forWindow`, a drawing
    /// that the window shows pixel for pixel goes straight into the window, to be shown by
    /// Present; otherwise, and always without a window, into the screen texture.
    void Draw(const std::vector<DrawBatch>& batches, Size screen, Color clear,
              bool forWindow = false);
    /// Whether the last drawing went straight into the window. Present shows it once; after
    /// that it is gone, and neither ReadBack nor another Present has it: draw it again.
    bool drewInWindow() const { return drewInWindow_; }
    /// The screen texture as it was last drawn, rows from the bottom up.
    TexturePtr ReadBack(PixelFormat format);
    /// Lets go of every texture, as at the end of a run.
    void ForgetTextures();
    /// Shows the screen texture in the window, as large as fits, with black bars beside it.
    void Present();
    /// Waits until what was drawn and shown so far is really in the pixels: a graphics driver
    /// may only queue its work, and a measure of a frame must not stop before the work is done.
    void Finish();

    /// How many pictures the device holds a copy of.
    std::size_t heldTextures() const { return textures_.size(); }

    /// The window's area in drawable pixels; the screen is shown scaled into it.
    Size outputSize() const;
    /// Where the screen sits in the window's drawable area, from the top left.
    Rect screenArea() const;

private:
    Device() = default;
    static std::unique_ptr<Device> OpenOffscreen();
    bool CreateRenderer(SDL_Window* window, bool software, bool vsync = false);
    struct Cached;
    /// The device's copy of `texture`, made or brought up to date; null when it cannot hold one.
    const Cached* Upload(const TexturePtr& texture);
    /// Hands `source`'s pixels to `texture`, made in the layout that DeviceFormat chose for it.
    /// Whether every pixel fully covers.
    bool CopyPixels(SDL_Texture* texture, const Texture& source) const;
    /// The device's layout for pixels of `format`.
    std::uint32_t DeviceFormat(PixelFormat format) const;
    void Sweep();

    struct Cached {
        std::weak_ptr<Texture> source;
        std::uint64_t version = 0;
        Size size{0};
        PixelFormat format = PixelFormat::ARGB32;
        SDL_Texture* texture = nullptr;
        /// Every pixel fully covers: drawn at full strength it needs no blending, which spares
        /// the device reading back what lies under it.
        bool opaque = false;
        /// When a drawing last used it, in seconds of game time.
        double lastDrawn = 0;
    };

    SDL_Window* window_ = nullptr;
    bool ownsWindow_ = false;
    bool ownsVideo_ = false;
    SDL_Surface* softwareSurface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    Size targetSize_{0};
    Size screenSize_{0};  ///< Of the last drawing.
    bool drewInWindow_ = false;
    int maxTextureSize_ = 4096;
    /// The renderer takes RGBA bytes as they are, so other layouts are turned into them here.
    bool takesRgba_ = false;
    double drawTime_ = 0;  ///< When the last drawing began, in seconds of game time.
    std::unordered_map<const Texture*, Cached> textures_;
};

}  // namespace zilun::sdl
