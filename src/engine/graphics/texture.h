#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace zilun {

/// The order of a pixel's bytes. Alpha is not premultiplied.
enum class PixelFormat { ARGB32, RGBA32, RGB24 };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture. Raw rows run from the bottom up, without padding.
///
/// A texture made from a file keeps the encoded bytes and holds decoded pixels only while they are
/// needed, so loading one is cheap. Distinct textures may be used on distinct threads.
class Texture {
public:
    /// Transparent black.
    static TexturePtr Create(Size size, PixelFormat format = PixelFormat::ARGB32);
    /// Null when the bytes are not a PNG or JPEG picture.
    static TexturePtr Decode(Bytes encoded, PixelFormat format = PixelFormat::ARGB32);
    /// The picture at a resource path (without extension); null when there is none.
    static TexturePtr FromResource(const std::string& path);

    Size size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    PixelFormat format() const { return format_; }

    ByteSpan rawPixels() const;
    /// Copies as many bytes as the texture holds.
    void SetRawPixels(ByteSpan pixels);
    Color GetPixel(int x, int y) const;

    /// Stretched to `size`, filtered so that it stays clean however far it shrinks.
    TexturePtr Resized(Size size, PixelFormat format = PixelFormat::ARGB32) const;
    /// The pixels of `area`; what lies outside the texture is transparent.
    TexturePtr Cropped(const Rect& area, PixelFormat format = PixelFormat::ARGB32) const;

    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality) const;

private:
    Size size_;
    PixelFormat format_ = PixelFormat::ARGB32;
};

/// A whole texture, pivoted at its centre, with the border that a nine-slice keeps unstretched.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    TexturePtr texture;
    Border border;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace zilun
