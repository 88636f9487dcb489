#pragma once

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace zilun {

class Camera;
class CanvasScaler;

/// Fits the canvas scaler to the way the screen is held and works out the UI scale.
class ScriptBase : public Component {
public:
    /// Upright screens match the canvas height to the reference's longer side; others match the
    /// width to it.
    void InitScalerMatch();
    /// The same on `obj`'s scaler; nothing when it has none.
    void SetCanvasScalerMatch(Object* obj);
    /// Takes the canvas size and the UI scale from the fitted scaler.
    void InitUiScaler();
    /// The object "Canvas", else "UI".
    Object* GetUICanvas() const;
    /// Adds a frame-rate label.
    void ShowFPS();

    Handle<Camera> mainCamera;
    Vec2 sizeRef{0};
    float scaleUI = 1;
    Vec2 sizeCanvas{0};
    /// The start has been reached; the next frame runs the start step once.
    bool isHasStarted = false;

protected:
    /// The scaler on this object, else on the canvas object. `owner` gets the object that has it.
    CanvasScaler* FindScaler(Object** owner = nullptr) const;
    static void FitScaler(CanvasScaler& scaler);
};

}  // namespace zilun
