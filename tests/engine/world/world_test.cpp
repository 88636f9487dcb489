/*
 * Renders small scenes through a world camera and reads single pixels back to check where sprites,
 * lines, meshes and text land. The fixture's scale makes the sums easy: world (0, 0) is pixel
 * (200, 150), one unit is 100 pixels, and y counts upwards. Expected pixels are chosen a little
 * inside or outside a computed edge, so a shift of a few pixels shows up as a wrong colour. Screen
 * points carry the distance from the camera as z, which is what lets them be turned back into
 * world points.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas_draw/draw_fixture.h"
#include "engine/scene/scene.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/mesh.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_text.h"

namespace zilun {
namespace {

/// A 400 × 300 screen looking at the world from z = -10, 100 pixels to the unit when orthographic.
class WorldFixture : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        // Removes the canvas that the base fixture provides, so only the world is drawn; the
        // canvas test makes its own.
        canvasObject->Destroy();
        Object& eye = Object::Create("Camera");
        eye.transform().SetLocalPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
        // Half of the visible height: 3 units fill 300 pixels, which gives 100 pixels to the unit.
        camera->orthographicSize = 1.5f;
        camera->background = Color{0, 0, 0.2f, 1};
    }

    SpriteRenderer& Sprite(const std::string& name, Vec3 position, Color color) {
        Object& object = Object::Create(name);
        object.transform().SetLocalPosition(position);
        auto& sprite = object.Add<SpriteRenderer>();
        // A 100 × 100 texture covers one unit square. It is white so that the sprite's colour
        // comes out unchanged.
        sprite.sprite.texture = Texture::Create({100, 100});
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) sprite.sprite.texture->SetPixel(x, y, Color::White());
        }
        sprite.color = color;
        return sprite;
    }

    Color background() const { return camera->background; }

    Camera* camera = nullptr;
};

TEST_F(WorldFixture, OrthographicAndPerspectivePointsGoToTheScreenAndBack) {
    EXPECT_EQ(camera->WorldToScreenPoint({0, 0, 0}), (Vec3{200, 150, 10}));
    // One unit right is 200 + 100, half a unit down is 150 - 50, and z is the distance from -10 to
    // 5.
    EXPECT_EQ(camera->WorldToScreenPoint({1, -0.5f, 5}), (Vec3{300, 100, 15}));
    camera->orthographic = false;
    camera->fieldOfView = 90;  // at distance d the screen's half height shows d units
    const Vec3 screen = camera->WorldToScreenPoint({1, 0, 0});
    // At distance 10 the half height of 150 pixels shows 10 units, so one unit is 15 pixels.
    EXPECT_NEAR(screen.x, 200 + 15, 1e-3);
    EXPECT_NEAR(screen.z, 10, 1e-4);
    for (const Vec3& point : {Vec3{0.3f, -0.7f, 2}, Vec3{-4, 1, 30}}) {
        for (bool orthographic : {true, false}) {
            camera->orthographic = orthographic;
            // The z that WorldToScreenPoint returns must be passed back in: in perspective, a
            // pixel without its distance fits a whole ray of points.
            const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point));
            EXPECT_NEAR(back.x, point.x, 1e-4);
            EXPECT_NEAR(back.y, point.y, 1e-4);
            EXPECT_NEAR(back.z, point.z, 1e-4);
        }
    }
    camera->object().transform().rotation = 90;  // the world turns the other way on screen
    camera->orthographic = true;
    const Vec3 turned = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_NEAR(turned.x, 200, 1e-3);
    // A quarter turn of the camera moves the point from 100 pixels right of the centre to 100
    // below it: 150 - 100 = 50.
    EXPECT_NEAR(turned.y, 50, 1e-3);
}

TEST_F(WorldFixture, SpritesDrawWhereTheCameraSeesThemNearestOnTop) {
    Sprite("Near", {0.5f, 0, 1}, Color::Red());
    Sprite("Far", {0, 0, 3}, Color{0, 1, 0, 1});  // later in the tree, but behind
    // Far covers 150 to 250 across and Near 200 to 300, both from 100 to 200 in height. Pixel 160
    // is Far alone, 240 lies in the overlap where the nearer one must win, and 305 and the height
    // of 205 are just outside.
    const auto shot = Renderer::main().CaptureScreen();
    EXPECT_EQ(shot->GetPixel(160, 150), (Color{0, 1, 0, 1}));
    EXPECT_EQ(shot->GetPixel(240, 150), Color::Red());
    EXPECT_EQ(shot->GetPixel(295, 150), Color::Red());
    EXPECT_EQ(shot->GetPixel(305, 150), background());
    EXPECT_EQ(shot->GetPixel(200, 205), background());

    // The camera draws the world alone into a target of any size; the screen is drawn anew after.
    RenderTarget target({40, 30});
    camera->Render(target);
    // The same view at a tenth of the size has 10 pixels to the unit, so x = 24 is about 0.4 units
    // right of the centre, inside the overlap, and again red.
    EXPECT_EQ(target.ReadPixels({24, 15, 1, 1})->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(Renderer::main().CaptureScreen()->GetPixel(240, 150), Color::Red());

    // Perspective makes the farther one smaller.
    camera->orthographic = false;
    const Rect near = Renderer::ScreenBounds(*Scene::main().Find("Near"));
    const Rect far = Renderer::ScreenBounds(*Scene::main().Find("Far"));
    // The sprites are 11 and 13 units from the camera, so the nearer should look 13 / 11, about
    // 1.18 times, as wide; 1.1 leaves room for rounding.
    EXPECT_GT(near.width, far.width * 1.1f);
}

TEST_F(WorldFixture, TheCanvasDrawsOverTheWorld) {
    Sprite("Sprite", {0, 0, 0}, Color::Red());
    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Object& cover = Object::Create("Cover", &canvas);
    cover.transform().Stretch();
    cover.Add<Image>().color = Color::White();
    EXPECT_EQ(Renderer::main().CaptureScreen()->GetPixel(200, 150), Color::White());
}

TEST_F(WorldFixture, ALineIsAsWideAsAskedOnScreenWithRoundEnds) {
    Object& object = Object::Create("Line");
    Line& line = object.Add<Line>();
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    // The line runs from pixel 100 to 300 at height 150. Half of 20 on either side fills 140 to
    // 160, so 158 and 141 are inside, 162 and 137 outside.
    line.width = 20;
    line.color = Color::Red();
    line.material = Material::Create("Custom/LineConnect");
    const auto shot = Renderer::main().CaptureScreen();
    EXPECT_EQ(shot->GetPixel(200, 150), Color::Red());
    EXPECT_EQ(shot->GetPixel(200, 158), Color::Red());
    EXPECT_EQ(shot->GetPixel(200, 141), Color::Red());
    EXPECT_EQ(shot->GetPixel(200, 162), background());
    EXPECT_EQ(shot->GetPixel(200, 137), background());
    // Past the end point the round cap reaches half the width along the line, not at its corner.
    EXPECT_EQ(shot->GetPixel(306, 150), Color::Red());
    EXPECT_EQ(shot->GetPixel(313, 150), background());
    // A square end would cover this pixel. It is 8 along and 8 up from the end point, about 11.3
    // away, beyond the cap's radius of 10.
    EXPECT_EQ(shot->GetPixel(308, 158), background());

    // Width stays in screen pixels however the camera zooms.
    camera->orthographicSize = 3;
    const auto zoomed = Renderer::main().CaptureScreen();
    EXPECT_EQ(zoomed->GetPixel(200, 158), Color::Red());
    EXPECT_EQ(zoomed->GetPixel(200, 162), background());
}

TEST_F(WorldFixture, AJoinedLineFillsItsCorner) {
    Line& line = Object::Create("Line").Add<Line>();
    // An upside-down V whose corner lies at pixel (200, 200); the two pieces meet there at a sharp
    // angle.
    line.points = {{-1, -1, 0}, {0, 0.5f, 0}, {1, -1, 0}};
    line.width = 16;
    line.color = Color::White();
    const auto shot = Renderer::main().CaptureScreen();
    EXPECT_EQ(shot->GetPixel(200, 200), Color::White());
    EXPECT_EQ(shot->GetPixel(200, 195), Color::White());
    // 15 pixels above the corner, while half the width is 8: the join must not run out into a long
    // spike.
    EXPECT_EQ(shot->GetPixel(200, 215), background());
}

TEST_F(WorldFixture, AMeshDrawsItsTextureAndItsColliderHoldsItsTriangles) {
    auto shared = std::make_shared<Mesh>();
    shared->vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    shared->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Two triangles that share the diagonal from vertex 1 to vertex 2, both clockwise as the
    // camera sees them.
    shared->triangles = {2, 1, 0, 2, 3, 1};
    Object& object = Object::Create("Mesh");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = shared;
    renderer.material = Material::Create("Custom/MeshTexture");
    auto texture = Texture::Create({2, 1});
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(1, 0, Color{0, 1, 0, 1});
    renderer.material->SetTexture("_MainTex", texture);
    const auto shot = Renderer::main().CaptureScreen();
    // The mesh covers pixels 100 to 300. Pixels 110 and 290 sit near the outer edges of the
    // two-pixel texture, away from the middle where its colours could blend.
    EXPECT_EQ(shot->GetPixel(110, 150), Color::Red());
    EXPECT_EQ(shot->GetPixel(290, 150), (Color{0, 1, 0, 1}));
    EXPECT_EQ(shot->GetPixel(90, 150), background());
    EXPECT_EQ(renderer.localBounds(), (Rect{-1, -1, 2, 2}));

    MeshCollider collider;
    collider.mesh = shared;
    BoxCollider box;
    box.size = {2, 1, 0};
    // Point, then whether the mesh and the box hold it. The box reaches 1 across and 0.5 up, so
    // (-1, -0.5) is its very corner and edges count as inside. (0, 0) lies on the diagonal shared
    // by the triangles, and (0.9, 0.9) is in the second triangle but above the box.
    const std::tuple<Vec2, bool, bool> cases[] = {
        {{0, 0}, true, true},      {{0.9f, 0.9f}, true, false}, {{-1, -0.5f}, true, true},
        {{1.1f, 0}, false, false}, {{0, -0.6f}, true, false},
    };
    for (auto [point, inMesh, inBox] : cases) {
        EXPECT_EQ(collider.Contains(point), inMesh) << point.x << "," << point.y;
        EXPECT_EQ(box.Contains(point), inBox) << point.x << "," << point.y;
    }
}

TEST_F(WorldFixture, WorldTextIsCentredOnItsObject) {
    Object& object = Object::Create("Letter");
    object.transform().sizeDelta = {1, 1};
    WorldText& text = object.Add<WorldText>();
    text.text = "字";
    text.color = Color::White();
    const auto shot = Renderer::main().CaptureScreen();
    const auto ink = DrawFixture::InkBounds(*shot, background());
    // Stops the test if nothing was drawn, since the lines below read the bounds.
    ASSERT_TRUE(ink);
    // The tolerances allow for the glyph's own shape, whose ink need not be centred in its box.
    EXPECT_NEAR(ink->centre().x, 200, 5);
    EXPECT_NEAR(ink->centre().y, 150, 8);
    EXPECT_NEAR(ink->height, 60, 12);  // 0.6 of a 100-pixel unit
}

}  // namespace
}  // namespace zilun
