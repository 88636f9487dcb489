/*
 * Takes textures through encoding, decoding, shrinking, cropping and handing over rows, and
 * compares the pixels at each end. Expected values come from generated pictures, from a second PNG
 * decoder compiled into this file, and from averages computed in the test. Row 0 is the bottom of
 * a texture while a PNG starts with its top row, so the flip between them matters throughout.
 * Decode can succeed on a sound header alone, which is why some damaged files still yield a
 * texture, whose pixels then read as transparent.
 */
#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include <cmath>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace zilun {
namespace {

/// A picture whose every pixel differs, with a red bottom-left corner and see-through columns.
TexturePtr Pattern(Size size, PixelFormat format) {
    auto texture = Texture::Create(size, format);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The condition groups as (RGB24, or x not divisible by 3), so columns 0, 3, 6 and so
            // on are see-through except in RGB24, which has no alpha to keep. 0.4 is 102 / 255, so
            // a byte holds it without rounding loss.
            const float alpha = format == PixelFormat::RGB24 || x % 3 != 0 ? 1.0f : 0.4f;
            texture->SetPixel(x, y,
                              Color::FromBytes(255 - x * 7, y * 9, (x * y) % 256).WithAlpha(alpha));
        }
    }
    return texture;
}

int ChannelDifference(Color a, Color b) {
    const float most = std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    return static_cast<int>(std::lround(most * 255));
}

class EveryFormat : public ::testing::TestWithParam<PixelFormat> {};

TEST_P(EveryFormat, RawBytesFollowTheLayoutFromTheBottomRowUp) {
    auto texture = Texture::Create({2, 2}, GetParam());
    texture->SetPixel(1, 0, Color::FromBytes(10, 20, 30, 40));
    const auto bytes = texture->rawPixels();
    const int step = BytesPerPixel(GetParam());
    // Rows are packed without padding: 2 x 2 pixels take 16 bytes at 4 a pixel, or 12 in RGB24.
    ASSERT_EQ(bytes.size(), std::size_t(4 * step));
    const std::uint8_t* pixel = bytes.data() + step;  // (1, 0) is the second pixel of row 0
    switch (GetParam()) {
        case PixelFormat::ARGB32:
            EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2], pixel[3]}),
                      (std::array<std::uint8_t, 4>{40, 10, 20, 30}));
            break;
        case PixelFormat::RGBA32:
            EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2], pixel[3]}),
                      (std::array<std::uint8_t, 4>{10, 20, 30, 40}));
            break;
        case PixelFormat::RGB24:
            EXPECT_EQ((std::array{pixel[0], pixel[1], pixel[2]}),
                      (std::array<std::uint8_t, 3>{10, 20, 30}));
            break;
    }
}

