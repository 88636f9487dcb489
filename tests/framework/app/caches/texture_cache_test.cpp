#include "framework/app/caches/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "support/app_fixture.h"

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

/// The picture shrunk by the resampling filter itself, in RGBA, rows as the texture's.
Bytes FilterReference(const Texture& picture, Size size) {
    Bytes out(std::size_t(size.x) * size.y * 4);
    stbir_resize(picture.rawPixels().data(), picture.width(), picture.height(), 0, out.data(),
                 size.x, size.y, 0, STBIR_TYPE_UINT8, 4, 3, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP,
                 STBIR_FILTER_BOX, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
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

class TextureCacheTest : public AppFixture {
protected:
    void WritePicture(std::string_view path, const Texture& picture) const {
        const Bytes png = picture.EncodePng();
        WriteResource(path,
                      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
};

TEST_F(TextureCacheTest, OnePictureIsOneTextureUnderEveryPathAndLoad) {
    const auto picture = Picture({16, 16}, 1);
    WritePicture("Pictures/a.png", *picture);
    WritePicture("Pictures/same_as_a.png", *picture);
    WritePicture("Pictures/other.png", *Picture({16, 16}, 2));
    WritePicture("Pictures/mine.png", *Picture({16, 16}, 3));
    StartApp();
    TextureCache& cache = TextureCache::main();

    const TexturePtr a = cache.Load("Pictures/a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(cache.Load("Pictures/a"), a);
    EXPECT_EQ(Texture::FromResource("Pictures/a"), a) << "a view template's load shares it too";
    EXPECT_EQ(cache.Load("Pictures/same_as_a"), a) << "the same bytes at another path";
    EXPECT_NE(cache.Load("Pictures/other"), a);
    EXPECT_EQ(cache.Load("Pictures/none"), nullptr);
    EXPECT_FALSE(cache.IsInCache("Pictures/none"));

    // A picture that someone changed is theirs: the next load starts from the file again.
    const TexturePtr changed = Texture::FromResource("Pictures/mine");
    changed->SetPixel(0, 0, Color::Red());
    const TexturePtr fresh = Texture::FromResource("Pictures/mine");
    EXPECT_NE(fresh, changed);
    EXPECT_NE(fresh->GetPixel(0, 0), Color::Red());
}

// A picture whose header is sound but whose pixels are damaged shows transparent; the warning
// says which file it is, for a picture of the resources and one of the packed assets alike, and
// for a smaller copy decoded from it.
TEST_F(TextureCacheTest, ADamagedPictureIsNamedInItsWarning) {
    Bytes cut = Picture({32, 32}, 4)->EncodePng();
    cut.resize(cut.size() / 2);
    const std::string_view bytes(reinterpret_cast<const char*>(cut.data()), cut.size());
    WriteResource("Pictures/broken.png", bytes);
    WriteAsset("GameRes/image/place/level.png", bytes);
    StartApp();
    std::vector<std::string> warnings;
    Log::Redirect([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    struct Case {
        std::string load;
        std::string named;
    };
    for (const Case& c :
         {Case{"Pictures/broken", (resourceFolder() / "Pictures/broken.png").string()},
          Case{"GameRes/image/place/level.png", "GameRes/image/place/level.png"}}) {
        warnings.clear();
        const TexturePtr texture = TextureCache::main().Load(c.load);
        ASSERT_NE(texture, nullptr) << c.load;
        EXPECT_EQ(texture->Resized({16, 16})->GetPixel(4, 4), Color::Clear());
        EXPECT_EQ(texture->GetPixel(4, 4), Color::Clear());
        ASSERT_EQ(warnings.size(), 2u) << c.load;
        for (const std::string& line : warnings) {
            EXPECT_NE(line.find(c.named), std::string::npos) << line;
            EXPECT_NE(line.find("32x32"), std::string::npos) << line;
        }
    }
    Log::Redirect({});
}

// A file that is there but holds no picture is told once, saying why, and drawn blank where a
// view template names it; only a path with no file is "no picture at this path".
TEST_F(TextureCacheTest, AFileThatHoldsNoPictureIsToldWhyAndDrawnBlank) {
    std::string wide = "\x89PNG\r\n\x1A\n";
    wide += std::string("\0\0\0\x0DIHDR\0\0\xEA\x60\0\0\0\x01\x08\x06\0\0\0", 21);
    wide += std::string(4, '\0');  // The CRC is not read for the size.
    const std::string huge("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xDC\xFF\xDC\x03\x01\x22\x00", 15);
    struct Case {
        std::string file;
        std::string bytes;
        std::vector<std::string> why;
    };
    const std::vector<Case> cases = {
        {"Pictures/empty.png", "", {"the file is empty"}},
        {"Pictures/text.png", "no picture here", {"not a PNG or JPEG picture"}},
        {"Pictures/wide.png", wide, {"60000x1", "16384"}},
        {"Pictures/huge.jpg", huge, {"65500x65500", "16384"}}};
    for (const Case& c : cases) WriteResource(c.file, c.bytes);
    WriteAsset("GameRes/image/place/empty.png", "");
    StartApp();
    std::vector<std::string> lines;
    Log::Redirect([&lines](LogLevel level, std::string_view line) {
        if (level != LogLevel::Debug) lines.emplace_back(line);
    });
    std::vector<std::vector<std::string>> told;
    for (const Case& c : cases) {
        const std::string path = c.file.substr(0, c.file.rfind('.'));
        const TexturePtr blank = Texture::FromResource(path);
        const TexturePtr cached = TextureCache::main().Load(path);
        const bool bothBlank = blank && cached && cached->GetPixel(0, 0) == Color::Clear();
        EXPECT_TRUE(bothBlank) << c.file;
        told.push_back(std::exchange(lines, {}));
    }
    EXPECT_NE(TextureCache::main().Load("GameRes/image/place/empty.png"), nullptr);
    EXPECT_EQ(TextureCache::main().Load("Pictures/none"), nullptr);
    Log::Redirect({});

    for (std::size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(told[i].size(), 1u) << cases[i].file << ": " << ::testing::PrintToString(told[i]);
        EXPECT_NE(told[i][0].find((resourceFolder() / cases[i].file).string()), std::string::npos)
            << told[i][0];
        for (const std::string& why : cases[i].why) {
            EXPECT_NE(told[i][0].find(why), std::string::npos) << told[i][0];
        }
    }
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "GameRes/image/place/empty.png: the file is empty; it is drawn blank");
    EXPECT_EQ(lines[1], "Pictures/none: no picture at this path");
}

}  // namespace
}  // namespace zilun
