#include "engine/graphics/sdl/device.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/clock.h"
#include "engine/canvas/image.h"
#include "engine/canvas_draw/draw_fixture.h"
#include "engine/system/screen.h"
#include "engine/system/window.h"

namespace zilun {
namespace {

/// A picture of one colour, with its alpha at `alpha` in the bottom-left pixel alone.
TexturePtr Picture(Color color, float alpha) {
    auto texture = Texture::Create({8, 8});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, color);
    }
    texture->SetPixel(0, 0, color.WithAlpha(alpha));
    return texture;
}

// A picture that covers fully is copied rather than blended; whatever lets anything through must
// still blend with what lies under it.
TEST_F(DrawFixture, PicturesCoverWhatIsUnderThemOnlyWhereNothingShowsThrough) {
    struct Case {
        float pictureAlpha;  ///< Of the picture's bottom-left pixel.
        float opacity;       ///< Of the object's look.
        Color corner;        ///< The drawn bottom-left pixel, over red.
        Color middle;
    };
    const Color blue{0, 0, 1, 1};
    const Case cases[] = {
        {1, 1, blue, blue},
        {0, 1, Color::Red(), blue},
        {1, 0.5f, {0.5f, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}},
    };
    Place("Under", {0, 0, 400, 300}).Add<Image>().color = Color::Red();
    Object& over = Place("Over", {100, 100, 8, 8});
    Image& image = over.Add<Image>();
    for (const Case& c : cases) {
        image.sprite.texture = Picture(blue, c.pictureAlpha);
        over.look.opacity = c.opacity;
        const auto shot = Capture();
        const auto near = [](Color drawn, Color expected) {
            constexpr float kStep = 2 / 255.0f;
            return std::abs(drawn.r - expected.r) < kStep &&
                   std::abs(drawn.g - expected.g) < kStep &&
                   std::abs(drawn.b - expected.b) < kStep && std::abs(drawn.a - expected.a) < kStep;
        };
        EXPECT_TRUE(near(shot->GetPixel(100, 100), c.corner))
            << "alpha " << c.pictureAlpha << ", opacity " << c.opacity;
        EXPECT_TRUE(near(shot->GetPixel(104, 104), c.middle))
            << "alpha " << c.pictureAlpha << ", opacity " << c.opacity;
    }
}

// Layouts other than the device's own go up a band of rows at a time; a picture that no drawing has
// used for a while leaves the device, and must come back whole when it is drawn again.
TEST_F(DrawFixture, PicturesInEveryLayoutDrawTheirOwnRowsAndComeBackAfterLeavingTheDevice) {
    const auto rows = [](PixelFormat format) {
        auto texture = Texture::Create({4, 150}, format);
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 4; ++x) {
                texture->SetPixel(x, y, Color::FromBytes(y * 7 % 256, 255 - y, 40 + x * 50));
            }
        }
        return texture;
    };
    const auto drawnAsItIs = [](const Texture& shot, const Texture& picture) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Color drawn = shot.GetPixel(10 + x, 20 + y), own = picture.GetPixel(x, y);
                const float most = std::max({std::abs(drawn.r - own.r), std::abs(drawn.g - own.g),
                                             std::abs(drawn.b - own.b)});
                if (most > 1.5f / 255) return testing::AssertionFailure() << "at " << x << "," << y;
            }
        }
        return testing::AssertionSuccess();
    };
    Image& image = Place("Rows", {10, 20, 4, 150}).Add<Image>();
    for (const PixelFormat format :
         {PixelFormat::ARGB32, PixelFormat::RGBA32, PixelFormat::RGB24}) {
        image.sprite.texture = rows(format);
        EXPECT_TRUE(drawnAsItIs(*Capture(), *image.sprite.texture)) << int(format);
    }

    const TexturePtr first = image.sprite.texture;
    image.sprite.texture = rows(PixelFormat::ARGB32);
    (void)Capture();
    sdl::Device& device = *Renderer::main().device();
    const std::size_t held = device.heldTextures();
    Clock::main().Advance(2.1f);
    image.sprite.texture->SetPixel(0, 0, Color::Red());  // a change, so that it is drawn again
    (void)Capture();
    EXPECT_LT(device.heldTextures(), held);
    image.sprite.texture = first;
    EXPECT_TRUE(drawnAsItIs(*Capture(), *first));
}

// A window that shows the screen pixel for pixel is drawn into directly; a capture made after that
// must not read an old screen texture, and showing the screen again must not lose it.
TEST_F(DrawFixture, AScreenDrawnStraightIntoTheWindowIsStillCapturedWhole) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> oldDriver =
        driver ? std::optional<std::string>(driver) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if defined(__SANITIZE_ADDRESS__)
    // Mesa keeps a little of what it allocates for a window's context after the context goes.
    const __lsan::ScopedDisabler driverMemory;
#endif
    {
        Window window({.title = "Zilun", .shape = {400, 300}, .screenFollowsWindow = true});
        Renderer& renderer = Renderer::main();
        ASSERT_EQ(renderer.device()->outputSize(), Screen::main().size());

        Place("Box", {40, 30, 100, 50}).Add<Image>().color = Color::Red();
        ASSERT_TRUE(renderer.DrawIfChanged());
        EXPECT_TRUE(renderer.device()->drewInWindow());
        renderer.Present();  // as when the window is uncovered

        const int drawn = renderer.framesDrawn();
        const auto shot = Capture();
        EXPECT_EQ(renderer.framesDrawn(), drawn + 1);  // drawn again, into the screen texture
        EXPECT_EQ(InkBounds(*shot), (Rect{40, 30, 100, 50}));
        EXPECT_EQ(shot->GetPixel(40, 30), Color::Red());
        // Nothing changed, so the window is not drawn again.
        EXPECT_FALSE(renderer.DrawIfChanged());
    }
    oldDriver ? setenv("SDL_VIDEODRIVER", oldDriver->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace zilun