TEST_P(EveryFormat, PngKeepsEveryPixelAndPutsTheBottomRowLast) {
    const auto original = Pattern({21, 13}, GetParam());
    const Bytes png = original->EncodePng();
    // A picture without alpha is written without it (colour type 2), one with alpha as RGBA (6).
    ASSERT_GT(png.size(), 25u);
    // Byte 25 comes after the signature (8), the header chunk's length and type (4 + 4), the width
    // and height (4 + 4) and the bit depth (1).
    EXPECT_EQ(png[25], GetParam() == PixelFormat::RGB24 ? 2 : 6);

    // Another decoder reads rows from the top: its first row is the texture's highest.
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels makes the result RGBA whatever the file holds, while channels receives
    // the file's own count. The buffer is the caller's to release, through stbi_image_free.
    std::uint8_t* other =
        stbi_load_from_memory(png.data(), int(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(width, 21);
    EXPECT_EQ(height, 13);
    const Color topLeft = original->GetPixel(0, 12);
    // For (0, 12) the pattern gives a red of 255 and a green of 12 * 9 = 108. Row 0 would give a
    // green of 0, so a picture written upside down is caught here.
    EXPECT_EQ(other[0], std::lround(topLeft.r * 255));
    EXPECT_EQ(other[1], std::lround(topLeft.g * 255));
    stbi_image_free(other);

    const auto decoded = Texture::Decode(png, GetParam());
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->size(), original->size());
    for (int y = 0; y < 13; ++y) {
        for (int x = 0; x < 21; ++x) {
            ASSERT_EQ(ChannelDifference(decoded->GetPixel(x, y), original->GetPixel(x, y)), 0)
                << x << "," << y;
        }
    }
}

// The renderer takes rows one at a time, as RGBA, straight from the file where it can: whole, and
// shrunk by whole factors on the way, they must be the pixels that decoding them whole gives.
TEST_P(EveryFormat, RowsHandedOverAreThePixelsHeld) {
    const Bytes png = Pattern({24, 150}, GetParam())->EncodePng();
    // Files each row under its number, so the order of delivery does not matter. at() throws on a
    // number outside the picture, and a slot already filled means a row came twice. The pixels are
    // copied because the callback's buffer is not relied on afterwards.
    const auto rowsOf = [](const Texture& texture) {
        std::vector<Bytes> rows(std::size_t(texture.height()));
        texture.ForEachRgbaRow([&](int row, const std::uint8_t* pixels) {
            Bytes& rgba = rows.at(std::size_t(row));
            EXPECT_TRUE(rgba.empty()) << "row " << row << " came twice";
            rgba.assign(pixels, pixels + std::size_t(texture.width()) * 4);
        });
        return rows;
    };
    for (const Size& size : {Size(24, 150), Size(8, 50)}) {
        const auto file = Texture::Decode(png, GetParam());
        ASSERT_NE(file, nullptr);
        const auto texture = size == file->size() ? file : file->Resized(size, GetParam());
        // This must come before anything reads the pixels. Once rawPixels or GetPixel has made the
        // texture hold them, the rows would no longer come straight from the file, nor, for 8 x
        // 50, be shrunk by 3 on the way.
        const std::vector<Bytes> streamed = rowsOf(*texture);
        // The same texture again, with its pixels now held.
        (void)texture->rawPixels();
        EXPECT_EQ(rowsOf(*texture), streamed);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const std::uint8_t* rgba = streamed[std::size_t(y)].data() + std::size_t(x) * 4;
                ASSERT_EQ(Color::FromBytes(rgba[0], rgba[1], rgba[2], rgba[3]),
                          texture->GetPixel(x, y))
                    << size.x << "x" << size.y << " at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, EveryFormat,
                         ::testing::Values(PixelFormat::ARGB32, PixelFormat::RGBA32,
                                           PixelFormat::RGB24),
                         [](const auto& info) {
                             switch (info.param) {
                                 case PixelFormat::ARGB32: return "ARGB32";
                                 case PixelFormat::RGBA32: return "RGBA32";
                                 case PixelFormat::RGB24: return "RGB24";
                             }
                             return "";
                         });

TEST(Texture, JpegComesBackCloseAndOpaqueAndShrinksWithQuality) {
    auto smooth = Texture::Create({64, 48});
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) smooth->SetPixel(x, y, {x / 64.0f, y / 48.0f, 0.5f, 0.5f});
    }
    const Bytes good = smooth->EncodeJpeg(95);
    const Bytes poor = smooth->EncodeJpeg(20);
    EXPECT_LT(poor.size(), good.size());
    const auto decoded = Texture::Decode(good);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->size(), Size(64, 48));
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {32, 24}, {63, 47}}) {
        const Color c = decoded->GetPixel(x, y);
        EXPECT_EQ(c.a, 1);
        // JPEG has no alpha, so the source's 0.5 comes back as 1. Putting 0.5 back before
        // comparing keeps that known loss out of the result and leaves the 8 steps for the
        // colours.
        EXPECT_LE(ChannelDifference(c.WithAlpha(0.5f), smooth->GetPixel(x, y)), 8) << x << "," << y;
    }
}

