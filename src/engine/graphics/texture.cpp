#include "engine/graphics/texture.h"

#include <algorithm>
#include <bit>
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

/// RGBA rows from the top down, turned in place into `format`'s rows from the bottom up. In a
/// little-endian word an RGBA pixel becomes an ARGB one by turning its bits a byte over.
void FlipAndOrder(Bytes& rgba, Size size, PixelFormat format) {
    static_assert(std::endian::native == std::endian::little);
    const bool argb = format == PixelFormat::ARGB32;
    const auto order = [argb](std::uint32_t pixel) { return argb ? std::rotl(pixel, 8) : pixel; };
    const std::size_t width = std::size_t(size.x);
    std::uint8_t* bytes = rgba.data();
    for (int row = 0; row < (size.y + 1) / 2; ++row) {
        std::uint8_t* low = bytes + std::size_t(row) * width * 4;
        std::uint8_t* high = bytes + std::size_t(size.y - 1 - row) * width * 4;
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t a, b;
            std::memcpy(&a, low + x * 4, 4);
            std::memcpy(&b, high + x * 4, 4);
            a = order(a);
            b = order(b);
            std::memcpy(low + x * 4, &b, 4);
            std::memcpy(high + x * 4, &a, 4);
        }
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
    auto rgba = sdl::DecodePicture(encoded_, size_);
    if (!rgba || rgba->size() != count * 4) {
        // The header was sound but the rest is not: the picture stays transparent.
        LOG_WARNING("a damaged {}x{} picture could not be decoded", size_.x, size_.y);
        pixels_.assign(count * BytesPerPixel(format_), 0);
        return;
    }
    // Turned bottom-up and into the texture's format where it lies, so that a large picture is
    // never held twice.
    if (format_ == PixelFormat::RGB24) {
        const Bytes bottomUp = FlipRows(*rgba, size_.x * 4, size_.y);
        FromRgba(bottomUp.data(), *rgba, count, format_);
        rgba->resize(count * 3);
    } else {
        FlipAndOrder(*rgba, size_, format_);
    }
    pixels_ = std::move(*rgba);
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
    // Alpha-weighted, so that the colour of transparent pixels does not bleed into the edges.
    // A box filter when shrinking: each pixel becomes the average of what it covers, which is as
    // clean as shrinking gets and never rings. Enlarging uses a smooth cubic.
    const auto filter = [](int from, int to) {
        return to < from ? STBIR_FILTER_BOX : STBIR_FILTER_CATMULLROM;
    };
    const auto resize = [&](const std::uint8_t* from, std::uint8_t* to, int alphaChannel) {
        stbir_resize(from, size_.x, size_.y, 0, to, size.x, size.y, 0, STBIR_TYPE_UINT8, 4,
                     alphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, filter(size_.x, size.x),
                     filter(size_.y, size.y), STBIR_COLORSPACE_LINEAR, nullptr);
    };
    if (format == format_ && format != PixelFormat::RGB24) {
        // The filter treats every channel alike but alpha, wherever that lies: no copies needed.
        resize(rawPixels().data(), result->pixels_.data(), format == PixelFormat::ARGB32 ? 0 : 3);
        return result;
    }
    const Bytes source = ToRgba(rawPixels(), size_, format_);
    Bytes resized(std::size_t(size.x) * size.y * 4);
    resize(source.data(), resized.data(), 3);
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
