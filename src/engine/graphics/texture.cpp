#include "engine/graphics/texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/sdl/picture_codec.h"
#include "engine/storage/files.h"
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
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

/// The pixels as RGBA bytes, rows bottom-up like the texture's own.
Bytes ToRgba(ByteSpan pixels, Size size, PixelFormat format) {
    const std::size_t rowBytes = std::size_t(size.x) * Texture::BytesPerPixel(format);
    const std::size_t rgbaRowBytes = std::size_t(size.x) * 4;
    Bytes out(rgbaRowBytes * size.y);
    for (int row = 0; row < size.y; ++row) {
        Texture::RowToRgba(pixels.data() + row * rowBytes, format, size.x,
                           out.data() + row * rgbaRowBytes);
    }
    return out;
}

/// One row of RGBA pixels in `format`.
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

/// RGBA pixels, rows bottom-up, into `out` in `format`.
void FromRgba(const std::uint8_t* rgba, std::span<std::uint8_t> out, Size size,
              PixelFormat format) {
    const std::size_t rowBytes = std::size_t(size.x) * Texture::BytesPerPixel(format);
    for (int row = 0; row < size.y; ++row) {
        RowFromRgba(rgba + row * std::size_t(size.x) * 4, out.data() + row * rowBytes, size.x,
                    format);
    }
}

/// Shrinks by whole factors: each pixel becomes the average of the block it covers, its colour
/// weighted by alpha so that transparent pixels do not darken the edges. This is what the
/// resampling filter of Texture::Resized gives for such factors, without its passes in floating
/// point, and it takes the source a row at a time, so the source need never be held whole.
class BoxReducer {
public:
    /// To `take`, each row of a `to` picture in `format` as it is complete, counted from the
    /// bottom.
    BoxReducer(Size from, Size to, PixelFormat format, Texture::RowTaker take)
        : take_(std::move(take)),
          format_(format),
          factor_(from / to),
          sums_(std::size_t(to.x)),
          row_(std::size_t(to.x) * Texture::BytesPerPixel(format)) {}

    /// The source row `row`, counted from the bottom. The rows of one output row come one after
    /// the other, in either direction.
    void Add(int row, const std::uint8_t* pixels, PixelFormat format) {
        switch (format) {
            case PixelFormat::ARGB32: Accumulate<PixelFormat::ARGB32>(pixels); break;
            case PixelFormat::RGBA32: Accumulate<PixelFormat::RGBA32>(pixels); break;
            case PixelFormat::RGB24: Accumulate<PixelFormat::RGB24>(pixels); break;
        }
        if (++rows_ == factor_.y) Emit(row / factor_.y);
    }

private:
    struct Sums {
        std::uint64_t alpha = 0;
        std::uint64_t weighted[3] = {};
        std::uint64_t plain[3] = {};
    };

    template <PixelFormat kFormat>
    void Accumulate(const std::uint8_t* p) {
        constexpr int kStep = kFormat == PixelFormat::RGB24 ? 3 : 4;
        for (Sums& sum : sums_) {
            // Summed in locals, which the bytes read cannot alias, then added once.
            std::uint64_t alpha = 0, wr = 0, wg = 0, wb = 0, r = 0, g = 0, b = 0;
            for (int i = 0; i < factor_.x; ++i, p += kStep) {
                const Rgba c = Read(p, kFormat);
                alpha += c.a;
                wr += std::uint64_t(c.r) * c.a;
                wg += std::uint64_t(c.g) * c.a;
                wb += std::uint64_t(c.b) * c.a;
                r += c.r;
                g += c.g;
                b += c.b;
            }
            sum.alpha += alpha;
            sum.weighted[0] += wr;
            sum.weighted[1] += wg;
            sum.weighted[2] += wb;
            sum.plain[0] += r;
            sum.plain[1] += g;
            sum.plain[2] += b;
        }
    }

    static std::uint8_t Rounded(std::uint64_t sum, std::uint64_t count) {
        return static_cast<std::uint8_t>((sum + count / 2) / count);
    }

