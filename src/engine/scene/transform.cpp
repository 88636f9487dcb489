/*
 * Works out sizes, positions and matrices from the stored placement by walking up the parents on
 * every call. A size depends on the parent's rectangle, which depends on its own parent, up to the
 * root. The setters solve the same equations backwards for the stored fields, so what they set
 * holds only while the ancestors and anchors stay as they are.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace zilun {

// The pivot must be final before this call, as the position is derived from it. Offsets (10, 20)
// and (110, 70) with a centred pivot give a size delta of (100, 50) and a position of (60, 45).
void Placement::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void Placement::Stretch(Border margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    // Right and top are negated because that corner is measured from the upper-right anchor.
    // Margins of 10 give a size delta of -20, so a parent 200 wide leaves 180.
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

const Transform* Transform::parent() const {
    const Object* parentObject = object_.parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Rect Transform::parentRect() const {
    const Transform* parentTransform = parent();
    // Without a parent the area is empty, so the anchors add nothing and the size is just the size
    // delta.
    return parentTransform ? parentTransform->rect() : Rect{};
}

Vec2 Transform::size() const { return (anchorMax - anchorMin) * parentRect().size() + sizeDelta; }

void Transform::SetSize(Vec2 newSize) {
    sizeDelta = newSize - (anchorMax - anchorMin) * parentRect().size();
}

Rect Transform::rect() const {
    const Vec2 extent = size();
    return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Vec2 Transform::anchorPoint() const {
    const Rect area = parentRect();
    // In the parent's own space, whose origin is its pivot. For a centred parent 200 wide, anchors
    // 0 to 1 and a pivot of 0.25 give -100 + 200 * 0.25 = -50.
    return area.min() + area.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec3 Transform::localPosition() const { return Vec3(anchorPoint() + anchoredPosition, z); }

void Transform::SetLocalPosition(Vec3 position) {
    anchoredPosition = Vec2(position) - anchorPoint();
    z = position.z;
}

Affine Transform::localToParent() const {
    return Affine::From(anchorPoint() + anchoredPosition, rotation, scale);
}

Affine Transform::localToWorld() const {
    const Transform* parentTransform = parent();
    // The parent's matrix stands on the left, so a point goes through this object's placement
    // first.
    return parentTransform ? parentTransform->localToWorld() * localToParent() : localToParent();
}

Vec3 Transform::worldPosition() const {
    const Transform* parentTransform = parent();
    const float parentZ = parentTransform ? parentTransform->worldPosition().z : 0;
    // Depth simply adds up along the parents; scale and rotation do not touch it.
    return Vec3(localToWorld().origin, parentZ + z);
}

void Transform::SetWorldPosition(Vec3 position) {
    const Transform* parentTransform = parent();
    if (!parentTransform) {
        SetLocalPosition(position);
        return;
    }
    const Vec2 local = parentTransform->WorldToLocal(Vec2(position));
    SetLocalPosition(Vec3(local, position.z - parentTransform->worldPosition().z));
}

float Transform::worldRotation() const {
    const Transform* parentTransform = parent();
    return rotation + (parentTransform ? parentTransform->worldRotation() : 0);
}

void Transform::SetWorldRotation(float degrees) {
    const Transform* parentTransform = parent();
    rotation = degrees - (parentTransform ? parentTransform->worldRotation() : 0);
}

Vec2 Transform::worldScale() const {
    const Transform* parentTransform = parent();
    return scale * (parentTransform ? parentTransform->worldScale() : Vec2(1));
}

}  // namespace zilun
