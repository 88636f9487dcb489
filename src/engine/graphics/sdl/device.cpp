#include "engine/graphics/sdl/device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/pixels.h"

namespace zilun::sdl {
namespace {

Uint32 SdlFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::ARGB32: return SDL_PIXELFORMAT_ARGB32;
        case PixelFormat::RGBA32: return SDL_PIXELFORMAT_RGBA32;
        case PixelFormat::RGB24: return SDL_PIXELFORMAT_RGB24;
    }
    return SDL_PIXELFORMAT_ARGB32;
}

/// How long, in seconds of game time, a picture that no drawing uses keeps its copy on the device.
constexpr double kIdleSeconds = 2;

bool IsOpaque(const Texture& texture) {
    if (texture.format() == PixelFormat::RGB24) return true;
    const ByteSpan pixels = texture.rawPixels();
    const std::size_t alpha = texture.format() == PixelFormat::ARGB32 ? 0 : 3;
    for (std::size_t i = alpha; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Device> Device::OpenOffscreen() {
    std::unique_ptr<Device> device(new Device());
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // Headless drawing must never reach for a real display, whatever the environment says.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) device->ownsVideo_ = true;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        device->window_ =
            SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (device->window_) {
            device->ownsWindow_ = true;
            if (device->CreateRenderer(device->window_, false)) return device;
        }
    }
    LOG_DEBUG("renderer: no OpenGL off the screen ({}); drawing in software", SDL_GetError());
    if (device->CreateRenderer(nullptr, true)) return device;
    throw Error("cannot draw off the screen: {}", SDL_GetError());
}

namespace {

/// Never destroyed at exit: the driver's own memory stays reachable through it.
Device* offscreen = nullptr;

}  // namespace

Device& Device::Offscreen() {
    if (!offscreen) offscreen = OpenOffscreen().release();
    return *offscreen;
}

void Device::CloseOffscreen() { delete std::exchange(offscreen, nullptr); }

void Device::ForgetTextures() {
    for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    textures_.clear();
}

std::unique_ptr<Device> Device::ForWindow(SDL_Window* window) {
    std::unique_ptr<Device> device(new Device());
    device->window_ = window;
    if (!device->CreateRenderer(window, false, true)) {
        throw Error("cannot draw in the window: {}", SDL_GetError());
    }
    return device;
}

bool Device::CreateRenderer(SDL_Window* window, bool software, bool vsync) {
    if (software) {
        softwareSurface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        if (!softwareSurface_) return false;
        renderer_ = SDL_CreateSoftwareRenderer(softwareSurface_);
    } else {
        renderer_ = SDL_CreateRenderer(window, -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                           (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer_) {
            renderer_ =
                SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (!renderer_) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0) {
        maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    } else {
        maxTextureSize_ = 16384;
    }
    takesRgba_ = false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32) takesRgba_ = true;
    }
    LOG_DEBUG("renderer: {}", info.name);
    return true;
}

Device::~Device() {
    ForgetTextures();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (softwareSurface_) SDL_FreeSurface(softwareSurface_);
    if (ownsWindow_ && window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* Device::name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "none";
}

const Device::Cached* Device::Upload(const TexturePtr& texture) {
    Cached& cached = textures_[texture.get()];
    cached.lastDrawn = drawTime_;
    const bool current =
        cached.texture && cached.source.lock() == texture && cached.version == texture->version();
    if (current) return &cached;

    // The largest pictures are shrunk to what the device can hold.
    TexturePtr source = texture;
    if (texture->width() > maxTextureSize_ || texture->height() > maxTextureSize_) {
        const float scale =
            float(maxTextureSize_) / float(std::max(texture->width(), texture->height()));
        source = texture->Resized(glm::max(Size(Vec2(texture->size()) * scale), Size(1)));
    }
    const bool reuse = cached.texture && cached.size == source->size() &&
                       cached.format == source->format() && cached.source.lock() == texture;
    if (!reuse) {
        if (cached.texture) SDL_DestroyTexture(cached.texture);
        cached.texture =
            SDL_CreateTexture(renderer_, DeviceFormat(source->format()), SDL_TEXTUREACCESS_STATIC,
                              source->width(), source->height());
        if (!cached.texture) {
            LOG_WARNING("renderer: cannot hold a {}x{} picture: {}", source->width(),
                        source->height(), SDL_GetError());
            textures_.erase(texture.get());
            return nullptr;
        }
        SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
    }
    cached.opaque = CopyPixels(cached.texture, *source);
    cached.source = texture;
    cached.version = texture->version();
    cached.size = source->size();
    cached.format = source->format();
    texture->DropDecodedPixels();
    return &cached;
}

std::uint32_t Device::DeviceFormat(PixelFormat format) const {
    return takesRgba_ ? Uint32{SDL_PIXELFORMAT_RGBA32} : SdlFormat(format);
}

bool Device::CopyPixels(SDL_Texture* texture, const Texture& source) const {
    // Rows go up as they are, bottom row first; texture coordinates count from the bottom too.
    const int width = source.width();
    if (!takesRgba_) {
        const ByteSpan pixels = source.rawPixels();
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * BytesPerPixel(source.format()));
        return IsOpaque(source);
    }
    // A band of rows at a time, as RGBA: a picture not decoded yet comes straight from its file,
    // and is never held whole in either layout.
    constexpr int kBandRows = 64;
    const std::size_t rowBytes = std::size_t(width) * 4;
    Bytes band(rowBytes * std::min(kBandRows, source.height()));
    int bandStart = -1, low = 0, high = -1;  // the band's first row, and the rows it holds
    const auto send = [&] {
        if (high < low) return;
        const SDL_Rect area{0, low, width, high - low + 1};
        SDL_UpdateTexture(texture, &area, band.data() + std::size_t(low - bandStart) * rowBytes,
                          static_cast<int>(rowBytes));
        low = 0;
        high = -1;
    };
    // Every pixel's bits together, two pixels to a word: the top byte of each half is alpha.
    std::uint64_t covered = ~std::uint64_t{0};
    source.ForEachRgbaRow([&](int row, const std::uint8_t* rgba) {
        const int start = row / kBandRows * kBandRows;
        if (start != bandStart) {
            send();
            bandStart = start;
        }
        std::memcpy(band.data() + std::size_t(row - bandStart) * rowBytes, rgba, rowBytes);
        std::size_t i = 0;
        for (; i + 8 <= rowBytes; i += 8) {
            std::uint64_t pixels;
            std::memcpy(&pixels, rgba + i, 8);
            covered &= pixels;
        }
        if (i < rowBytes) {
            std::uint32_t last;
            std::memcpy(&last, rgba + i, 4);
            covered &= std::uint64_t{last} | std::uint64_t{last} << 32;
        }
        // The rows of a band come one after the other, in either direction.
        if (high < low) {
            low = high = row;
        } else {
            low = std::min(low, row);
            high = std::max(high, row);
        }
    });
    send();
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kAlpha = 0xFF000000FF000000;
    return (covered & kAlpha) == kAlpha;
}

void Device::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The copies of pictures that no drawing has used for a while go too: those of screens
        // under the one shown, say, which a software renderer would hold in the game's own
        // memory. They go up again when next drawn.
        const bool idle = it->second.lastDrawn + kIdleSeconds < drawTime_;
        if (it->second.source.expired() || idle) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void Device::Draw(const std::vector<DrawBatch>& batches, Size screen, Color clear, bool forWindow) {
    screen = glm::max(screen, Size(1));
    screenSize_ = screen;
    drawTime_ = Clock::main().now();
    // A screen that fills the window exactly is drawn there, sparing a copy of every pixel.
    drewInWindow_ = forWindow && hasWindow() && outputSize() == screen;
    if (drewInWindow_) {
        SDL_SetRenderTarget(renderer_, nullptr);
    } else if (!target_ || targetSize_ != screen) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                    screen.x, screen.y);
        if (!target_)
            throw Error("cannot make a {}x{} screen: {}", screen.x, screen.y, SDL_GetError());
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
        targetSize_ = screen;
    }
    if (!drewInWindow_) SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ChannelToByte(clear.r), ChannelToByte(clear.g),
                           ChannelToByte(clear.b), ChannelToByte(clear.a));
    SDL_RenderClear(renderer_);

    // Those that this drawing uses are kept; what the others free makes room for what it adds.
    for (const DrawBatch& batch : batches) {
        if (!batch.texture) continue;
        if (auto held = textures_.find(batch.texture.get()); held != textures_.end())
            held->second.lastDrawn = drawTime_;
    }
    Sweep();

    std::vector<SDL_Vertex> vertices;
    const float height = float(screen.y);
    for (const DrawBatch& batch : batches) {
        if (batch.indices.empty()) continue;
        const Cached* cached = batch.texture ? Upload(batch.texture) : nullptr;
        if (batch.texture && !cached) continue;
        SDL_Texture* texture = cached ? cached->texture : nullptr;
        if (batch.clip) {
            // Screen rectangles count from the bottom; SDL's from the top.
            const int left = static_cast<int>(std::floor(batch.clip->x));
            const int right = static_cast<int>(std::ceil(batch.clip->max().x));
            const int bottom = static_cast<int>(std::floor(batch.clip->y));
            const int top = static_cast<int>(std::ceil(batch.clip->max().y));
            const SDL_Rect clip{left, screen.y - top, std::max(right - left, 0),
                                std::max(top - bottom, 0)};
            if (clip.w == 0 || clip.h == 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        vertices.clear();
        vertices.reserve(batch.vertices.size());
        bool solid = true;
        for (const Vertex& vertex : batch.vertices) {
            const Uint8 alpha = ChannelToByte(vertex.color.a);
            solid = solid && alpha == 255;
            vertices.push_back({{vertex.position.x, height - vertex.position.y},
                                {ChannelToByte(vertex.color.r), ChannelToByte(vertex.color.g),
                                 ChannelToByte(vertex.color.b), alpha},
                                {vertex.uv.x, vertex.uv.y}});
        }
        // What covers fully is copied over what lies under it: the same pixels as blending gives,
        // for less work. Shapes without a texture blend by the renderer's own mode.
        const bool covers = solid && (!cached || cached->opaque);
        const SDL_BlendMode blend = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

TexturePtr Device::ReadBack(PixelFormat format) {
    if (!target_) return Texture::Create({0, 0}, format);
    auto texture = Texture::Create(targetSize_, format);
    auto pixels = texture->mutablePixels();
    const int rowBytes = targetSize_.x * BytesPerPixel(format);
    SDL_SetRenderTarget(renderer_, target_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SdlFormat(format), pixels.data(), rowBytes) != 0) {
        throw Error("cannot read the screen back: {}", SDL_GetError());
    }
    // SDL reads from the top row down; textures count rows from the bottom.
    for (int row = 0; row < targetSize_.y / 2; ++row) {
        auto* low = pixels.data() + std::size_t(row) * rowBytes;
        auto* high = pixels.data() + std::size_t(targetSize_.y - 1 - row) * rowBytes;
        std::swap_ranges(low, low + rowBytes, high);
    }
    return texture;
}

Size Device::outputSize() const {
    int width = 0, height = 0;
    // The window's drawable pixels, which on a dense screen outnumber its units.
    if (window_) {
        SDL_GetWindowSizeInPixels(window_, &width, &height);
    } else {
        width = screenSize_.x, height = screenSize_.y;
    }
    return {width, height};
}

Rect Device::screenArea() const {
    const Vec2 output(outputSize());
    const Vec2 screen(glm::max(screenSize_, Size(1)));
    const float scale = std::min(output.x / screen.x, output.y / screen.y);
    const Vec2 shown = screen * scale;
    return {std::round((output.x - shown.x) / 2), std::round((output.y - shown.y) / 2),
            std::round(shown.x), std::round(shown.y)};
}

void Device::Present() {
    if (!hasWindow()) return;
    if (drewInWindow_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    const Rect area = screenArea();
    const SDL_Rect destination{int(area.x), int(area.y), int(area.width), int(area.height)};
    const Size output = outputSize();
    // The bars beside the screen, where it leaves any.
    if (!target_ || destination.x > 0 || destination.y > 0 || destination.w < output.x ||
        destination.h < output.y) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (target_) SDL_RenderCopy(renderer_, target_, nullptr, &destination);
    SDL_RenderPresent(renderer_);
}

void Device::Finish() {
    // Reading a pixel back waits for every drawing into the surface it is read from.
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    if (hasWindow()) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    }
    if (target_) {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    }
}

}  // namespace zilun::sdl
