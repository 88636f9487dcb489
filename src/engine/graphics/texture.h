#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "engine/graphics/pixels.h"

namespace zilun {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture. Raw rows run from the bottom up, without padding.
///
/// A texture made from a file keeps the encoded bytes and holds decoded pixels only while they are
/// needed, so loading one is cheap; so does a copy of it shrunk by whole factors, which is decoded
/// straight at its own size. Distinct textures may be used on distinct threads.
class Texture {
public:
    /// Transparent black.
    static TexturePtr Create(Size size, PixelFormat format = PixelFormat::ARGB32);
    /// Null when the bytes are not a PNG or JPEG picture. Only the header is read here; a picture
    /// damaged further on decodes as transparent, with a warning that names `source`, the file
    /// the bytes came from.
    static TexturePtr Decode(Bytes encoded, PixelFormat format = PixelFormat::ARGB32,
                             std::string source = {});
    /// Why `Decode` gives null for the bytes (empty, too large, or not PNG or JPEG), in words for
    /// a message after the file's name.
    static std::string WhyNotAPicture(ByteSpan encoded);
    static std::string WhyNotAPicture(const Bytes& encoded) {
        return WhyNotAPicture(ByteSpan(encoded));
    }
    /// As above, for a file read as `encoded`: none when it cannot be read.
    static std::string WhyNotAPicture(const std::optional<Bytes>& encoded);
    /// A blank 1x1 transparent texture for `file`, which holds no picture, as `why` says: a
    /// damaged picture never ends the building of a screen. The warning is told once a file while
    /// the engine runs.
    static TexturePtr DrawnBlank(const std::string& file, const std::string& why);
    /// The picture at a resource path (without extension); null when there is none. A file there
    /// that holds no picture (empty, not PNG or JPEG, or too large) gives a blank texture, with a
    /// warning, once while the engine runs, that names the file and says why. Loading it again, or
    /// the same picture at another path, gives the same texture while the engine runs, so that it
    /// is decoded and drawn from one copy: change a copy of it, not it. One that was changed is
    /// not given out again.
    static TexturePtr FromResource(const std::string& path);

    Size size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }
    PixelFormat format() const { return format_; }

    ByteSpan rawPixels() const;
    /// Hands over every row as RGBA, in whatever order suits: those of a picture not decoded now
    /// straight from its file, so that they are never held whole. When the file proves damaged
    /// every row comes again, transparent.
    void ForEachRgbaRow(const RowTaker& take) const;
    /// Copies as many bytes as the texture holds.
    void SetRawPixels(ByteSpan pixels);
    Color GetPixel(int x, int y) const;

    /// Stretched to `size`, filtered so that it stays clean however far it shrinks.
    TexturePtr Resized(Size size, PixelFormat format = PixelFormat::ARGB32) const;
    /// The pixels of `area`; what lies outside the texture is transparent.
    TexturePtr Cropped(const Rect& area, PixelFormat format = PixelFormat::ARGB32) const;

    /// RGB when the format has no alpha (RGB24), RGBA otherwise.
    Bytes EncodePng() const;
    Bytes EncodeJpeg(int quality) const;

    /// The pixels, to change in place. Counts as a change, which the screen will show.
    std::span<std::uint8_t> mutablePixels();
    void SetPixel(int x, int y, Color color);
    /// Goes up with every change of the pixels.
    std::uint64_t version() const { return version_; }

    /// Forgets decoded pixels that can be decoded again, as the renderer does once it has them.
    void DropDecodedPixels() const;
    /// Decodes the pixels now, if they are not held: false when the file proves damaged, and its
    /// pixels are then transparent.
    bool DecodeNow() const;

private:
    /// Shares unchanged textures, which it tells by the file bytes they still hold.
    friend class PictureCache;

    Texture(Size size, PixelFormat format) : size_(size), format_(format) {}
    /// As `Decode`, taking the bytes only when they hold a picture.
    static TexturePtr DecodeOrLeave(Bytes& encoded, PixelFormat format, std::string source);
    void EnsureDecoded() const;
    /// Decodes the file's rows to `take`, in `format`; false when it proves damaged.
    bool DecodeRows(PixelFormat format, const RowTaker& take) const;
    void WarnDamaged() const;
    Bytes Encode(bool jpeg, int quality) const;

    Size size_;
    PixelFormat format_ = PixelFormat::ARGB32;
    std::uint64_t version_ = 0;
    /// The file's bytes while the pixels are as decoded from them, shared with the smaller copies
    /// made from them; null once the pixels have changed.
    std::shared_ptr<const Bytes> encoded_;
    /// The file of those bytes, for a warning.
    std::shared_ptr<const std::string> source_;
    mutable Bytes pixels_;
    mutable bool decoded_ = true;
    mutable bool damaged_ = false;
};

/// A whole texture, pivoted at its centre, with the border that a nine-slice keeps unstretched.
struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    TexturePtr texture;
    Border border;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace zilun
