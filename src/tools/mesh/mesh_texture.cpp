/*
 * Builds one mesh with a textured quad for each stored point. OnCreate finds or adds the renderer,
 * takes its mesh, gives it a new material and stores a first point at the origin. AddPoint only
 * stores, while UpdateTexture and UpdateSize set the size shared by all quads and call Draw, which
 * rebuilds the whole mesh.
 */
#include "tools/mesh/mesh_texture.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/template/schema.h"
#include "engine/world/collider.h"

namespace zilun {

ZILUN_COMPONENT(MeshTexture, Component) {
    schema.Field("width", &MeshTexture::width);
    schema.Field("height", &MeshTexture::height);
}

void MeshTexture::OnCreate() {
    listPoint.clear();
    meshRender = object().Get<MeshRenderer>();
    if (!meshRender) meshRender = &object().Add<MeshRenderer>();
    mesh = meshRender->mesh;
    matDefault = Material::Create(kShader);
    meshRender->material = matDefault;
    created_ = true;
    // Must follow the setting of created_, or AddPoint would turn the point away.
    AddPoint({0, 0, 0});
}

void MeshTexture::AddPoint(Vec3 vec) {
    if (!created_) {
        LOG_DEBUG("AddPoint:listPoint=null");
        return;
    }
    listPoint.push_back(vec);
}

// Enabling twice adds no second collider. Clearing the handle after Destroy lets a later enable
// add a new one.
void MeshTexture::EnableTouch(bool enable) {
    if (enable) {
        if (!meshCollider) {
            meshCollider = &object().Add<MeshCollider>();
            meshCollider->mesh = mesh;
        }
        return;
    }
    if (meshCollider) meshCollider->Destroy();
    meshCollider = nullptr;
}

std::array<Vec3, 4> MeshTexture::GetverticeOfPoint(Vec3 pt) const {
    const float w = width / 2;
    const float h = height / 2;
    // The point's z is dropped. At the default size of 2 by 2, the point (1, 1) gives corners from
    // (0, 0) to (2, 2).
    return {Vec3(pt.x - w, pt.y - h, 0), Vec3(pt.x + w, pt.y - h, 0), Vec3(pt.x - w, pt.y + h, 0),
            Vec3(pt.x + w, pt.y + h, 0)};
}

Material* MeshTexture::GetMaterial() const {
    return meshRender ? meshRender->material.get() : nullptr;
}

void MeshTexture::UpdateMaterial(MaterialPtr mat) const {
    if (meshRender) meshRender->material = std::move(mat);
}

void MeshTexture::UpdateTexture(TexturePtr tex) {
    // A null texture changes nothing: the old picture and size stay.
    if (!meshRender || !tex) return;
    if (meshRender->material) meshRender->material->SetTexture("_MainTex", tex);
    width = static_cast<float>(tex->width()) / Sprite::kPixelsPerUnit;
    height = static_cast<float>(tex->height()) / Sprite::kPixelsPerUnit;
    Draw();
}

void MeshTexture::UpdateSize(float w, float h) {
    width = w;
    height = h;
    Draw();
}

void MeshTexture::Draw() {
    if (listPoint.empty() || !mesh) return;
    const std::size_t n = listPoint.size();
    vertices.assign(4 * n, Vec3(0));
    triangles.assign(6 * n, 0);
    std::vector<Vec2> uv(4 * n);
    constexpr std::array<Vec2, 4> kCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};
    // The two triangles of a quad, by corner.
    constexpr std::array<int, 6> kQuad{2, 1, 0, 2, 3, 1};
    for (std::size_t i = 0; i < n; ++i) {
        // The first vertex of quad i, which shifts the corner numbers of kQuad: the second quad
        // starts at 4 and its triangles are 6, 5, 4 and 6, 7, 5.
        const std::size_t a = 4 * i;
        const Vec3 pt(listPoint[i].x, listPoint[i].y, 0);
        const auto corners = GetverticeOfPoint(pt);
        for (std::size_t k = 0; k < 4; ++k) {
            vertices[a + k] = corners[k];
            uv[a + k] = kCorners[k];
        }
        for (std::size_t k = 0; k < 6; ++k) {
            triangles[6 * i + k] = static_cast<int>(a) + kQuad[k];
        }
    }
    mesh->vertices = vertices;
    mesh->uv = std::move(uv);
    mesh->triangles = triangles;
    if (meshCollider) meshCollider->mesh = mesh;
}

}  // namespace zilun
