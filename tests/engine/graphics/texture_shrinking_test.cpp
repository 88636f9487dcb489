#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/graphics/resampling.h"
#include "engine/graphics/texture.h"

namespace zilun {
namespace {

/// Noise over a soft disc, with a band of fully transparent pixels of stray colour across it:
/// the shapes where weighting colour by alpha, and rounding, show.
TexturePtr Picture(Size size, std::uint32_t seed) {
    auto picture = Texture::Create(size, PixelFormat::RGBA32);
    auto pixels = picture->mutablePixels();
    std::srand(seed);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::uint8_t* p = pixels.data() + (std::size_t(y) * size.x + x) * 4;
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::rand() % 256);
            const float dx = float(x) / size.x - 0.5f, dy = float(y) / size.y - 0.5f;
            const float edge = std::clamp((0.2f - (dx * dx + dy * dy)) * 20, 0.0f, 1.0f);
            p[3] = y % 8 < 2 ? 0 : static_cast<std::uint8_t>(edge * 255);
        }
    }
    return picture;
}

/// The picture shrunk by the filter that sizes other than whole factors take, in RGBA, rows as the
/// texture's.
Bytes FilterReference(const Texture& picture, Size size) {
    Bytes out(std::size_t(size.x) * size.y * 4);
    Resample(picture.rawPixels().data(), picture.size(), out.data(), size, 3);
    return out;
}

/// The largest difference of a channel between two RGBA pictures; the colour of a pixel that
/// neither shows is not counted.
int LargestDifference(ByteSpan a, ByteSpan b) {
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        const bool shown = a[i + 3] != 0 || b[i + 3] != 0;
        for (std::size_t c = shown ? 0 : 3; c < 4; ++c) {
            most = std::max(most, std::abs(int(a[i + c]) - int(b[i + c])));
        }
    }
    return most;
}

TEST(TextureShrinking, WholeFactorsGiveTheFiltersPixelsWhetherDecodedOrNot) {
    const auto picture = Picture({96, 72}, 7);
    const Bytes png = picture->EncodePng();
    for (const Size& size : {Size(48, 36), Size(24, 24), Size(96, 36), Size(32, 9), Size(1, 1)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const Bytes reference = FilterReference(*picture, size);
        const auto fromPixels = picture->Resized(size, PixelFormat::RGBA32);
        EXPECT_LE(LargestDifference(fromPixels->rawPixels(), reference), 1);

        // From the file's bytes the small copy is decoded at its own size, when first drawn and
        // again after its pixels are dropped, to the same pixels.
        const auto fromFile =
            Texture::Decode(png, PixelFormat::RGBA32)->Resized(size, PixelFormat::RGBA32);
        ASSERT_EQ(fromFile->size(), size);
        const Bytes first(fromFile->rawPixels().begin(), fromFile->rawPixels().end());
        EXPECT_TRUE(std::ranges::equal(first, fromPixels->rawPixels()));
        fromFile->DropDecodedPixels();
        EXPECT_TRUE(std::ranges::equal(fromFile->rawPixels(), first));
    }

    // Other layouts take the same values.
    const auto argb = Texture::Decode(png)->Resized({24, 18});
    const auto rgba = picture->Resized({24, 18}, PixelFormat::RGBA32);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{11, 9}, std::pair{23, 17}}) {
        EXPECT_EQ(argb->GetPixel(x, y), rgba->GetPixel(x, y));
    }
}

TEST(TextureShrinking, AChangedSmallCopyKeepsItsPixelsAndADamagedFileShrinksTransparent) {
    const Bytes png = Picture({32, 32}, 3)->EncodePng();
    const auto small = Texture::Decode(png)->Resized({16, 16});
    small->SetPixel(2, 2, Color::Red());
    small->DropDecodedPixels();
    EXPECT_EQ(small->GetPixel(2, 2), Color::Red());

    Bytes cut = png;
    cut.resize(cut.size() / 2);
    const auto damaged = Texture::Decode(cut);
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->Resized({8, 8})->GetPixel(4, 4), Color::Clear());
}

}  // namespace
}  // namespace zilun
