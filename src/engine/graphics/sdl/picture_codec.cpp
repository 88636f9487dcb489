#include "engine/graphics/sdl/picture_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace zilun::sdl {
namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::optional<Size> PngSize(ByteSpan bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 33 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const auto width = BigEndian32(bytes.data() + 16);
    const auto height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0 || width > 1u << 20 || height > 1u << 20) return std::nullopt;
    return Size(static_cast<int>(width), static_cast<int>(height));
}

/// Whether every chunk lies whole within the bytes, up to and with IEND. The PNG reader under
/// SDL_image is not told of a chunk that runs past the end, and goes on reading stale bytes
/// forever.
bool PngChunksAreWhole(ByteSpan bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - 12) return false;
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

std::optional<Size> JpegSize(ByteSpan bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::size_t length = std::size_t(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2) return std::nullopt;
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            const int height = bytes[at + 5] << 8 | bytes[at + 6];
            const int width = bytes[at + 7] << 8 | bytes[at + 8];
            if (width == 0 || height == 0) return std::nullopt;
            return Size(width, height);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<Size> DeclaredSize(ByteSpan bytes) {
    auto size = PngSize(bytes);
    return size ? size : JpegSize(bytes);
}

bool IsTooLarge(Size size) {
    return size.x > kLargestSide || size.y > kLargestSide ||
           std::int64_t(size.x) * size.y > kMostPixels;
}

/// Where libpng reads the file from. Running past the end is an error, so that a chunk that
/// claims more bytes than there are cannot send the reader round on stale ones.
struct PngSource {
    const std::uint8_t* at;
    std::size_t left;
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.left) png_error(png, "the file ends early");
    std::memcpy(out, source.at, count);
    source.at += count;
    source.left -= count;
}

// libpng's own handlers print to standard error; a damaged picture is the caller's to report.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

/// A libpng reader with its info, freed however decoding ends.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource source{};

    explicit PngReader(ByteSpan encoded)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning)),
          source{encoded.data(), encoded.size()} {
        if (png) info = png_create_info_struct(png);
    }
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
};

// The two functions below are the only ones that call into libpng where it may fail. Its errors
// come back by longjmp to their setjmp, so they hold nothing that needs destroying.

/// Reads the header and asks for every layout to come out as 8-bit RGB or RGBA; `channels` says
/// which. False when the header is damaged or does not give `size`.
bool StartPng(png_structp png, png_infop info, PngSource* source, Size size, int& channels) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, ReadPngBytes);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != std::uint32_t(size.x) ||
        png_get_image_height(png, info) != std::uint32_t(size.y)) {
        return false;
    }
    const int colourType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    // The high byte of a 16-bit sample, unrounded, as SDL_image gives an interlaced file.
    if (depth == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    png_read_update_info(png, info);
    // Opaque rows are given alpha here rather than by libpng, whose filler goes a byte at a time.
    channels = png_get_channels(png, info);
    return (channels == 3 || channels == 4) &&
           png_get_rowbytes(png, info) == std::size_t(size.x) * channels;
}

bool ReadPngRow(png_structp png, std::uint8_t* rgba) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, rgba, nullptr);
    return true;
}

