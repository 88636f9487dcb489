#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/sdl/picture_codec.h"
#include "engine/storage/stores.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image_resize.h>
#pragma GCC diagnostic pop

namespace zilun {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

Rgba Read(const std::uint8_t* p, PixelFormat format) {
    switch (format) {
        case PixelFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
        case PixelFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
        case PixelFormat::RGB24: return {p[0], p[1], p[2], 255};
    }
    return {};
}

void Write(std::uint8_t* p, PixelFormat format, Rgba c) {
    switch (format) {
        case PixelFormat::ARGB32: p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b; break;
        case PixelFormat::RGBA32: p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a; break;
        case PixelFormat::RGB24: p[0] = c.r, p[1] = c.g, p[2] = c.b; break;
    }
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

/// The pixels as RGBA bytes, rows bottom-up like the texture's own.
Bytes ToRgba(ByteSpan pixels, Size size, PixelFormat format) {
    const std::size_t count = std::size_t(size.x) * size.y;
    Bytes out(count * 4);
    const int step = Texture::BytesPerPixel(format);
    for (std::size_t i = 0; i < count; ++i) {
        const Rgba c = Read(pixels.data() + i * step, format);
        std::memcpy(out.data() + i * 4, &c, 4);
    }
    return out;
}

void FromRgba(const std::uint8_t* rgba, std::span<std::uint8_t> out, std::size_t count,
              PixelFormat format) {
    const int step = Texture::BytesPerPixel(format);
    for (std::size_t i = 0; i < count; ++i) {
        Rgba c;
        std::memcpy(&c, rgba + i * 4, 4);
        Write(out.data() + i * step, format, c);
    }
}

Bytes FlipRows(ByteSpan pixels, int rowBytes, int rows) {
    Bytes out(pixels.size());
    for (int row = 0; row < rows; ++row) {
        std::memcpy(out.data() + std::size_t(row) * rowBytes,
                    pixels.data() + std::size_t(rows - 1 - row) * rowBytes, rowBytes);
    }
    return out;
}

}  // namespace

TexturePtr Texture::Create(Size size, PixelFormat format) {
    size = glm::max(size, Size(0));
    TexturePtr texture(new Texture(size, format));
    texture->pixels_.assign(std::size_t(size.x) * size.y * BytesPerPixel(format), 0);
    return texture;
}

TexturePtr Texture::Decode(Bytes encoded, PixelFormat format) {
    const auto size = sdl::PictureSize(encoded);
    if (!size) return nullptr;
    TexturePtr texture(new Texture(*size, format));
    texture->encoded_ = std::move(encoded);
    texture->decoded_ = false;
    return texture;
}

TexturePtr Texture::FromResource(const std::string& path) {
    auto bytes = ResourceStore::main().Read(path, ResourceKind::Picture);
    if (!bytes) return nullptr;
    auto texture = Decode(std::move(*bytes));
    if (!texture) LOG_WARNING("{}: not a PNG or JPEG picture", path);
    return texture;
}

void Texture::EnsureDecoded() const {
    if (decoded_) return;
    decoded_ = true;
    const std::size_t count = std::size_t(size_.x) * size_.y;
    pixels_.assign(count * BytesPerPixel(format_), 0);
    auto rgba = sdl::DecodePicture(encoded_, size_);
    if (!rgba) {
        // The header was sound but the rest is not: the picture stays transparent.
        LOG_WARNING("a damaged {}x{} picture could not be decoded", size_.x, size_.y);
        return;
    }
    const Bytes bottomUp = FlipRows(*rgba, size_.x * 4, size_.y);
    FromRgba(bottomUp.data(), pixels_, count, format_);
}

void Texture::DropDecodedPixels() const {
    if (encoded_.empty() || !decoded_) return;
    decoded_ = false;
    Bytes().swap(pixels_);
}

ByteSpan Texture::rawPixels() const {
    EnsureDecoded();
    return pixels_;
}

std::span<std::uint8_t> Texture::mutablePixels() {
    EnsureDecoded();
    Bytes().swap(encoded_);
    ++version_;
    return pixels_;
}

void Texture::SetRawPixels(ByteSpan pixels) {
    auto target = mutablePixels();
    std::memcpy(target.data(), pixels.data(), std::min(target.size(), pixels.size()));
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return Color::Clear();
    const auto pixels = rawPixels();
    const Rgba c =
        Read(pixels.data() + (std::size_t(y) * size_.x + x) * BytesPerPixel(format_), format_);
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return;
    auto pixels = mutablePixels();
    Write(pixels.data() + (std::size_t(y) * size_.x + x) * BytesPerPixel(format_), format_,
          {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

TexturePtr Texture::Resized(Size size, PixelFormat format) const {
    auto result = Create(size, format);
    if (size.x <= 0 || size.y <= 0 || size_.x <= 0 || size_.y <= 0) return result;
    const Bytes source = ToRgba(rawPixels(), size_, format_);
    Bytes resized(std::size_t(size.x) * size.y * 4);
    // Alpha-weighted, so that the colour of transparent pixels does not bleed into the edges.
    // A box filter when shrinking: each pixel becomes the average of what it covers, which is as
    // clean as shrinking gets and never rings. Enlarging uses a smooth cubic.
    const auto filter = [](int from, int to) {
        return to < from ? STBIR_FILTER_BOX : STBIR_FILTER_CATMULLROM;
    };
    stbir_resize(source.data(), size_.x, size_.y, 0, resized.data(), size.x, size.y, 0,
                 STBIR_TYPE_UINT8, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                 filter(size_.x, size.x), filter(size_.y, size.y), STBIR_COLORSPACE_LINEAR,
                 nullptr);
    FromRgba(resized.data(), result->pixels_, std::size_t(size.x) * size.y, format);
    return result;
}

TexturePtr Texture::Cropped(const Rect& area, PixelFormat format) const {
    const int left = static_cast<int>(std::floor(area.x));
    const int bottom = static_cast<int>(std::floor(area.y));
    const Size size(static_cast<int>(area.width), static_cast<int>(area.height));
    auto result = Create(size, format);
    const auto pixels = rawPixels();
    const int from = BytesPerPixel(format_);
    const int to = BytesPerPixel(format);
    for (int y = 0; y < result->height(); ++y) {
        const int sy = bottom + y;
        if (sy < 0 || sy >= size_.y) continue;
        for (int x = 0; x < result->width(); ++x) {
            const int sx = left + x;
            if (sx < 0 || sx >= size_.x) continue;
            const Rgba c = Read(pixels.data() + (std::size_t(sy) * size_.x + sx) * from, format_);
            Write(result->pixels_.data() + (std::size_t(y) * size.x + x) * to, format, c);
        }
    }
    return result;
}

Bytes Texture::EncodePng() const {
    const Bytes rgba = FlipRows(ToRgba(rawPixels(), size_, format_), size_.x * 4, size_.y);
    return sdl::EncodePicture(rgba, size_, false, 0);
}

Bytes Texture::EncodeJpeg(int quality) const {
    const Bytes rgba = FlipRows(ToRgba(rawPixels(), size_, format_), size_.x * 4, size_.y);
    return sdl::EncodePicture(rgba, size_, true, std::clamp(quality, 1, 100));
}

}  // namespace zilun
