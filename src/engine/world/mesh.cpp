/*
 * Hands a mesh, its material's texture and the graphic's colour to the painter, and measures the
 * mesh's box in x and y.
 */
#include "engine/world/mesh.h"

#include <glm/common.hpp>

#include "engine/graphics/painter.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(MeshRenderer, Graphic) {
    schema.Custom("shader", [](MeshRenderer& self, const FieldValue& value) {
        self.material = Material::Create(value.text());
    });
}

void MeshRenderer::Paint(Painter& painter) const {
    if (!mesh) return;
    // Without a material the texture is null, and the mesh still goes to the painter.
    const TexturePtr texture = material ? material->GetTexture("_MainTex") : nullptr;
    painter.Mesh(mesh->vertices, mesh->uv, mesh->triangles, texture, color);
}

Rect MeshRenderer::localBounds() const {
    // Must come before front(), which is undefined on an empty vector.
    if (!mesh || mesh->vertices.empty()) return {};
    Vec2 low(mesh->vertices.front()), high(low);
    for (const Vec3& vertex : mesh->vertices) {
        low = glm::min(low, Vec2(vertex));
        high = glm::max(high, Vec2(vertex));
    }
    return Rect::Between(low, high);
}

}  // namespace zilun
