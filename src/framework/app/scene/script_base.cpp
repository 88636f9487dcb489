/*
 * Finds the canvas scaler, turns its reference resolution to suit the screen and derives the UI
 * scale. InitScalerMatch does the fitting and InitUiScaler then reads the result, so they are
 * called in that order, again after each change of the screen.
 */
#include "framework/app/scene/script_base.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "framework/app/util/show_fps.h"

namespace zilun {

ZILUN_COMPONENT(ScriptBase, Component) {}

Object* ScriptBase::GetUICanvas() const {
    if (Object* canvas = Scene::main().Find("Canvas")) return canvas;
    return Scene::main().Find("UI");
}

CanvasScaler* ScriptBase::FindScaler(Object** owner) const {
    Object* holder = &object();
    CanvasScaler* scaler = holder->Get<CanvasScaler>();
    if (!scaler) {
        holder = GetUICanvas();
        scaler = holder ? holder->Get<CanvasScaler>() : nullptr;
    }
    if (owner) *owner = scaler ? holder : nullptr;
    return scaler;
}

// Sorting the two sides first makes repeated fits harmless. From a reference of 2048 x 1536 an
// upright screen gets 1536 x 2048 matched by height, and any other, a square one included, 2048 x
// 1536 matched by width.
void ScriptBase::FitScaler(CanvasScaler& scaler) {
    const Vec2 reference = scaler.referenceResolution();
    const float shorter = std::min(reference.x, reference.y);
    const float longer = std::max(reference.x, reference.y);
    const Screen& screen = Screen::main();
    if (screen.height() > screen.width()) {
        scaler.Set({shorter, longer}, 1);
    } else {
        scaler.Set({longer, shorter}, 0);
    }
}

void ScriptBase::InitScalerMatch() {
    CanvasScaler* scaler = FindScaler();
    if (!scaler) {
        LOG_DEBUG("InitScalerMatch canvasScaler is null");
        return;
    }
    sizeRef = scaler->referenceResolution();
    FitScaler(*scaler);
}

void ScriptBase::SetCanvasScalerMatch(Object* obj) {
    if (!obj) return;
    if (auto* scaler = obj->Get<CanvasScaler>()) FitScaler(*scaler);
}

void ScriptBase::InitUiScaler() {
    if (!object().Get<CanvasScaler>() && !GetUICanvas()) {
        LOG_DEBUG("InitUiScaler not Find UI");
    }
    Object* holder = nullptr;
    CanvasScaler* scaler = FindScaler(&holder);
    if (!scaler) {
        LOG_DEBUG("InitUiScaler canvasScaler is null");
        return;
    }
    sizeCanvas = holder->transform().size();
    sizeRef = scaler->referenceResolution();
    const float m = scaler->matchWidthOrHeight();
    const Screen& screen = Screen::main();
    // Avoids a division by zero; scaleUI keeps its former value.
    if (sizeRef.x <= 0 || sizeRef.y <= 0) return;
    // Blends the two ratios by the match value. At match 0 a screen 1024 wide with a reference of
    // 2048 gives 0.5, and the height has no say.
    scaleUI = (static_cast<float>(screen.width()) / sizeRef.x) * (1 - m) +
              m * (static_cast<float>(screen.height()) / sizeRef.y);
}

void ScriptBase::ShowFPS() { object().Add<zilun::ShowFPS>(); }

}  // namespace zilun
