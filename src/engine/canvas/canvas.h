#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace zilun {

/// The root of a tree that is drawn over the world and gets pointer events before it. Its object
/// is a root of the scene and always covers the screen.
class Canvas : public Component {
public:
    /// The active canvases, lowest first.
    static std::vector<Canvas*> All();

    /// Sizes and scales the object to the screen. Runs whenever the screen or the scaler changes.
    void Fit();

    int order = 0;  ///< Higher is on top.

protected:
    void OnCreate() override { Fit(); }
};

/// Sets how many screen pixels a canvas unit takes. Without one, a unit is a pixel.
class CanvasScaler : public Component {
public:
    /// The canvas is as wide as `reference` at a match of 0, and as high as it at 1.
    void Set(Vec2 reference, float match);

    Vec2 referenceResolution() const { return reference_; }
    float matchWidthOrHeight() const { return match_; }
    float ScaleFor(Size screen) const;

private:
    Vec2 reference_{2048, 1536};
    float match_ = 0;
};

}  // namespace zilun
