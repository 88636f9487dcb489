/*
 * Checks the flood fill and pixel access of ColorImage on tiny pictures drawn as text. A picture
 * is built from rows, handed to Init, filled from a seed point up to a boundary colour, and turned
 * back into rows for comparison. The fill works on the image's own pixel bytes; the texture shows
 * a change once UpdateTexture has been called.
 */
#include "framework/image/color_image.h"

#include <deque>

#include "support/app_fixture.h"

namespace zilun {
namespace {

constexpr Color kWhite = Color::White();
constexpr Color kInk = Color::FromBytes(43, 38, 34);
constexpr Color kRed = Color::FromBytes(192, 57, 43);

class ColorImageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        StartApp();
    }

    /// A picture drawn from rows of text, top row first: '#' is ink, anything else white.
    static TexturePtr Picture(const std::vector<std::string>& rows,
                              PixelFormat format = PixelFormat::ARGB32) {
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows.front().size());
        TexturePtr tex = Texture::Create({w, h}, format);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Texture rows count from the bottom and text rows from the top, hence h - 1 - y:
                // in a picture 8 high, y = 4 is rows[3]. The width is that of the first row, so no
                // later row may be shorter.
                tex->SetPixel(
                    x, y,
                    rows[static_cast<std::size_t>(h - 1 - y)][static_cast<std::size_t>(x)] == '#'
                        ? kInk
                        : kWhite);
            }
        }
        return tex;
    }

    /// The same picture as text, with 'o' for the fill colour.
    static std::vector<std::string> Rows(const ColorImage& image) {
        std::vector<std::string> rows;
        // Goes from the highest y down, so that the text comes out top row first, as it was given
        // to Picture.
        for (int y = image.height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < image.width(); ++x) {
                const Color c = image.GetImageColor({x, y});
                row += c == kInk ? '#' : c == kRed ? 'o' : '.';
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ColorImageTest, FillsARowUpToTheBoundary) {
    ColorImage image;
    image.Init(Picture({"..#."}));
    // The ink at x = 2 stops the fill, so the white pixel beyond it stays white and the filled
    // area is 2 wide and 1 high.
    image.RunFillColor({0, 0}, kRed, kInk);
    EXPECT_EQ(Rows(image), (std::vector<std::string>{"oo#."}));
    EXPECT_EQ(image.fillRect(), (Rect{0, 0, 2, 1}));
}

TEST_F(ColorImageTest, FillsAroundAnIslandAndStaysInsideTheFrame) {
    ColorImage image;
    image.Init(Picture({
        "..........",
        ".########.",
        ".#......#.",
        ".#..##..#.",
        ".#..##..#.",
        ".#......#.",
        ".########.",
        "..........",
    }));
    // The seed lies right of the island, so the left side is reached only by going round it. The
    // filled pixels span x 2 to 7 and y 2 to 5, which gives the rectangle (2, 2, 6, 4).
    image.RunFillColor({6.7f, 4.2f}, kRed, kInk);
    EXPECT_EQ(Rows(image), (std::vector<std::string>{
                               "..........",
                               ".########.",
                               ".#oooooo#.",
                               ".#oo##oo#.",
                               ".#oo##oo#.",
                               ".#oooooo#.",
                               ".########.",
                               "..........",
                           }));
    EXPECT_EQ(image.fillRect(), (Rect{2, 2, 6, 4}));
}

TEST_F(ColorImageTest, ASeedOutsideThePicturePaintsNothing) {
    ColorImage image;
    image.Init(Picture({"....", "...."}));
    image.RunFillColor({7, 0}, kRed, kInk);
    EXPECT_EQ(Rows(image), (std::vector<std::string>{"....", "...."}));
    // With nothing painted the size is negative, so a caller must check it before using the
    // rectangle. The numbers are those of bounds still at their start, least (4, 2) and greatest
    // (0, 0): 0 - 4 + 1 = -3 and 0 - 2 + 1 = -1.
    EXPECT_EQ(image.fillRect(), (Rect{4, 2, -3, -1}));
}

TEST_F(ColorImageTest, EndsWhateverColoursItIsGiven) {
    const Color between{0.5f, 0.3333f, 0.7777f, 0.8f};  // No byte holds these channels.
    ColorImage image;
    image.Init(Picture({"....", ".#..", "...."}));
    // A painted pixel reads back as 127/255, not 0.5, so a fill that compares pixels with the
    // colour as passed would not recognise its own paint and could go on without end.
    image.RunFillColor({0, 0}, between, between);
    EXPECT_EQ(image.fillRect(), (Rect{0, 0, 4, 3}));
    // No pixel can be the boundary, so the ink is painted too, with the bytes the colour becomes.
    EXPECT_EQ(image.GetImageColorOrigin({1, 1}), Color::FromBytes(127, 84, 198, 204));
}

TEST_F(ColorImageTest, SnapsAlphaOnlyForTheFill) {
    TexturePtr tex = Texture::Create({2, 1});
    tex->SetPixel(0, 0, Color::FromBytes(10, 20, 30, 128));
    ColorImage image;
    image.Init(tex);
    EXPECT_FLOAT_EQ(image.GetImageColor({0, 0}).a, 1);
    EXPECT_FLOAT_EQ(image.GetImageColorOrigin({0, 0}).a, 128.0f / 255);
    // Coordinates are cut, not rounded: 1.9 is pixel 1, which starts at byte 4 with four bytes a
    // pixel.
    EXPECT_EQ(image.GetIndexOfImage({1.9f, 0}), 4);
}

TEST_F(ColorImageTest, WritesThreeBytesInTheRgbLayout) {
    ColorImage image;
    image.Init(Picture({".."}, PixelFormat::RGB24));
    ASSERT_TRUE(image.isBit24);
    image.SetImageColor({0, 0}, Color{0.5f, 0, 1, 0.2f});
    // 0.5 * 255 = 127.5 is cut to 127. The alpha of 0.2 has no byte to go to, so the second
    // pixel's bytes stay 255 and the alpha reads as 1.
    EXPECT_EQ(image.pixselImage, (Bytes{127, 0, 255, 255, 255, 255}));
    EXPECT_EQ(image.GetImageColor({0, 0}).a, 1);
}

TEST_F(ColorImageTest, RestoresThePixelsOfItsStart) {
    TexturePtr tex = Picture({"..", ".#"});
    ColorImage image;
    image.Init(tex);
    image.RunFillColor({0, 1}, kRed, kInk);
    image.UpdateTexture();
    EXPECT_EQ(tex->GetPixel(0, 1), kRed);
    // Brings back the pixels as they were at Init, in the image only; the texture needs the
    // UpdateTexture that follows.
    image.RestoreOrigin();
    image.UpdateTexture();
    EXPECT_EQ(tex->GetPixel(0, 1), kWhite);
    EXPECT_EQ(tex->GetPixel(1, 0), kInk);
}

}  // namespace
}  // namespace zilun
