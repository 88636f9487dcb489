#include "framework/app/caches/texture_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/app_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

/// Noise, different for each seed, which a PNG cannot squeeze: a file cut in half loses pixels,
/// not only its end.
TexturePtr Picture(Size size, std::uint32_t seed) {
    auto picture = Texture::Create(size, PixelFormat::RGBA32);
    std::srand(seed);
    for (std::uint8_t& byte : picture->mutablePixels()) {
        byte = static_cast<std::uint8_t>(std::rand() % 256);
    }
    return picture;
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
    struct Case {
        std::string load;
        std::string named;
    };
    for (const Case& c :
         {Case{"Pictures/broken", (resourceFolder() / "Pictures/broken.png").string()},
          Case{"GameRes/image/place/level.png", "GameRes/image/place/level.png"}}) {
        const LogCapture log;
        const TexturePtr texture = TextureCache::main().Load(c.load);
        ASSERT_NE(texture, nullptr) << c.load;
        EXPECT_EQ(texture->Resized({16, 16})->GetPixel(4, 4), Color::Clear());
        EXPECT_EQ(texture->GetPixel(4, 4), Color::Clear());
        const std::vector<std::string> warnings = log.LinesOf(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 2u) << c.load;
        for (const std::string& line : warnings) {
            EXPECT_NE(line.find(c.named), std::string::npos) << line;
            EXPECT_NE(line.find("32x32"), std::string::npos) << line;
        }
    }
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
    std::vector<std::vector<std::string>> told;
    for (const Case& c : cases) {
        const LogCapture log;
        const std::string path = c.file.substr(0, c.file.rfind('.'));
        const TexturePtr blank = Texture::FromResource(path);
        const TexturePtr cached = TextureCache::main().Load(path);
        const bool bothBlank = blank && cached && cached->GetPixel(0, 0) == Color::Clear();
        EXPECT_TRUE(bothBlank) << c.file;
        told.push_back(log.Lines(LogLevel::Warning));
    }
    LogCapture log;
    EXPECT_NE(TextureCache::main().Load("GameRes/image/place/empty.png"), nullptr);
    EXPECT_EQ(TextureCache::main().Load("Pictures/none"), nullptr);
    const std::vector<std::string> lines = log.Lines(LogLevel::Warning);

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
