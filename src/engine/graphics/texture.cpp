/*
 * Holds a picture as encoded file bytes, as decoded pixels, or as both. Making a texture from a
 * file reads just the header; EnsureDecoded fills pixels_ when a pixel reader first asks, and
 * DropDecodedPixels empties it again while the bytes are held. A change through mutablePixels
 * gives up the bytes, after which the pixels are the sole copy. The code here keeps one invariant:
 * decoded_ is false only while encoded_ is set. Stored rows run bottom-up but the codec's run
 * top-down, so decoding and encoding both flip them.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/graphics/picture_cache.h"
#include "engine/graphics/resampling.h"
#include "engine/graphics/sdl/picture_codec.h"

namespace zilun {

TexturePtr Texture::Create(Size size, PixelFormat format) {
    // A negative side becomes 0, so (-3, 5) gives an empty 0x5 picture; cast to std::size_t below,
    // -3 would turn into an enormous byte count.
    size = glm::max(size, Size(0));
    TexturePtr texture(new Texture(size, format));
    texture->pixels_.assign(std::size_t(size.x) * size.y * BytesPerPixel(format), 0);
    return texture;
}

TexturePtr Texture::Decode(Bytes encoded, PixelFormat format, std::string source) {
    return DecodeOrLeave(encoded, format, std::move(source));
}

TexturePtr Texture::DecodeOrLeave(Bytes& encoded, PixelFormat format, std::string source) {
    const auto size = sdl::PictureSize(encoded);
    if (!size) return nullptr;
    TexturePtr texture(new Texture(*size, format));
    // The bytes are moved out of the caller's variable only once the header is accepted. After the
    // null return above they are still there, for instance to be passed to WhyNotAPicture.
    texture->encoded_ = std::make_shared<const Bytes>(std::move(encoded));
    if (!source.empty()) texture->source_ = std::make_shared<const std::string>(std::move(source));
    texture->decoded_ = false;
    return texture;
}

std::string Texture::WhyNotAPicture(ByteSpan encoded) { return sdl::WhyNotAPicture(encoded); }

std::string Texture::WhyNotAPicture(const std::optional<Bytes>& encoded) {
    return encoded ? WhyNotAPicture(*encoded) : "the file cannot be read";
}

TexturePtr Texture::DrawnBlank(const std::string& file, const std::string& why) {
    PictureCache::main().TellNotAPicture(file, why);
    return Create({1, 1});
}

TexturePtr Texture::FromResource(const std::string& path) {
    return PictureCache::main().Load(path);
}

bool Texture::DecodeRows(PixelFormat format, const RowTaker& take) const {
    // The file's picture may be larger than this texture, which then holds it shrunk by whole
    // factors. Either way each row is handed on as it comes, so that a large picture is never
    // held whole beside the decoder's own copy.
    const Size picture = sdl::PictureSize(*encoded_).value_or(size_);
    if (picture == size_) {
        Bytes row(format == PixelFormat::RGBA32 ? 0 : std::size_t(size_.x) * BytesPerPixel(format));
        return sdl::DecodePictureRows(*encoded_, size_, [&](int y, const std::uint8_t* rgba) {
            // Turns the codec's top-down row number into a bottom-up one: in a picture 4 rows
            // high, y = 0 goes to row 3 and y = 3 to row 0.
            if (row.empty()) return take(size_.y - 1 - y, rgba);
            RowFromRgba(rgba, row.data(), size_.x, format);
            take(size_.y - 1 - y, row.data());
        });
    }
    // A file size that is neither size_ nor a whole multiple of it is reported like damage, and
    // the callers then fall back to transparent rows.
    if (!ShrinksByWholeFactors(picture, size_)) return false;
    BoxReducer reducer(picture, size_, format, take);
    return sdl::DecodePictureRows(*encoded_, picture, [&](int y, const std::uint8_t* rgba) {
        // Flipped by the height of the file's picture, not of this texture, because the reducer is
        // fed source rows.
        reducer.Add(picture.y - 1 - y, rgba, PixelFormat::RGBA32);
    });
}

void Texture::WarnDamaged() const {
    const Size picture = sdl::PictureSize(*encoded_).value_or(size_);
    if (source_) {
        LOG_WARNING("{}: a damaged {}x{} picture could not be decoded", *source_, picture.x,
                    picture.y);
    } else {
        LOG_WARNING("a damaged {}x{} picture could not be decoded", picture.x, picture.y);
    }
}

void Texture::EnsureDecoded() const {
    if (decoded_) return;
    // Stays set even when decoding fails, so a damaged file is decoded and warned about once, not
    // at each pixel access, until its pixels are dropped.
    decoded_ = true;
    const std::size_t rowBytes = std::size_t(size_.x) * BytesPerPixel(format_);
    Bytes pixels(rowBytes * size_.y);
    const bool whole = DecodeRows(format_, [&](int row, const std::uint8_t* from) {
        std::memcpy(pixels.data() + std::size_t(row) * rowBytes, from, rowBytes);
    });
    damaged_ = !whole;
    if (!whole) {
        // The header was sound but the rest is not: the picture stays transparent.
        WarnDamaged();
        // Rows decoded before the damage showed are already in the buffer; they are wiped so that
        // no half picture remains.
        std::fill(pixels.begin(), pixels.end(), 0);
    }
    pixels_ = std::move(pixels);
}

bool Texture::DecodeNow() const {
    EnsureDecoded();
    return !damaged_;
}

void Texture::ForEachRgbaRow(const RowTaker& take) const {
    const std::size_t rowBytes = std::size_t(size_.x) * BytesPerPixel(format_);
    Bytes rgba(std::size_t(size_.x) * 4);
    if (decoded_) {
        for (int row = 0; row < size_.y; ++row) {
            const std::uint8_t* pixels = pixels_.data() + row * rowBytes;
            if (format_ == PixelFormat::RGBA32) {
                take(row, pixels);
                continue;
            }
            RowToRgba(pixels, format_, size_.x, rgba.data());
            take(row, rgba.data());
        }
        return;
    }
    // Some real rows may have reached `take` before this fails. All rows are then sent again as
    // zeros, so a taker must let a later row replace an earlier one of the same number.
    if (DecodeRows(PixelFormat::RGBA32, take)) return;
    WarnDamaged();
    std::fill(rgba.begin(), rgba.end(), 0);
    for (int row = 0; row < size_.y; ++row) take(row, rgba.data());
}

void Texture::DropDecodedPixels() const {
    if (!encoded_ || !decoded_) return;
    decoded_ = false;
    // Swapping with an empty temporary releases the memory, which clear() would keep as capacity.
    // Spans got earlier from rawPixels dangle from here on.
    Bytes().swap(pixels_);
}

ByteSpan Texture::rawPixels() const {
    EnsureDecoded();
    return pixels_;
}

std::span<std::uint8_t> Texture::mutablePixels() {
    EnsureDecoded();
    // Comes after EnsureDecoded, which may still need the bytes. Without them DropDecodedPixels
    // does nothing, so the change cannot be lost; smaller copies made earlier hold their own
    // reference and still decode the unchanged file.
    encoded_.reset();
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
        ReadPixel(pixels.data() + (std::size_t(y) * size_.x + x) * BytesPerPixel(format_), format_);
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

void Texture::SetPixel(int x, int y, Color color) {
    // Tested before mutablePixels, so a write outside the picture neither raises version_ nor
    // gives up the file's bytes.
    if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) return;
    auto pixels = mutablePixels();
    WritePixel(pixels.data() + (std::size_t(y) * size_.x + x) * BytesPerPixel(format_), format_,
               {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                ChannelToByte(color.a)});
}

TexturePtr Texture::Resized(Size size, PixelFormat format) const {
    if (size.x <= 0 || size.y <= 0 || size_.x <= 0 || size_.y <= 0) return Create(size, format);
    if (ShrinksByWholeFactors(size_, size)) {
        if (!decoded_) {
            // Decoded when first needed, straight at the smaller size, and again after its pixels
            // are dropped: the full-size picture is never held.
            TexturePtr lazy(new Texture(size, format));
            // The copy decodes from the file, not from this texture: with a 4000x4000 file, a
            // 2000x2000 copy resized to 1000x1000 is later reduced by 4 in one step.
            lazy->encoded_ = encoded_;
            lazy->source_ = source_;
            lazy->decoded_ = false;
            return lazy;
        }
        auto result = Create(size, format);
        const std::size_t resultRowBytes = std::size_t(size.x) * BytesPerPixel(format);
        BoxReducer reducer(size_, size, format, [&](int row, const std::uint8_t* pixels) {
            std::memcpy(result->pixels_.data() + row * resultRowBytes, pixels, resultRowBytes);
        });
        const std::size_t rowBytes = std::size_t(size_.x) * BytesPerPixel(format_);
        for (int row = 0; row < size_.y; ++row) {
            reducer.Add(row, pixels_.data() + std::size_t(row) * rowBytes, format_);
        }
        return result;
    }
    auto result = Create(size, format);
    // The last argument is the byte where alpha lies: 0 in ARGB32, 3 otherwise. RGB24 has no such
    // byte, so it goes through RGBA further down, as does a change of format.
    if (format == format_ && format != PixelFormat::RGB24) {
        // The filter treats every channel alike but alpha, wherever that lies: no copies needed.
        Resample(rawPixels().data(), size_, result->pixels_.data(), size,
                 format == PixelFormat::ARGB32 ? 0 : 3);
        return result;
    }
    const Bytes source = PictureToRgba(rawPixels(), size_, format_);
    Bytes resized(std::size_t(size.x) * size.y * 4);
    Resample(source.data(), size_, resized.data(), size, 3);
    PictureFromRgba(resized.data(), result->pixels_, size, format);
    return result;
}

TexturePtr Texture::Cropped(const Rect& area, PixelFormat format) const {
    // Floor, not a plain cast, keeps negative corners on the right pixel: -0.5 becomes -1, where a
    // cast would give 0. The width and height are truncated, so 10.9 gives 10.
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
            const Rgba c =
                ReadPixel(pixels.data() + (std::size_t(sy) * size_.x + sx) * from, format_);
            WritePixel(result->pixels_.data() + (std::size_t(y) * size.x + x) * to, format, c);
        }
    }
    return result;
}

Bytes Texture::Encode(bool jpeg, int quality) const {
    // A picture without alpha is written as RGB, so that a PNG of it has no alpha channel either.
    const bool hasAlpha = format_ != PixelFormat::RGB24;
    // The codec takes rows from the top down, hence the flip; RGB24 rows go over as they are, 3
    // bytes a pixel.
    const Bytes pixels =
        hasAlpha ? FlipRows(PictureToRgba(rawPixels(), size_, format_), size_.x * 4, size_.y)
                 : FlipRows(rawPixels(), size_.x * 3, size_.y);
    return sdl::EncodePicture(pixels, size_, hasAlpha, jpeg, quality);
}

Bytes Texture::EncodePng() const { return Encode(false, 0); }

Bytes Texture::EncodeJpeg(int quality) const { return Encode(true, std::clamp(quality, 1, 100)); }

}  // namespace zilun