TEST(Texture, BytesThatAreNoPictureGiveNull) {
    const std::vector<Bytes> cases = {
        {},
        ToBytes("hello, world"),
        ToBytes("GIF89a\x01\x00\x01\x00"),
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},     // a signature and nothing more
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x02, 0xFF, 0xD9},  // a JPEG without a frame
        Bytes(4096, 0xAB),
    };
    for (const Bytes& bytes : cases) EXPECT_EQ(Texture::Decode(bytes), nullptr) << bytes.size();

    // A sound picture whose header claims more pixels than anyone could hold.
    Bytes huge = Pattern({4, 4}, PixelFormat::ARGB32)->EncodePng();
    // The width starts at byte 16 and the height at byte 20, highest byte first. A 1 in the second
    // byte adds 65536 to the 4 already there.
    for (int at : {16, 20}) huge[at + 1] = 0x01;  // 65540 wide and high
    EXPECT_EQ(Texture::Decode(huge), nullptr);
}

TEST(Texture, APictureDamagedAfterItsHeaderDecodesTransparent) {
    Bytes cut = Pattern({16, 16}, PixelFormat::ARGB32)->EncodePng();
    // The signature and header chunk take 8 + 25 = 33 bytes, so 40 keeps the size readable and
    // ends inside the next chunk. Undamaged, the pattern is opaque at (1, 1), so a clear pixel
    // there shows that nothing was decoded.
    cut.resize(40);
    // A 3 x 2 paletted picture whose transparency chunk claims 159 bytes, far past the end of the
    // file: a reader that believes the length runs out of bytes mid-chunk, and must stop there
    // rather than go round on what it read last.
    const Bytes overlong = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x01, 0x03, 0x00, 0x00,
        0x00, 0xA7, 0xBA, 0xF4, 0x59, 0x00, 0x00, 0x00, 0x03, 0x50, 0x4C, 0x54, 0x45, 0xFF,
        0x00, 0x00, 0x19, 0xE2, 0x09, 0x37, 0x00, 0x00, 0x00, 0x9F, 0x74, 0x52, 0x4E, 0x53,
        0x80, 0xAD, 0x5E, 0x5B, 0x46, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
        0xD7, 0x63, 0x60, 0x60, 0x60, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x27, 0x34, 0x27,
        0x0A, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
    };
    for (const auto& [png, size] :
         {std::pair{cut, Size(16, 16)}, std::pair{overlong, Size(3, 2)}}) {
        const auto texture = Texture::Decode(png);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->size(), size);
        EXPECT_EQ(texture->GetPixel(1, 1), Color::Clear());
    }
}

TEST(Texture, ADamagedFileHandsOverEveryRowTransparentInTheEnd) {
    Bytes cut = Pattern({16, 40}, PixelFormat::ARGB32)->EncodePng();
    cut.resize(cut.size() / 2);
    const auto texture = Texture::Decode(cut);
    ASSERT_NE(texture, nullptr);
    constexpr std::size_t kRowBytes = std::size_t{16} * 4;
    std::vector<Bytes> last(40);
    // A row may come more than once here: assign replaces what an earlier delivery left, so only
    // the last one counts. A row that never came stays empty and fails against 64 zero bytes.
    texture->ForEachRgbaRow([&](int row, const std::uint8_t* pixels) {
        last.at(std::size_t(row)).assign(pixels, pixels + kRowBytes);
    });
    for (const Bytes& row : last) EXPECT_EQ(row, Bytes(kRowBytes, 0));
}

TEST(Texture, DecodedPixelsCanBeDroppedAndComeBack) {
    const auto original = Pattern({8, 8}, PixelFormat::ARGB32);
    const auto texture = Texture::Decode(original->EncodePng());
    const Color before = texture->GetPixel(3, 4);
    // The colour was read before the drop, so the next read has to get the same value back from
    // the encoded file.
    texture->DropDecodedPixels();
    EXPECT_EQ(texture->GetPixel(3, 4), before);

    // Once changed, the pixels are the only copy and stay.
    texture->SetPixel(3, 4, Color::Red());
    texture->DropDecodedPixels();
    EXPECT_EQ(texture->GetPixel(3, 4), Color::Red());
}

