#pragma once

#include "engine/scene/object.h"
#include "engine/world/mesh.h"

namespace zilun {

/// The shape in which a world object takes pointer events.
class Collider : public Component {
public:
    virtual bool Contains(Vec2 localPoint) const = 0;
};

class BoxCollider : public Collider {
public:
    bool Contains(Vec2 localPoint) const override;

    Vec3 size{1, 1, 0};  ///< Centred on the object.
};

class MeshCollider : public Collider {
public:
    bool Contains(Vec2 localPoint) const override;

    std::shared_ptr<const Mesh> mesh;
};

}  // namespace zilun
