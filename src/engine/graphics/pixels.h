#pragma once

// Pixels in memory, apart from any texture: one pixel or one row at a time between the layouts,
// with RGBA as the one they all meet in. Rows run from the bottom up unless said otherwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace zilun {

/// The order of a pixel's bytes. Alpha is not premultiplied.
enum class PixelFormat { ARGB32, RGBA32, RGB24 };

/// Takes one row of pixels, counted from the bottom.
using RowTaker = std::function<void(int row, const std::uint8_t* pixels)>;

constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::RGB24 ? 3 : 4; }

/// One pixel, as bytes.
struct Rgba {
    std::uint8_t r, g, b, a;
};

// These two sit in the innermost loops of shrinking and cropping, so they stay inline.
inline Rgba ReadPixel(const std::uint8_t* p, PixelFormat format) {
    switch (format) {
        case PixelFormat::ARGB32: return {p[1], p[2], p[3], p[0]};
        case PixelFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
        case PixelFormat::RGB24: return {p[0], p[1], p[2], 255};
    }
    return {};
}

/// RGB24 drops the alpha.
inline void WritePixel(std::uint8_t* p, PixelFormat format, Rgba c) {
    switch (format) {
        case PixelFormat::ARGB32: p[0] = c.a, p[1] = c.r, p[2] = c.g, p[3] = c.b; break;
        case PixelFormat::RGBA32: p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a; break;
        case PixelFormat::RGB24: p[0] = c.r, p[1] = c.g, p[2] = c.b; break;
    }
}

/// A channel from 0 to 1 as a byte, rounded; outside that range it is clamped.
inline std::uint8_t ChannelToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// `count` pixels in `format` as RGBA bytes.
void RowToRgba(const std::uint8_t* pixels, PixelFormat format, int count, std::uint8_t* rgba);
/// `count` RGBA pixels in `format`.
void RowFromRgba(const std::uint8_t* rgba, std::uint8_t* out, int count, PixelFormat format);

/// A whole picture of `size` as RGBA bytes, rows in the same order.
Bytes PictureToRgba(ByteSpan pixels, Size size, PixelFormat format);
/// A whole picture of RGBA bytes into `out` in `format`, rows in the same order.
void PictureFromRgba(const std::uint8_t* rgba, std::span<std::uint8_t> out, Size size,
                     PixelFormat format);

/// The rows in the other order: bottom-up becomes top-down, as files hold them, and back.
Bytes FlipRows(ByteSpan pixels, int rowBytes, int rows);

}  // namespace zilun
