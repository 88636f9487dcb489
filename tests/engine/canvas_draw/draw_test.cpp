/*
 * Builds small scenes on the fixture's 400 × 300 headless screen, captures what is drawn and
 * checks single pixels or the box around all ink. Coordinates start at the bottom left, and one
 * canvas unit is one pixel unless a scaler changes that. The background is black, which is what
 * InkBounds looks past. Text is compared with measurements from the same Font, with some room for
 * the space around glyphs. The last tests check when a frame is redrawn and in which order objects
 * are drawn.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas_draw/draw_fixture.h"
#include "engine/template/template.h"
#include "engine/text/font.h"

namespace zilun {
namespace {

constexpr Color kRed = Color::Red();

TEST_F(DrawFixture, AViewTemplateDrawsItsRectangleWhereItsAnchorsPutIt) {
    WriteResource("Test/Prefab/Card.xml", R"(
        <Object name="Card" anchors="0 0 1 1" margin="0">
          <Object name="Box" anchors="0 0" pivot="0 0" position="40 30" size="100 50">
            <Image color="#FF0000"/>
          </Object>
        </Object>)");
    Template::Load("Test/Prefab/Card")->Instantiate(canvasObject);
    const auto shot = Capture();
    ASSERT_EQ(shot->size(), Size(400, 300));
    EXPECT_EQ(InkBounds(*shot), (Rect{40, 30, 100, 50}));
    EXPECT_EQ(shot->GetPixel(40, 30), kRed);
    // The box covers x 40 to 139 and y 30 to 79, so this is its last pixel and the next one to the
    // right is already background.
    EXPECT_EQ(shot->GetPixel(139, 79), kRed);
    EXPECT_EQ(shot->GetPixel(140, 79), Color::Black());
}

TEST_F(DrawFixture, TheScalerSetsCanvasUnitsAndLooksMultiplyDownTheTree) {
    auto& scaler = canvasObject->Add<CanvasScaler>();
    scaler.Set({800, 600}, 0);  // the 400-pixel screen is 800 units wide
    Object& parent = Place("Parent", {0, 0, 400, 400});
    // The parent draws nothing itself; its opacity is there to be passed on to the child.
    parent.look.opacity = 0.5f;
    Object& child = Place("Child", {100, 100, 200, 100}, &parent);
    child.Add<Image>().color = Color::White();
    child.look.brightness = 0.5f;
    const auto shot = Capture();
    // Two units make one pixel, so the child's corner (100, 100) and size 200 × 100 are halved.
    EXPECT_EQ(InkBounds(*shot), (Rect{50, 50, 100, 50}));
    // Half as bright, then half covering the black behind it.
    EXPECT_NEAR(shot->GetPixel(100, 75).r, 0.25f, 2 / 255.0f);
}

TEST_F(DrawFixture, LookScaleActsAboutTheCentreAndClippingHoldsChildrenIn) {
    Object& scaled = Place("Scaled", {20, 20, 100, 100});
    scaled.Add<Image>().color = kRed;
    // The centre stays at (70, 70) and the side shrinks from 100 to 50, so the picture covers 45
    // to 94 on both axes. Scaling about the corner would start at 20.
    scaled.look.scale = 0.5f;
    Object& clip = Place("Clip", {200, 100, 100, 100});
    clip.clipsChildren = true;
    // Placed relative to its parent, this would cover x 150 to 449 and y 50 to 349. Clipping
    // leaves the parent's own 200 to 299 and 100 to 199, and the pixels checked below lie on both
    // sides of those limits.
    Object& overflow = Place("Overflow", {-50, -50, 300, 300}, &clip);
    overflow.Add<Image>().color = Color::White();
    const auto shot = Capture();
    EXPECT_EQ(shot->GetPixel(45, 45), kRed);
    EXPECT_EQ(shot->GetPixel(40, 40), Color::Black());
    EXPECT_EQ(shot->GetPixel(94, 94), kRed);
    EXPECT_EQ(shot->GetPixel(200, 100), Color::White());
    EXPECT_EQ(shot->GetPixel(299, 199), Color::White());
    EXPECT_EQ(shot->GetPixel(199, 150), Color::Black());
    EXPECT_EQ(shot->GetPixel(250, 200), Color::Black());
}

/// 30 × 30 pixels: red 10-pixel corners, green edges and a blue middle.
TexturePtr NineSliceTexture() {
    auto texture = Texture::Create({30, 30});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool edgeX = x < 10 || x >= 20;
            const bool edgeY = y < 10 || y >= 20;
            // The corner case has to be tested first, since a corner pixel also satisfies the edge
            // test after it.
            texture->SetPixel(x, y,
                              edgeX && edgeY   ? kRed
                              : edgeX || edgeY ? Color{0, 1, 0, 1}
                                               : Color{0, 0, 1, 1});
        }
    }
    return texture;
}

TEST_F(DrawFixture, ANineSliceKeepsItsCornersWhileItsMiddleStretches) {
    Image& sliced = Place("Sliced", {50, 50, 300, 150}).Add<Image>();
    // The four borders match the texture's 10-pixel corners. Drawn sliced, the corners keep that
    // size, so the red one at the bottom left ends at x 60 and y 60.
    sliced.sprite = {NineSliceTexture(), {10, 10, 10, 10}};
    sliced.type = Image::Type::Sliced;
    const auto shot = Capture();
    // Sample away from the seams, where filtering blends neighbours.
    for (auto [x, y] : {std::pair{53, 53}, {346, 53}, {53, 196}, {346, 196}}) {
        EXPECT_EQ(shot->GetPixel(x, y), kRed) << x << "," << y;
    }
    EXPECT_EQ(shot->GetPixel(200, 53), (Color{0, 1, 0, 1}));  // bottom edge
    EXPECT_EQ(shot->GetPixel(53, 125), (Color{0, 1, 0, 1}));  // left edge
    EXPECT_EQ(shot->GetPixel(200, 125), (Color{0, 0, 1, 1}));
    // This pixel tells slicing from plain stretching. Stretched by 10 and 5, it would show texture
    // pixel (5, 5), which is red.
    EXPECT_EQ(shot->GetPixel(100, 75), (Color{0, 0, 1, 1}));

    // Stretched plainly, the same picture's corners grow with it.
    sliced.type = Image::Type::Simple;
    // The stretched corner now reaches x 150 and y 100, so a point that lay in the blue middle
    // before is red.
    EXPECT_EQ(Capture()->GetPixel(65, 65), kRed);
}

TEST_F(DrawFixture, FitAndCoverKeepThePicturesShape) {
    auto wide = Texture::Create({20, 10});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) wide->SetPixel(x, y, x < 10 ? kRed : Color::White());
    }
    Image& fit = Place("Fit", {0, 0, 100, 100}).Add<Image>();
    fit.sprite.texture = wide;
    // The 20 × 10 picture grows five times to 100 × 50 and lies between y 25 and 75, leaving 25
    // pixels empty above and below.
    fit.type = Image::Type::Fit;
    Image& cover = Place("Cover", {200, 0, 100, 100}).Add<Image>();
    cover.sprite.texture = wide;
    // Here the height decides: ten times gives 200 × 100, and 50 pixels are cut from each side.
    // The red and white halves still meet in the middle, at x 250.
    cover.type = Image::Type::Cover;
    const auto shot = Capture();
    EXPECT_EQ(shot->GetPixel(50, 10), Color::Black());  // bars above and below
    EXPECT_EQ(shot->GetPixel(20, 50), kRed);
    EXPECT_EQ(shot->GetPixel(80, 50), Color::White());
    EXPECT_EQ(shot->GetPixel(205, 5), kRed);  // filled, with the sides cut off
    EXPECT_EQ(shot->GetPixel(295, 95), Color::White());
}

TEST_F(DrawFixture, APictureDrawnMuchSmallerThanItIsStaysClean) {
    // A one-pixel checkerboard shown at about a sixteenth of its size: sampled directly it would
    // be a pattern of black, white and greys; filtered it is an even grey.
    auto checks = Texture::Create({1000, 1000});
    auto pixels = checks->mutablePixels();
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            // Four bytes per pixel, row after row. The index is widened to size_t before it is
            // multiplied.
            std::uint8_t* p = pixels.data() + (std::size_t(y) * 1000 + x) * 4;
            p[0] = 255;
            // Alpha alternates along with green and blue, so the dark squares are fully
            // transparent and black just through the background. Averaging colour and alpha
            // separately would give green 0.5 at alpha 0.5, which shows as 0.25 over black. The
            // 0.5 expected below therefore needs colours weighted by their alpha.
            p[1] = p[2] = p[3] = (x + y) % 2 ? 255 : 0;
        }
    }
    Image& image = Place("Icon", {100, 100, 64, 64}).Add<Image>();
    image.sprite.texture = checks;
    const auto shot = Capture();
    // Starts two pixels inside the picture to keep off its edges. The odd step lands on even and
    // odd columns and rows alike, so a leftover pattern would be met.
    for (int y = 102; y < 162; y += 7) {
        for (int x = 102; x < 162; x += 7) {
            EXPECT_NEAR(shot->GetPixel(x, y).g, 0.5f, 6 / 255.0f) << x << "," << y;
        }
    }
}

TEST_F(DrawFixture, ChineseTextLandsInsideItsRectangleAtTheMeasuredWidth) {
    Object& box = Place("Label", {50, 100, 300, 100});
    Text& text = box.Add<Text>();
    text.text = "字轮";
    text.fontSize = 60;
    text.color = Color::White();
    text.align = Text::Align::Left;
    const float measured = Font::main().MeasureWidth("字轮", 60);

    const auto left = InkBounds(*Capture());
    ASSERT_TRUE(left);
    EXPECT_GE(left->x, 50);
    // Up to 10 pixels are allowed for the blank space a glyph carries on its left.
    EXPECT_LE(left->x, 50 + 10);
    EXPECT_GE(left->y, 100);
    EXPECT_LE(left->max().y, 200);
    // Measured width includes the blank space around the characters, whereas the ink does not,
    // hence the wide tolerance.
    EXPECT_NEAR(left->width, measured, 12);
    EXPECT_GT(left->height, 40);

    text.align = Text::Align::Center;
    const auto centred = InkBounds(*Capture());
    ASSERT_TRUE(centred);
    // The rectangle runs from x 50 to 350 and y 100 to 200, so its centre is (200, 150).
    EXPECT_NEAR(centred->centre().x, 200, 4);
    EXPECT_NEAR(centred->centre().y, 150, 8);
}

TEST_F(DrawFixture, TextWrapsToItsWidthAndShrinksToFitWhenAllowed) {
    Object& box = Place("Label", {0, 0, 400, 300});
    Text& text = box.Add<Text>();
    text.text = "字轮字轮字轮";  // six characters
    text.fontSize = 100;
    // Room for three of the six characters, with 2 units to spare so that rounding cannot push the
    // third onto the next line. The text therefore takes exactly two lines.
    box.transform().sizeDelta = {Font::main().MeasureWidth("字轮字", 100) + 2, 300};
    const float lineHeight = Font::main().LineHeight(100);
    // The preferred width is that of the text on one line, whatever the box allows, while the
    // preferred height counts the lines after wrapping.
    EXPECT_FLOAT_EQ(text.preferredWidth(), Font::main().MeasureWidth(text.text, 100));
    EXPECT_FLOAT_EQ(text.preferredHeight(), 2 * lineHeight);
    text.color = Color::White();
    const auto wrapped = InkBounds(*Capture());
    ASSERT_TRUE(wrapped);
    EXPECT_GT(wrapped->height, lineHeight);
    EXPECT_LE(wrapped->width, box.transform().width());

    // Without wrapping, six characters have to fit the width of three, so the size must drop to
    // about half of 100. That is well above the minimum of 20.
    text.wrap = false;
    text.minFontSize = 20;
    const auto shrunk = InkBounds(*Capture());
    ASSERT_TRUE(shrunk);
    EXPECT_LT(shrunk->height, lineHeight);
    EXPECT_LE(shrunk->width, box.transform().width() + 1);
    EXPECT_GT(shrunk->width, box.transform().width() * 0.8f);  // no smaller than it needs
}

TEST_F(DrawFixture, ColourTagsColourTheirCharacters) {
    Text& text = Place("Label", {0, 0, 400, 300}).Add<Text>();
    text.text = "<color=#FF0000FF>字</color>轮";
    text.color = Color{0, 0, 1, 1};
    text.fontSize = 100;
    EXPECT_EQ(text.shownText(), "字轮");
    const auto shot = Capture();
    bool red = false, blue = false;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const Color c = shot->GetPixel(x, y);
            // The two characters meet near x 200, the tagged one on the left. Requiring near-full
            // colour with none of the other skips soft glyph edges and shows that the tag ends
            // where it is closed.
            red = red || (c.r > 0.9f && c.b == 0 && x < 200);
            blue = blue || (c.b > 0.9f && c.r == 0 && x > 200);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

TEST_F(DrawFixture, AStillSceneIsNotDrawnAgain) {
    Image& image = Place("Box", {10, 10, 50, 50}).Add<Image>();
    Place("Label", {100, 100, 200, 80}).Add<Text>().text = "字轮";
    Renderer& renderer = Renderer::main();
    const int before = renderer.framesDrawn();
    EXPECT_TRUE(renderer.DrawIfChanged());
    // Frames that pass without a change must not cause a redraw.
    RunFrames(3);
    EXPECT_FALSE(renderer.DrawIfChanged());
    EXPECT_FALSE(renderer.DrawIfChanged());
    EXPECT_EQ(renderer.framesDrawn(), before + 1);

    image.color = kRed;
    EXPECT_TRUE(renderer.DrawIfChanged());
    // Moving the object by a single unit is enough to count as a change.
    image.object().transform().anchoredPosition.x += 1;
    EXPECT_TRUE(renderer.DrawIfChanged());
    image.sprite.texture = Texture::Create({4, 4});
    EXPECT_TRUE(renderer.DrawIfChanged());
    image.sprite.texture->SetPixel(0, 0, kRed);  // the same texture, changed in place
    EXPECT_TRUE(renderer.DrawIfChanged());
    EXPECT_FALSE(renderer.DrawIfChanged());
    // One first draw and one for each of the four changes: colour, position, new texture and
    // edited pixel.
    EXPECT_EQ(renderer.framesDrawn(), before + 5);
}

TEST_F(DrawFixture, CanvasesDrawByOrderAndListTheirObjectsParentsFirst) {
    Object& top = Object::Create("Top");
    top.Add<Canvas>().order = 5;
    Object& topBox = Place("TopBox", {0, 0, 100, 100}, &top);
    topBox.Add<Image>().color = Color::White();
    // Created after the white box, so drawing in order of creation would leave red on top. The
    // other canvas's higher order is what puts white there.
    Place("LowBox", {0, 0, 100, 100}).Add<Image>().color = kRed;
    EXPECT_EQ(Capture()->GetPixel(50, 50), Color::White());

    // The lower canvas comes first with its child, then the higher one with its own, a parent
    // before what it holds.
    const auto order = Renderer::ObjectsInDrawingOrder();
    std::vector<std::string> names;
    names.reserve(order.size());
    for (const Object* object : order) names.push_back(object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "LowBox", "Top", "TopBox"}));
    EXPECT_EQ(Renderer::ScreenBounds(topBox), (Rect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace zilun
