#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

class PictureCacheTest : public EngineFixture {
protected:
    void WritePicture(std::string_view path) const {
        auto picture = Texture::Create({4, 4});
        picture->SetPixel(1, 1, Color::Red());
        const Bytes png = picture->EncodePng();
        WriteResource(path,
                      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
};

// Within one run a picture is one texture and a file without a picture is told of once; a new
// start of the engine holds nothing of the last, so a test, or a tool that starts the engine
// again, sees the files as they are now.
TEST_F(PictureCacheTest, ANewStartOfTheEngineReadsEveryFileAfresh) {
    WritePicture("Pictures/a.png");
    WriteResource("Pictures/text.png", "no picture here");
    StartEngine();
    LogCapture log;
    const TexturePtr first = Texture::FromResource("Pictures/a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Texture::FromResource("Pictures/a").get(), first.get());
    for (int load = 0; load < 2; ++load) (void)Texture::FromResource("Pictures/text");
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);

    StartEngine();
    const TexturePtr again = Texture::FromResource("Pictures/a");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), first.get()) << "the last run's texture is still held";
    EXPECT_EQ(again->GetPixel(1, 1), Color::Red());
    (void)Texture::FromResource("Pictures/text");
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 2u) << "told again in the new run";
}

}  // namespace
}  // namespace zilun