TEST(Texture, ShrinkingFineDetailGivesItsAverageNotAliasing) {
    // One-pixel stripes and a checkerboard are the worst case: sampling without a filter gives
    // pure black or white, a box filter an even grey.
    auto detail = Texture::Create({1024, 1024});
    auto pixels = detail->mutablePixels();
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            // Output rows 0 to 7 come from the checkerboard and 8 to 15 from the vertical stripes,
            // as 512 / 64 = 8. Either way 2048 of the 4096 pixels in a 64 x 64 block are white, an
            // average of 0.5.
            const bool white = y < 512 ? (x + y) % 2 == 0 : x % 2 == 0;
            const std::uint8_t value = white ? 255 : 0;
            std::uint8_t* p = pixels.data() + (std::size_t(y) * 1024 + x) * 4;
            // In this layout alpha comes first. It is full everywhere, so black and white weigh
            // the same in the average.
            p[0] = 255, p[1] = p[2] = p[3] = value;
        }
    }
    const auto small = detail->Resized({16, 16});
    ASSERT_EQ(small->size(), Size(16, 16));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_NEAR(small->GetPixel(x, y).r, 0.5f, 4 / 255.0f) << x << "," << y;
        }
    }
}

TEST(Texture, ShrinkingShapesStaysCloseToABoxFilteredReference) {
    auto picture = Texture::Create({1024, 1024});
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const float dx = float(x) - 512, dy = float(y) - 400;
            const bool inDisc = dx * dx + dy * dy < 300.0f * 300.0f;
            picture->SetPixel(
                x, y, inDisc ? Color{0.9f, 0.2f, 0.1f, 1} : Color{x / 1024.0f, 0.8f, 0.3f, 1});
        }
    }
    const auto small = picture->Resized({16, 16});
    int worst = 0;
    for (int by = 0; by < 16; ++by) {
        for (int bx = 0; bx < 16; ++bx) {
            Color sum{0, 0, 0, 0};
            // An output pixel stands for a block of 64 x 64 = 4096 source pixels, whose plain mean
            // is the reference. Every source pixel has alpha 1, so weighting colour by alpha would
            // not change that mean.
            for (int y = by * 64; y < by * 64 + 64; ++y) {
                for (int x = bx * 64; x < bx * 64 + 64; ++x) {
                    const Color c = picture->GetPixel(x, y);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            }
            const float n = 64 * 64;
            const Color box{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
            worst = std::max(worst, ChannelDifference(small->GetPixel(bx, by), box));
        }
    }
    EXPECT_LE(worst, 2);
}

TEST(Texture, CropTakesAnAreaAndLeavesWhatLiesOutsideTransparent) {
    const auto original = Pattern({10, 10}, PixelFormat::RGB24);
    // The width of 4.9 is cut to 4, which asks for columns 8 to 11. The source ends at column 9,
    // so columns 2 and 3 of the crop lie outside it. The result is ARGB32 because RGB24 could not
    // hold transparent pixels.
    const auto crop = original->Cropped({8, 2, 4.9f, 3}, PixelFormat::ARGB32);
    ASSERT_EQ(crop->size(), Size(4, 3));
    EXPECT_EQ(crop->GetPixel(0, 0), original->GetPixel(8, 2));
    EXPECT_EQ(crop->GetPixel(1, 2), original->GetPixel(9, 4));
    EXPECT_EQ(crop->GetPixel(2, 0), Color::Clear());
    // Reading outside the crop itself gives clear too, not the source's pixel at (7, 2).
    EXPECT_EQ(crop->GetPixel(-1, 0), Color::Clear());
}

}  // namespace
}  // namespace zilun
