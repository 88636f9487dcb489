/*
 * Converts rows and whole pictures between the pixel layouts and RGBA, and reverses row order. The
 * picture functions step through tightly packed rows and leave each one to RowToRgba or
 * RowFromRgba. Buffer lengths are not checked here, so callers supply enough room for the given
 * size.
 */
#include "engine/graphics/pixels.h"

#include <bit>
#include <cstring>

namespace zilun {

void RowToRgba(const std::uint8_t* pixels, PixelFormat format, int count, std::uint8_t* rgba) {
    // The rotations below give the right byte order only on a little-endian machine, so any other
    // fails to build.
    static_assert(std::endian::native == std::endian::little);
    switch (format) {
        case PixelFormat::RGBA32: std::memcpy(rgba, pixels, std::size_t(count) * 4); return;
        case PixelFormat::ARGB32:
            // The turn of RowFromRgba, the other way.
            for (int i = 0; i < count; ++i) {
                std::uint32_t pixel;
                // Copying through memcpy lets the pixel start at any address, aligned or not.
                std::memcpy(&pixel, pixels + std::size_t(i) * 4, 4);
                // ARGB bytes 11 22 33 44 (hex) load as 0x44332211; turned right they make
                // 0x11443322, stored as 22 33 44 11, with alpha last.
                pixel = std::rotr(pixel, 8);
                std::memcpy(rgba + std::size_t(i) * 4, &pixel, 4);
            }
            return;
        case PixelFormat::RGB24:
            for (int i = 0; i < count; ++i) {
                std::memcpy(rgba + std::size_t(i) * 4, pixels + std::size_t(i) * 3, 3);
                // RGB24 stores no alpha, so the pixel becomes opaque.
                rgba[std::size_t(i) * 4 + 3] = 255;
            }
            return;
    }
}

void RowFromRgba(const std::uint8_t* rgba, std::uint8_t* out, int count, PixelFormat format) {
    static_assert(std::endian::native == std::endian::little);
    switch (format) {
        case PixelFormat::RGBA32: std::memcpy(out, rgba, std::size_t(count) * 4); return;
        case PixelFormat::ARGB32:
            // In a little-endian word an RGBA pixel becomes an ARGB one by turning its bits a
            // byte over.
            for (int i = 0; i < count; ++i) {
                std::uint32_t pixel;
                std::memcpy(&pixel, rgba + std::size_t(i) * 4, 4);
                pixel = std::rotl(pixel, 8);
                std::memcpy(out + std::size_t(i) * 4, &pixel, 4);
            }
            return;
        case PixelFormat::RGB24:
            for (int i = 0; i < count; ++i)
                std::memcpy(out + std::size_t(i) * 3, rgba + std::size_t(i) * 4, 3);
            return;
    }
}

Bytes PictureToRgba(ByteSpan pixels, Size size, PixelFormat format) {
    // No padding between rows: three RGB24 pixels take 9 bytes, and 12 as RGBA.
    const std::size_t rowBytes = std::size_t(size.x) * BytesPerPixel(format);
    const std::size_t rgbaRowBytes = std::size_t(size.x) * 4;
    Bytes out(rgbaRowBytes * size.y);
    for (int row = 0; row < size.y; ++row) {
        RowToRgba(pixels.data() + row * rowBytes, format, size.x, out.data() + row * rgbaRowBytes);
    }
    return out;
}

void PictureFromRgba(const std::uint8_t* rgba, std::span<std::uint8_t> out, Size size,
                     PixelFormat format) {
    const std::size_t rowBytes = std::size_t(size.x) * BytesPerPixel(format);
    for (int row = 0; row < size.y; ++row) {
        RowFromRgba(rgba + row * std::size_t(size.x) * 4, out.data() + row * rowBytes, size.x,
                    format);
    }
}

// With three rows, output row 0 comes from input row 2 and row 1 stays in place. Flipping twice
// restores the input.
Bytes FlipRows(ByteSpan pixels, int rowBytes, int rows) {
    Bytes out(pixels.size());
    for (int row = 0; row < rows; ++row) {
        std::memcpy(out.data() + std::size_t(row) * rowBytes,
                    pixels.data() + std::size_t(rows - 1 - row) * rowBytes, rowBytes);
    }
    return out;
}

}  // namespace zilun
