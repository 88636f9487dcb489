#pragma once

#include "engine/base/math.h"

namespace zilun {

class Object;

/// Where a rectangle sits in its parent's rectangle.
///
/// The anchors are two corners given as fractions of the parent. The rectangle is as large as the
/// span between them plus `sizeDelta`, and its pivot lies `anchoredPosition` away from the matching
/// point of that span. Scale and rotation act about the pivot.
struct Placement {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 scale{1};
    float rotation = 0;
    float z = 0;  ///< Depth in the world: lower is nearer. The canvas ignores it.

    // The lower-left and upper-right corners, each measured from its anchor.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Fills the parent, leaving `margin` free along each edge.
    void Stretch(Border margin = {});

    bool isCentreAnchored() const { return anchorMin == Vec2(0.5f) && anchorMax == Vec2(0.5f); }
};

/// An object's placement, with all that follows from its ancestors. Nothing is cached, so the
/// fields can be written freely.
///
/// "World" space is that of the tree's root: world units in the world, and screen pixels from the
/// bottom left under a canvas.
class Transform : public Placement {
public:
    explicit Transform(const Object& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetSize(Vec2 size);  ///< Whatever the anchors are.
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect rect() const;
    Rect parentRect() const;  ///< Empty without a parent.

    /// The pivot in the parent's space.
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);

    Vec3 worldPosition() const;
    void SetWorldPosition(Vec3 position);
    float worldRotation() const;
    void SetWorldRotation(float degrees);
    Vec2 worldScale() const;
    Rect worldBounds() const { return localToWorld().Bounds(rect()); }
    /// The box around the object in its parent's space.
    Rect parentBounds() const { return localToParent().Bounds(rect()); }

    Affine localToParent() const;
    Affine localToWorld() const;
    Vec2 WorldToLocal(Vec2 point) const { return localToWorld().Inverse() * point; }

private:
    const Transform* parent() const;
    Vec2 anchorPoint() const;

    const Object& object_;
};

}  // namespace zilun
