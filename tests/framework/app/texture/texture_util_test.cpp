/*
 * Exercises the texture helpers on tiny textures made in memory, so the expected sizes and pixels
 * can be worked out by hand. Each test calls StartApp() before it creates a texture. One test
 * sends its texture to disk and reads the raw bytes back, while the others compare a rectangle, an
 * image's size and type, or a single pixel.
 */
#include "framework/app/texture/texture_util.h"

#include "engine/canvas/image.h"
#include "engine/storage/files.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class TextureUtilTest : public AppFixture {};

TEST_F(TextureUtilTest, SavesJpegOnlyForALowerCaseJpgExtension) {
    StartApp();
    const TexturePtr tex = Texture::Create({4, 4});
    const struct {
        const char* name;
        bool jpeg;
    } cases[] = {
        {"a.jpg", true}, {"a.JPG", false}, {"a.png", false}, {"a", false}, {"a.jpeg", false}};
    for (const auto& c : cases) {
        const Path path = dataFolder() / c.name;
        TextureUtil::SaveTextureToFile(*tex, path.string());
        const auto bytes = ReadFile(path);
        // Guards the two index reads below: a missing or nearly empty file ends the test here.
        ASSERT_TRUE(bytes && bytes->size() > 4) << c.name;
        // FF D8 is the marker a JPEG stream starts with, so the format is judged by content, not
        // by file name.
        const bool isJpeg = (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
        EXPECT_EQ(isJpeg, c.jpeg) << c.name;
    }
}

TEST_F(TextureUtilTest, BoundsTheFullyOpaquePixels) {
    StartApp();
    TexturePtr tex = Texture::Create({8, 8});
    tex->SetPixel(3, 5, Color::Red());
    // The size is the largest coordinate minus the smallest, so a single pixel gives a width and
    // height of 0, not 1.
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(tex), (Rect{3, 5, 0, 0}));
    // One step below full alpha is not opaque, so this pixel must leave the bounds unchanged.
    tex->SetPixel(6, 1, Color::Red().WithAlpha(254.0f / 255));
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(tex), (Rect{3, 5, 0, 0}));
    tex->SetPixel(6, 1, Color::Red());
    // x runs from 3 to 6 and y from 1 to 5, hence a size of 3 by 4.
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(tex), (Rect{3, 1, 3, 4}));
    // With no opaque pixel the result has a negative size: the position is the texture's size and
    // the extent is its negation.
    EXPECT_EQ(TextureUtil::GetRectNotAlpha(Texture::Create({2, 3})), (Rect{2, 3, -2, -3}));
}

TEST_F(TextureUtilTest, ACentredImageTakesTheTextureSizeAndAStretchedOneKeepsItsMargins) {
    StartApp();
    const TexturePtr tex = Texture::Create({30, 20});
    Object& parent = Object::Create("Parent");
    parent.transform().sizeDelta = {200, 100};

    auto& centred = Object::Create("Centred", &parent).Add<Image>();
    TextureUtil::UpdateImageTexture(centred, tex, true);
    EXPECT_EQ(centred.transform().size(), Vec2(30, 20));
    EXPECT_EQ(centred.type, Image::Type::Simple);

    auto& stretched = Object::Create("Stretched", &parent).Add<Image>();
    stretched.transform().Stretch({10, 10, 10, 10});
    stretched.type = Image::Type::Sliced;
    TextureUtil::UpdateImageTexture(stretched, tex, true);
    // The parent's 200 by 100 less a margin of 10 on each side; the texture's 30 by 20 plays no
    // part.
    EXPECT_EQ(stretched.transform().size(), Vec2(180, 80));
    EXPECT_EQ(stretched.type, Image::Type::Sliced) << "a zero border keeps the type";

    TextureUtil::UpdateImageTexture(centred, tex, false, Border{4, 4, 4, 4});
    EXPECT_EQ(centred.type, Image::Type::Sliced);
    // An empty texture is ignored, so the image goes on showing the previous one.
    TextureUtil::UpdateImageTexture(centred, TexturePtr{}, true);
    EXPECT_EQ(centred.sprite.texture, tex);
}

TEST_F(TextureUtilTest, StretchesToANewSize) {
    StartApp();
    const TexturePtr wide = Texture::Create({1024, 500});
    const TexturePtr square = TextureUtil::ConvertSize(*wide, 512, 512);
    EXPECT_EQ(square->size(), Size(512, 512));
    const TexturePtr opaque = TextureUtil::ConvertJpg2AlphaPng(Texture::Create({2, 2}));
    EXPECT_EQ(opaque->GetPixel(1, 1), Color::Black());
}

}  // namespace
}  // namespace zilun
