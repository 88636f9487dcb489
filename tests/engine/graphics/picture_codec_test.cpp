#include "engine/graphics/sdl/picture_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace zilun::sdl {
namespace {

/// A PNG file written sample by sample, so that each layout of the format can be tried.
struct PngFile {
    int width = 1;
    int height = 1;
    int depth = 8;
    int colourType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    Bytes palette;
    Bytes transparency;
    /// Scanlines without their filter byte; for an interlaced file, those of each pass in turn.
    std::vector<Bytes> scanlines;
};

void PutBigEndian32(Bytes& out, std::uint32_t value) {
    for (int shift : {24, 16, 8, 0}) out.push_back(std::uint8_t(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    PutBigEndian32(out, std::uint32_t(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian32(out, std::uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

Bytes Encode(const PngFile& file) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian32(header, std::uint32_t(file.width));
    PutBigEndian32(header, std::uint32_t(file.height));
    header.insert(header.end(), {std::uint8_t(file.depth), std::uint8_t(file.colourType), 0, 0,
                                 std::uint8_t(file.interlaced ? 1 : 0)});
    PutChunk(out, "IHDR", header);
    if (!file.palette.empty()) PutChunk(out, "PLTE", file.palette);
    if (!file.transparency.empty()) PutChunk(out, "tRNS", file.transparency);
    Bytes raw;
    for (const Bytes& line : file.scanlines) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), line.begin(), line.end());
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    Bytes packed(packedSize);
    EXPECT_EQ(compress(packed.data(), &packedSize, raw.data(), uLong(raw.size())), Z_OK);
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

struct Layout {
    std::string name;
    PngFile file;
    Bytes rgba;  // what the whole picture decodes to, from the top row down
};

TEST(PictureCodec, EveryPngLayoutComesOutAsEightBitRgba) {
    const Bytes rgbPalette = {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 255, 0};
    const std::vector<Layout> layouts = {
        {"rgb, rows from the top",
         {.width = 2, .height = 2, .scanlines = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
         {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
        {"rgb with a see-through colour",
         {.width = 2,
          .transparency = {0, 0x10, 0, 0x20, 0, 0x30},
          .scanlines = {{0x10, 0x20, 0x30, 0x10, 0x20, 0x31}}},
         {0x10, 0x20, 0x30, 0, 0x10, 0x20, 0x31, 255}},
        // Index 3 holds the same colour as the see-through index 1, yet is opaque.
        {"palette with one see-through entry",
         {.width = 4,
          .colourType = 3,
          .palette = rgbPalette,
          .transparency = {255, 0},
          .scanlines = {{0, 1, 2, 3}}},
         {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 0, 255, 0, 255}},
        {"four-bit palette with translucent entries",
         {.width = 3,
          .depth = 4,
          .colourType = 3,
          .palette = rgbPalette,
          .transparency = {0, 0x80},
          .scanlines = {{0x01, 0x20}}},
         {255, 0, 0, 0, 0, 255, 0, 0x80, 0, 0, 255, 255}},
        {"sixteen-bit grey keeps the high byte",
         {.width = 3, .depth = 16, .colourType = 0, .scanlines = {{0, 0, 0x7F, 0xFF, 0xFF, 0xFF}}},
         {0, 0, 0, 255, 0x7F, 0x7F, 0x7F, 255, 255, 255, 255, 255}},
        {"two-bit grey with a see-through level",
         {.width = 4,
          .depth = 2,
          .colourType = 0,
          .transparency = {0, 1},
          .scanlines = {{0b00'01'10'11}}},
         {0, 0, 0, 255, 0x55, 0x55, 0x55, 0, 0xAA, 0xAA, 0xAA, 255, 255, 255, 255, 255}},
        {"grey and alpha",
         {.width = 2, .colourType = 4, .scanlines = {{0x40, 0x80, 0xC0, 0xFF}}},
         {0x40, 0x40, 0x40, 0x80, 0xC0, 0xC0, 0xC0, 0xFF}},
        {"sixteen-bit rgba",
         {.depth = 16,
          .colourType = 6,
          .scanlines = {{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}}}},
        // In a 2 x 2 interlaced file the top left comes first, then the top right, then the row
        // below.
        {"interlaced rgb",
         {.width = 2,
          .height = 2,
          .interlaced = true,
          .scanlines = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
         {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}},
    };
    for (const Layout& layout : layouts) {
        const Bytes png = Encode(layout.file);
        const Size size(layout.file.width, layout.file.height);
        ASSERT_EQ(PictureSize(png), size) << layout.name;
        const Bytes expected = layout.rgba.empty() ? Bytes{0x12, 0x56, 0x9A, 0xDE} : layout.rgba;
        EXPECT_EQ(DecodePicture(png, size), expected) << layout.name;
    }
}

TEST(PictureCodec, ADamagedPngFailsAfterTheRowsItHeld) {
    const PngFile sound = {
        .width = 2, .height = 3, .scanlines = {Bytes(6, 1), Bytes(6, 2), Bytes(6, 3)}};
    PngFile short_ = sound;
    short_.scanlines.pop_back();
    Bytes badCrc = Encode(sound);
    badCrc[badCrc.size() - 13] ^= 1;  // the last byte of the image data's checksum
    Bytes badData = Encode(sound);
    badData[33 + 8 + 2] ^= 0xFF;  // the first byte of the compressed rows

    for (const auto& [name, png] :
         {std::pair{"two of three rows", Encode(short_)}, std::pair{"a wrong checksum", badCrc},
          std::pair{"broken compressed data", badData}}) {
        int rows = 0;
        EXPECT_FALSE(DecodePictureRows(png, {2, 3}, [&](int y, const std::uint8_t*) {
            EXPECT_EQ(y, rows);
            ++rows;
        })) << name;
        EXPECT_LT(rows, 3) << name;
    }
    // A sound file read as another size than its own.
    EXPECT_EQ(DecodePicture(Encode(sound), {2, 2}), std::nullopt);
}

}  // namespace
}  // namespace zilun::sdl
