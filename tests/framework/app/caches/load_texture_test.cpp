#include "framework/app/caches/load_texture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/app/caches/texture_cache.h"
#include "framework/app/texture/texture_util.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

class LoadTextureTest : public AppFixture {};

// A level picture or thumbnail that is there but holds no picture is drawn blank and told once,
// as a resource picture is, however often and by whichever road it is loaded; a plain file too.
TEST_F(LoadTextureTest, AFileOfAnyStoreThatHoldsNoPictureIsToldOnceAndDrawnBlank) {
    const std::string huge("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xDC\xFF\xDC\x03\x01\x22\x00", 15);
    struct Case {
        std::string path;
        std::string bytes;
        std::string why;
    };
    const std::vector<Case> assets = {
        {"GameRes/image/told/empty.png", "", "the file is empty"},
        {"GameRes/image_thumb/told/text.png", "no picture here", "not a PNG or JPEG picture"},
        {"GameRes/image/told/huge.jpg", huge, "65500x65500"}};
    for (const Case& c : assets) WriteAsset(c.path, c.bytes);
    StartApp();
    const std::string plain = (dataFolder() / "text.png").string();
    std::ofstream(plain) << "no picture here";
    std::vector<Case> cases = assets;
    cases.push_back({plain, "", "not a PNG or JPEG picture"});

    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        log.Clear();
        for (int time = 0; time < 2; ++time) {
            const TexturePtr cached = TextureCache::main().Load(c.path);
            ASSERT_NE(cached, nullptr);
            EXPECT_EQ(cached->GetPixel(0, 0), Color::Clear());
            const Sprite sprite = c.path == plain ? Sprite{LoadTexture::LoadFromFile(c.path)}
                                                  : TextureUtil::CreateSpriteFromAsset(c.path);
            EXPECT_TRUE(sprite);
        }
        const auto told = log.Lines(LogLevel::Warning);
        ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
        EXPECT_EQ(told[0].find(c.path + ": "), 0u) << told[0];
        EXPECT_NE(told[0].find(c.why), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("drawn blank"), std::string::npos) << told[0];
    }
    // A file that is not there stays no picture, and is said so each time it is asked for.
    log.Clear();
    EXPECT_EQ(TextureCache::main().Load("GameRes/image/place/none.png"), nullptr);
    EXPECT_EQ(TextureCache::main().Load("GameRes/image/place/none.png"), nullptr);
    EXPECT_EQ(LoadTexture::LoadFromFile((dataFolder() / "none.png").string()), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 2u);
}

}  // namespace
}  // namespace zilun
