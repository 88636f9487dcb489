/*
 * Pins down how a mesh of textured quads is built, sized and made touchable. Each test starts the
 * engine through Make, puts a MeshTexture on a fresh object, then changes it and reads back the
 * vertices, indices, UVs or collider. The engine has to be running before the object is created,
 * which is why the tests go through Make.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/world/collider.h"
#include "support/engine_fixture.h"
#include "tools/mesh/mesh_texture.h"

namespace zilun {
namespace {

class MeshTextureTest : public EngineFixture {
protected:
    MeshTexture& Make() {
        StartEngine();
        return Object::Create("Points").Add<MeshTexture>();
    }
};

TEST_F(MeshTextureTest, DrawsNothingUntilItHasASize) {
    MeshTexture& points = Make();
    EXPECT_TRUE(points.mesh->vertices.empty());
    EXPECT_EQ(points.GetMaterial()->shader(), "Custom/MeshTexture");
    points.UpdateSize(2, 2);
    const std::vector<Vec3> quad{{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(points.mesh->vertices, quad);
    // Corners run bottom left, bottom right, top left, top right, so both triangles share the edge
    // between corners 1 and 2.
    EXPECT_EQ(points.mesh->triangles, (std::vector<int>{2, 1, 0, 2, 3, 1}));
    EXPECT_EQ(points.mesh->uv, (std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST_F(MeshTextureTest, ATextureSetsTheQuadsAtAHundredPixelsAUnit) {
    MeshTexture& points = Make();
    points.AddPoint({3, 4, 7});
    const TexturePtr tex = Texture::Create({256, 128});
    points.UpdateTexture(tex);
    EXPECT_FLOAT_EQ(points.width, 2.56f);
    EXPECT_FLOAT_EQ(points.height, 1.28f);
    EXPECT_EQ(points.GetMaterial()->GetTexture("_MainTex"), tex);
    ASSERT_EQ(points.mesh->vertices.size(), 8u);
    // The second quad sits on its point, in the plane of the first.
    EXPECT_NEAR(points.mesh->vertices[4].x, 3 - 1.28f, 1e-5);
    // Vertex 7 is the second quad's top right corner: half the height of 1.28 above the point's y
    // of 4, so 4.64.
    EXPECT_NEAR(points.mesh->vertices[7].y, 4 + 0.64f, 1e-5);
    EXPECT_EQ(points.mesh->vertices[7].z, 0);
    // The second quad repeats the first one's index pattern shifted by its four vertices: 2, 1, 0
    // becomes 6, 5, 4.
    EXPECT_EQ((std::vector<int>(points.mesh->triangles.begin() + 6, points.mesh->triangles.end())),
              (std::vector<int>{6, 5, 4, 6, 7, 5}));
}

TEST_F(MeshTextureTest, TouchAddsAndRemovesTheCollider) {
    MeshTexture& points = Make();
    points.UpdateSize(2, 2);
    points.EnableTouch(true);
    ASSERT_TRUE(points.meshCollider);
    // A 2 by 2 quad reaches from -1 to 1 on both axes, so 0.5 is inside and 1.5 outside.
    EXPECT_TRUE(points.meshCollider->Contains({0.5f, 0.5f}));
    EXPECT_FALSE(points.meshCollider->Contains({1.5f, 0}));
    points.EnableTouch(false);
    EXPECT_FALSE(points.meshCollider);
    EXPECT_EQ(points.object().Get<MeshCollider>(), nullptr);
}

}  // namespace
}  // namespace zilun