    void Emit(int row) {
        const std::uint64_t count = std::uint64_t(factor_.x) * factor_.y;
        const int step = Texture::BytesPerPixel(format_);
        std::uint8_t* out = row_.data();
        for (Sums& sum : sums_) {
            Rgba c{};
            c.a = Rounded(sum.alpha, count);
            // A block with no coverage at all keeps its plain colour, as the filter does.
            const auto channel = [&](int i) {
                return sum.alpha ? Rounded(sum.weighted[i], sum.alpha)
                                 : Rounded(sum.plain[i], count);
            };
            c.r = channel(0);
            c.g = channel(1);
            c.b = channel(2);
            Write(out, format_, c);
            out += step;
            sum = Sums{};
        }
        rows_ = 0;
        take_(row, row_.data());
    }

    Texture::RowTaker take_;
    PixelFormat format_;
    Size factor_;
    std::vector<Sums> sums_;
    Bytes row_;
    int rows_ = 0;
};

/// Whether `to` is `from` shrunk by whole factors.
bool ShrinksByWholeFactors(Size from, Size to) {
    return to != from && to.x <= from.x && to.y <= from.y && from.x % to.x == 0 &&
           from.y % to.y == 0;
}

/// The resource pictures loaded so far, by a hash of their file's bytes. They are kept, as the
/// pictures of a cache are: a screen built again takes the same textures, whose smaller copies and
/// whose copies in the graphics device are then made only once.
struct SharedPictures {
    std::mutex mutex;
    std::unordered_multimap<std::size_t, TexturePtr> byBytes;
    std::unordered_set<std::string> toldNotAPicture;  ///< Files warned of once already.
};

