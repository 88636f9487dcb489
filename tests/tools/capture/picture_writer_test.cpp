/*
 * Checks how textures reach the disk: saved at once, queued on a PictureWriter, or read out of an
 * off-screen target. Each test starts the engine, writes a pattern picture below the data folder
 * and reads the file back, so the result is judged by the file itself. A queued save reports its
 * failure through error(), read once Wait() has returned.
 */
#include <sys/resource.h>

#include <csignal>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/storage/files.h"
#include "tools/capture/picture_writer.h"
#include "tools/capture/ui_screen_shot_controller.h"
#include "tools/tools_fixture.h"

namespace zilun {
namespace {

class PictureWriterTest : public EngineFixture {};

TEST_F(PictureWriterTest, APictureOffInOneSideOnlyIsStillResized) {
    StartEngine();
    const TexturePtr picture = PatternPicture({100, 50});
    const Path file = dataFolder() / "out.png";
    // From 100x50, the first size changes only the height, the second only the width. The third
    // changes neither, yet must still replace the 120x50 file.
    for (const Size& size : {Size{100, 60}, Size{120, 50}, Size{100, 50}}) {
        PictureWriter::SaveNow(*picture, size, picture->format(), file);
        EXPECT_EQ(ReadPictureFile(file).size, size);
    }
}

TEST_F(PictureWriterTest, AFailedWriteLeavesThePictureThatWasThere) {
    StartEngine();
    const Path file = dataFolder() / "kept.png";
    WritePicture(file, *PatternPicture({8, 8}));
    const auto before = ReadFile(file);

    // Files may not grow beyond 1000 bytes for a moment: every larger write fails part way.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops; the hard one stays, since an unprivileged process could not raise
    // it again afterwards.
    const rlimit small{.rlim_cur = 1000, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    PictureWriter writer(2);
    writer.Save(PatternPicture({300, 300}), {300, 300}, PixelFormat::ARGB32, file);
    // Waiting comes before the limit is lifted, otherwise the queued write could run unrestricted
    // and succeed.
    writer.Wait();
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    ASSERT_TRUE(writer.error());
    EXPECT_NE(writer.error()->find("kept.png"), std::string::npos) << *writer.error();
    EXPECT_EQ(ReadFile(file), before);
}

// A picture put into an off-screen target and saved from it comes back whole, pixel for pixel.
TEST_F(PictureWriterTest, ARenderTargetIsSavedAsThePictureDrawnIntoIt) {
    StartEngine();
    const TexturePtr picture = PatternPicture({40, 30});
    const auto target = UIScreenShotController::CreateRenderTexture(*picture);
    EXPECT_EQ(target->size(), Size(40, 30));
    const Path file = dataFolder() / "target.png";
    UIScreenShotController::SaveRenderTextureToPNG(*target, file);
    const TexturePtr saved = Texture::Decode(*ReadFile(file));
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), Size(40, 30));
    // Column 39 and row 29 are the last ones, so a flipped or shortened picture shows up.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 0}, std::pair{13, 29}}) {
        EXPECT_EQ(saved->GetPixel(x, y), picture->GetPixel(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace zilun
