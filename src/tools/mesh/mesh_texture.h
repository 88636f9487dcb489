#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "engine/world/mesh.h"

namespace zilun {

class MeshCollider;
class MeshRenderer;

/// One texture drawn as a quad centred on each of a list of points, all in one mesh; optionally
/// touchable through a collider of the same mesh. Nothing is drawn until the texture or the size is
/// set.
class MeshTexture : public Component {
public:
    static constexpr const char* kShader = "Custom/MeshTexture";

    /// Does not redraw.
    void AddPoint(Vec3 vec);
    void EnableTouch(bool enable);
    /// Lower left, lower right, upper left, upper right.
    std::array<Vec3, 4> GetverticeOfPoint(Vec3 pt) const;
    Material* GetMaterial() const;
    void UpdateMaterial(MaterialPtr mat) const;
    /// The quads take the texture's size, at 100 pixels a world unit.
    void UpdateTexture(TexturePtr tex);
    void UpdateSize(float w, float h);
    void Draw();

    std::shared_ptr<Mesh> mesh;
    Handle<MeshRenderer> meshRender;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec3> listPoint;
    float width = 2;
    float height = 2;
    Handle<MeshCollider> meshCollider;
    MaterialPtr matDefault;

protected:
    void OnCreate() override;

private:
    bool created_ = false;
};

}  // namespace zilun
