#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/texture/texture_util.h"
#include "support/log_capture.h"
#include "support/loopback_http.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

/// A picture of one colour, as a PNG.
Bytes PngOf(Size size) {
    const TexturePtr picture = Texture::Create(size, PixelFormat::RGBA32);
    picture->SetRawPixels(Bytes(static_cast<std::size_t>(size.x) * size.y * 4, 180));
    return picture->EncodePng();
}

/// A PNG whose header claims `size` and that holds no picture.
Bytes HeaderOnlyPng(Size size) {
    Bytes png = PngOf({1, 1});
    png.resize(33);
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(static_cast<unsigned>(size.x) >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(static_cast<unsigned>(size.y) >> (24 - 8 * i));
    }
    for (char c : std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12)) png.push_back(std::uint8_t(c));
    return png;
}

class DownloadedPictureTest : public UIKitFixture {
protected:
    /// The scene on `screen`, its canvas scaled as the game's is: the phone's reference size
    /// upright, matched to its height; the tablet's in landscape, matched to its width.
    void StartOn(Size screen, Platform platform = Platform::Editor) {
        StartScene(screen, platform);
        const bool upright = screen.y > screen.x;
        canvas().Add<CanvasScaler>().Set(upright ? Vec2(1080, 1920) : Vec2(2048, 1536),
                                         upright ? 1.0f : 0.0f);
        canvas().Get<Canvas>()->Fit();
        sceneRoot().InitUiScaler();
    }

    /// A member, so that it outlives the engine's connections to it.
    testing::LoopbackHttp server;
};

// A picture is weighed against its place in the screen's pixels, as it is shrunk: a tablet, whose
// canvas unit takes more than one pixel, shows a picture that a phone refuses for the same place.
TEST_F(DownloadedPictureTest, APictureIsWeighedAgainstItsPlaceOnTheScreen) {
    const Vec2 place(176, 176);
    struct Case {
        Size screen;
        int side;  ///< Of the downloaded picture.
        bool shown;
    };
    const Case cases[] = {
        {{1080, 1920}, 1024, true}, {{1080, 1920}, 1200, false}, {{2732, 2048}, 1200, true},
        {{2732, 2048}, 1400, true}, {{2732, 2048}, 1500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " " << c.side);
        StartOn(c.screen);
        const TexturePtr tex =
            TextureUtil::LoadDownloadedPicture(PngOf({c.side, c.side}), place, "http://x/p.png");
        EXPECT_EQ(tex != nullptr, c.shown);
        StopEngine();
    }
}

// Bytes that are no picture are told why, as the caches tell it: a JPEG too large to take is
// named with its size, not called something other than a picture.
TEST_F(DownloadedPictureTest, APictureThatCannotBeTakenIsToldWhy) {
    StartOn({1080, 1920});
    const std::string huge("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xDC\xFF\xDC\x03\x01\x22\x00", 15);
    LogCapture log;
    EXPECT_EQ(TextureUtil::LoadDownloadedPicture(Bytes(huge.begin(), huge.end()), {176, 176},
                                                 "http://x/huge.jpg"),
              nullptr);
    const auto told = log.Lines(LogLevel::Warning);
    ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
    EXPECT_NE(told[0].find("http://x/huge.jpg: the 65500x65500 picture"), std::string::npos)
        << told[0];
}

// The web roads weigh what they download too: a picture that claims more than its place takes
// is not set, and one that fits is decoded near the size it is drawn at.
TEST_F(DownloadedPictureTest, TheWebRoadsWeighTheirPictures) {
    server.Answer("/claims.png", 200, std::string(AsText(HeaderOnlyPng({8192, 8192}))));
    server.Answer("/icon.png", 200, std::string(AsText(PngOf({1024, 1024}))));
    StartOn({1080, 1920}, Platform::Web);
    Object& holder = Object::Create("Web");
    auto& web = holder.Add<TextureUtil>();
    auto& image = Object::Create("Image", &canvas()).Add<Image>();
    image.transform().SetSize({176, 176});
    Object& world = Object::Create("Sprite");
    world.Add<SpriteRenderer>();

    struct Case {
        std::string path;
        bool sprite;
        int largestSide;  ///< Of the texture set; 0 for none.
    };
    for (const Case& c : {Case{"/claims.png", true, 0}, Case{"/claims.png", false, 0},
                          Case{"/icon.png", false, 512}}) {
        SCOPED_TRACE(c.path + (c.sprite ? " as a sprite" : " as an image"));
        image.sprite = {};
        world.Get<SpriteRenderer>()->sprite = {};
        bool called = false;
        TexturePtr given;
        auto callback = [&](bool, const TexturePtr& tex, const std::string&) {
            called = true;
            given = tex;
        };
        if (c.sprite) {
            web.UpdateSpriteTextureWeb(world, server.Url(c.path), callback, "");
        } else {
            web.UpdateImageTextureWeb(image, server.Url(c.path), callback, "");
        }
        driver().Wait(0.5);
        ASSERT_TRUE(called);
        const Sprite& set = c.sprite ? world.Get<SpriteRenderer>()->sprite : image.sprite;
        if (c.largestSide == 0) {
            EXPECT_EQ(given, nullptr);
            EXPECT_FALSE(set);
            continue;
        }
        ASSERT_TRUE(set);
        EXPECT_LE(std::max(set.texture->width(), set.texture->height()), c.largestSide);
        EXPECT_GE(set.texture->width(), 176) << "no smaller than it is drawn";
    }
}

}  // namespace
}  // namespace zilun