/// A non-interlaced PNG, one row at a time: beside the row handed over, libpng holds only a row
/// or two of its own, where SDL_image would first decode the whole picture.
bool DecodePngRows(ByteSpan encoded, Size size, const PictureRow& row) {
    PngReader reader(encoded);
    int channels = 0;
    if (!reader.info || !StartPng(reader.png, reader.info, &reader.source, size, channels))
        return false;
    const std::size_t width = std::size_t(size.x);
    Bytes rgba(width * 4);
    Bytes rgb(channels == 3 ? width * 3 : 0);
    for (int y = 0; y < size.y; ++y) {
        if (!ReadPngRow(reader.png, rgb.empty() ? rgba.data() : rgb.data())) return false;
        for (std::size_t x = 0; x < rgb.size() / 3; ++x) {
            std::memcpy(rgba.data() + x * 4, rgb.data() + x * 3, 3);
            rgba[x * 4 + 3] = 255;
        }
        row(y, rgba.data());
    }
    // What follows the image data (text, time) is not needed, and is left unread.
    return true;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// An SDL stream that appends what is written to a byte vector.
SDL_RWops* OpenGrowingStream(Bytes& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        // Encoders only ask where they are; they write straight through.
        const auto size = static_cast<Bytes*>(self->hidden.unknown.data1)->size();
        return whence == RW_SEEK_SET ? 0 : static_cast<Sint64>(size);
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<Size> PictureSize(ByteSpan encoded) {
    const auto size = DeclaredSize(encoded);
    return size && !IsTooLarge(*size) ? size : std::nullopt;
}

std::string WhyNotAPicture(ByteSpan encoded) {
    if (encoded.empty()) return "the file is empty";
    if (const auto size = DeclaredSize(encoded); size && IsTooLarge(*size)) {
        return fmt::format(
            "the {}x{} picture is larger than the game takes ({} pixels a side, {} in all)",
            size->x, size->y, kLargestSide, kMostPixels);
    }
    return "not a PNG or JPEG picture";
}

bool DecodePictureRows(ByteSpan encoded, Size size, const PictureRow& row) {
    const bool isPng = PngSize(encoded).has_value();
    if (isPng && !PngChunksAreWhole(encoded)) return false;
    // An interlaced file's last pass reaches every row, so it is decoded whole, below.
    constexpr std::size_t kInterlaceAt = 28;
    if (isPng && encoded[kInterlaceAt] == 0) return DecodePngRows(encoded, size, row);
    InitOnce();
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!stream) return false;
    SurfacePtr loaded(IMG_LoadTyped_RW(stream, 1, isPng ? "PNG" : "JPG"));
    if (!loaded || loaded->w != size.x || loaded->h != size.y) return false;
    // A palette or a colour key is turned into RGBA whole; every other layout a band of rows at
    // a time, so that beside the decoder's own surface only the band is held.
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) || SDL_HasColorKey(loaded.get())) {
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!loaded) return false;
    }
    if (SDL_LockSurface(loaded.get()) != 0) return false;
    constexpr int kBandRows = 32;
    const int rowBytes = size.x * 4;
    Bytes band(std::size_t(rowBytes) * std::min(kBandRows, size.y));
    bool whole = true;
    for (int top = 0; top < size.y && whole; top += kBandRows) {
        const int rows = std::min(kBandRows, size.y - top);
        const auto* from =
            static_cast<const std::uint8_t*>(loaded->pixels) + std::size_t(top) * loaded->pitch;
        whole = SDL_ConvertPixels(size.x, rows, loaded->format->format, from, loaded->pitch,
                                  SDL_PIXELFORMAT_RGBA32, band.data(), rowBytes) == 0;
        for (int i = 0; i < rows && whole; ++i)
            row(top + i, band.data() + std::size_t(i) * rowBytes);
    }
    SDL_UnlockSurface(loaded.get());
    return whole;
}

std::optional<Bytes> DecodePicture(ByteSpan encoded, Size size) {
    Bytes pixels(std::size_t(size.x) * size.y * 4);
    const std::size_t rowBytes = std::size_t(size.x) * 4;
    const bool whole = DecodePictureRows(encoded, size, [&](int y, const std::uint8_t* rgba) {
        std::memcpy(pixels.data() + std::size_t(y) * rowBytes, rgba, rowBytes);
    });
    if (!whole) return std::nullopt;
    return pixels;
}

Bytes EncodePicture(ByteSpan pixelsTopDown, Size size, bool hasAlpha, bool jpeg, int quality) {
    InitOnce();
    // SDL_image writes a surface without an alpha mask as an RGB PNG.
    const int bytes = hasAlpha ? 4 : 3;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixelsTopDown.data()), size.x, size.y, bytes * 8, size.x * bytes,
        hasAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) throw Error("cannot encode a {}x{} picture: {}", size.x, size.y, SDL_GetError());
    Bytes out;
    SDL_RWops* stream = OpenGrowingStream(out);
    const int failed = jpeg ? IMG_SaveJPG_RW(surface.get(), stream, 1, quality)
                            : IMG_SavePNG_RW(surface.get(), stream, 1);
    if (failed != 0 || out.empty()) {
        throw Error("cannot encode a {}x{} picture: {}", size.x, size.y, IMG_GetError());
    }
    return out;
}

}  // namespace zilun::sdl