std::size_t HashOf(ByteSpan bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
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

void Texture::RowToRgba(const std::uint8_t* pixels, PixelFormat format, int count,
                        std::uint8_t* rgba) {
    static_assert(std::endian::native == std::endian::little);
    switch (format) {
        case PixelFormat::RGBA32: std::memcpy(rgba, pixels, std::size_t(count) * 4); return;
        case PixelFormat::ARGB32:
            // The turn of RowFromRgba, the other way.
            for (int i = 0; i < count; ++i) {
                std::uint32_t pixel;
                std::memcpy(&pixel, pixels + std::size_t(i) * 4, 4);
                pixel = std::rotr(pixel, 8);
                std::memcpy(rgba + std::size_t(i) * 4, &pixel, 4);
            }
            return;
        case PixelFormat::RGB24:
            for (int i = 0; i < count; ++i) {
                std::memcpy(rgba + std::size_t(i) * 4, pixels + std::size_t(i) * 3, 3);
                rgba[std::size_t(i) * 4 + 3] = 255;
            }
            return;
    }
}

TexturePtr Texture::Create(Size size, PixelFormat format) {
    size = glm::max(size, Size(0));
    TexturePtr texture(new Texture(size, format));
    texture->pixels_.assign(std::size_t(size.x) * size.y * BytesPerPixel(format), 0);
    return texture;
}

TexturePtr Texture::Decode(Bytes encoded, PixelFormat format, std::string source) {
    const auto size = sdl::PictureSize(encoded);
    if (!size) return nullptr;
    TexturePtr texture(new Texture(*size, format));
    texture->encoded_ = std::make_shared<const Bytes>(std::move(encoded));
    if (!source.empty()) texture->source_ = std::make_shared<const std::string>(std::move(source));
    texture->decoded_ = false;
    return texture;
}

std::string Texture::WhyNotAPicture(ByteSpan encoded) { return sdl::WhyNotAPicture(encoded); }

TexturePtr Texture::FromResource(const std::string& path) {
    const auto file = ResourceStore::main().Find(path, ResourceKind::Picture);
    if (!file) return nullptr;
    auto bytes = ReadFile(*file);
    static SharedPictures shared;
    const std::lock_guard lock(shared.mutex);
    if (!bytes || !sdl::PictureSize(*bytes)) {
        // A file that is there but holds no picture is drawn blank, as one damaged further on
        // is: a damaged picture never ends the building of a screen.
        if (shared.toldNotAPicture.insert(file->string()).second) {
            LOG_WARNING("{}: {}; it is drawn blank", file->string(),
                        bytes ? sdl::WhyNotAPicture(*bytes) : "the file cannot be read");
        }
        return Create({1, 1});
    }
    const std::size_t key = HashOf(*bytes);
    for (auto [it, end] = shared.byBytes.equal_range(key); it != end;) {
        const TexturePtr& held = it->second;
        if (!held->encoded_) {
            // Changed by whoever loaded it, so theirs alone from now on.
            it = shared.byBytes.erase(it);
            continue;
        }
        if (held->format_ == PixelFormat::ARGB32 && *held->encoded_ == *bytes) return held;
        ++it;
    }
    auto texture = Decode(std::move(*bytes), PixelFormat::ARGB32, file->string());
    shared.byBytes.emplace(key, texture);
    return texture;
}

bool Texture::DecodeRows(PixelFormat format, const RowTaker& take) const {
    // The file's picture may be larger than this texture, which then holds it shrunk by whole
    // factors. Either way each row is handed on as it comes, so that a large picture is never
    // held whole beside the decoder's own copy.
    const Size picture = sdl::PictureSize(*encoded_).value_or(size_);
    if (picture == size_) {
        Bytes row(format == PixelFormat::RGBA32 ? 0 : std::size_t(size_.x) * BytesPerPixel(format));
        return sdl::DecodePictureRows(*encoded_, size_, [&](int y, const std::uint8_t* rgba) {
            if (row.empty()) return take(size_.y - 1 - y, rgba);
            RowFromRgba(rgba, row.data(), size_.x, format);
            take(size_.y - 1 - y, row.data());
        });
    }
    if (!ShrinksByWholeFactors(picture, size_)) return false;
    BoxReducer reducer(picture, size_, format, take);
    return sdl::DecodePictureRows(*encoded_, picture, [&](int y, const std::uint8_t* rgba) {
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
    if (DecodeRows(PixelFormat::RGBA32, take)) return;
    WarnDamaged();
    std::fill(rgba.begin(), rgba.end(), 0);
    for (int row = 0; row < size_.y; ++row) take(row, rgba.data());
}

void Texture::DropDecodedPixels() const {
    if (!encoded_ || !decoded_) return;
    decoded_ = false;
    Bytes().swap(pixels_);
}

ByteSpan Texture::rawPixels() const {
    EnsureDecoded();
    return pixels_;
}

std::span<std::uint8_t> Texture::mutablePixels() {
    EnsureDecoded();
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
    if (size.x <= 0 || size.y <= 0 || size_.x <= 0 || size_.y <= 0) return Create(size, format);
    if (ShrinksByWholeFactors(size_, size)) {
        if (!decoded_) {
            // Decoded when first needed, straight at the smaller size, and again after its pixels
            // are dropped: the full-size picture is never held.
            TexturePtr lazy(new Texture(size, format));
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
    FromRgba(resized.data(), result->pixels_, size, format);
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

Bytes Texture::Encode(bool jpeg, int quality) const {
    // A picture without alpha is written as RGB, so that a PNG of it has no alpha channel either.
    const bool hasAlpha = format_ != PixelFormat::RGB24;
    const Bytes pixels = hasAlpha
                             ? FlipRows(ToRgba(rawPixels(), size_, format_), size_.x * 4, size_.y)
                             : FlipRows(rawPixels(), size_.x * 3, size_.y);
    return sdl::EncodePicture(pixels, size_, hasAlpha, jpeg, quality);
}

Bytes Texture::EncodePng() const { return Encode(false, 0); }

Bytes Texture::EncodeJpeg(int quality) const { return Encode(true, std::clamp(quality, 1, 100)); }

}  // namespace zilun
