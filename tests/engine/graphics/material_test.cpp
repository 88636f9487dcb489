/*
 * Runs named shaders over small pictures and checks single pixels of what comes out. A material is
 * created by name, given any parameters it needs, and then either applied to a picture, which
 * yields a new texture, or handed to a render target's Blit, whose result is read back with
 * ReadPixels. The sample points follow from the shapes' geometry, so changing a size or radius
 * moves them.
 */
#include "engine/graphics/material.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/graphics/render_target.h"

namespace zilun {
namespace {

TexturePtr Filled(Size size, Color color) {
    auto texture = Texture::Create(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) texture->SetPixel(x, y, color);
    }
    return texture;
}

TEST(Material, RoundRectCutsCornersOfTheShorterSidesFraction) {
    auto material = Material::Create("Custom/RoundRect");
    material->SetFloat("_RADIUSBUCE", 0.25f);  // 25 pixels of the 100-pixel height
    const auto rounded = material->Apply(*Filled({200, 100}, Color::Red()));
    ASSERT_EQ(rounded->size(), Size(200, 100));
    EXPECT_EQ(rounded->GetPixel(0, 0).a, 0);
    EXPECT_EQ(rounded->GetPixel(199, 99).a, 0);
    // The corner's arc is centred 25 pixels in from both sides. The middle of pixel (5, 5) lies
    // 19.5 away on each axis, about 27.6 in all and so beyond 25; that of (12, 12) is about 17.7
    // away.
    EXPECT_EQ(rounded->GetPixel(5, 5).a, 0);    // well outside the arc
    EXPECT_EQ(rounded->GetPixel(12, 12).a, 1);  // inside it
    EXPECT_EQ(rounded->GetPixel(100, 0).a, 1);  // the edges between corners stay
    EXPECT_EQ(rounded->GetPixel(0, 50).a, 1);
    EXPECT_EQ(rounded->GetPixel(30, 1).r, 1);
    // The arc is smoothed: some pixel along the diagonal is partly covered.
    bool partial = false;
    for (int i = 0; i < 25; ++i) {
        const float a = rounded->GetPixel(i, i).a;
        partial = partial || (a > 0 && a < 1);
    }
    EXPECT_TRUE(partial);
}

TEST(Material, ShapeColorKeepsTheShapeInTheNewColour) {
    auto shape = Texture::Create({4, 1});
    shape->SetPixel(0, 0, Color::Red());
    shape->SetPixel(1, 0, Color{0, 1, 0, 0.5f});
    auto material = Material::Create("Custom/ShapeColor");
    material->SetColor("_ColorShape", Color{0, 0, 1, 1});
    const auto coloured = material->Apply(*shape);
    EXPECT_EQ(coloured->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    // An alpha of 0.5 falls between the bytes 127 and 128, hence a tolerance of one step.
    EXPECT_NEAR(coloured->GetPixel(1, 0).a, 0.5f, 1 / 255.0f);
    EXPECT_EQ(coloured->GetPixel(1, 0).b, 1);
    // This pixel was never set, and the new colour's full alpha must not fill it.
    EXPECT_EQ(coloured->GetPixel(2, 0).a, 0);
}

TEST(Material, GeometryMaterialsLeavePicturesAloneAndUnknownNamesFail) {
    const auto picture = Filled({3, 3}, Color{0.2f, 0.4f, 0.6f, 1});
    for (const char* shader : {"Custom/LineConnect", "Custom/MeshTexture"}) {
        EXPECT_EQ(Material::Create(shader)->Apply(*picture)->GetPixel(1, 1),
                  picture->GetPixel(1, 1));
    }
    auto mesh = Material::Create("Custom/MeshTexture");
    mesh->SetTexture("_MainTex", picture);
    EXPECT_EQ(mesh->GetTexture("_MainTex"), picture);
    EXPECT_EQ(mesh->GetTexture("_Other"), nullptr);
    EXPECT_THROW(Material::Create("Custom/Blur"), Error);
}

TEST(RenderTarget, BlitStretchesThroughTheMaterialAndReadsBackAnArea) {
    auto source = Filled({2, 2}, Color::Red());
    source->SetPixel(1, 1, Color::White());
    RenderTarget target({64, 64});
    auto round = Material::Create("Custom/RoundRect");
    // Half of the 64-pixel side is a radius of 32, so the four arcs meet in a circle. Pixel (50,
    // 50) lies about 26 from its middle, still inside.
    round->SetFloat("_RADIUSBUCE", 0.5f);
    target.Blit(*source, round.get());
    const auto whole = target.ReadPixels({0, 0, 64, 64});
    EXPECT_EQ(whole->GetPixel(0, 0).a, 0);  // a circle now
    EXPECT_GT(whole->GetPixel(50, 50).a, 0);
    EXPECT_EQ(whole->GetPixel(32, 2).a, 1);
    const auto corner = target.ReadPixels({48, 16, 8, 8}, PixelFormat::RGB24);
    EXPECT_EQ(corner->size(), Size(8, 8));
    EXPECT_EQ(corner->format(), PixelFormat::RGB24);
}

}  // namespace
}  // namespace zilun
