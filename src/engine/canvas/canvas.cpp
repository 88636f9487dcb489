/*
 * Collects the scene's canvases in drawing order and fits each one's object to the screen. Fit
 * asks a CanvasScaler on the same object for the scale, and the scaler calls Fit again whenever
 * its settings change.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(Canvas, Component) { schema.Field("order", &Canvas::order); }

ZILUN_COMPONENT(CanvasScaler, Component) {
    schema.Custom("referenceResolution", [](CanvasScaler& self, const FieldValue& value) {
        // Each of the two fields passes on the other's current value, so they can be applied in
        // either order.
        self.Set(value.As<Vec2>(), self.matchWidthOrHeight());
    });
    schema.Custom("matchWidthOrHeight", [](CanvasScaler& self, const FieldValue& value) {
        self.Set(self.referenceResolution(), value.As<float>());
    });
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (Object* root : Scene::main().roots()) {
        if (!root->isActiveInScene()) continue;
        for (Canvas* canvas : root->GetAll<Canvas>()) {
            if (canvas->enabled) canvases.push_back(canvas);
        }
    }
    // The stable sort keeps canvases of equal order in the sequence in which the scene's roots
    // yielded them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return canvases;
}

void Canvas::Fit() {
    const Size screen = Screen::main().size();
    const CanvasScaler* scaler = object().Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    Transform& placement = transform();
    placement.anchorMin = placement.anchorMax = Vec2(0);
    placement.pivot = Vec2(0.5f);
    // The size is in canvas units: at scale 0.5 a screen 1024 pixels wide gives 2048 units, which
    // the scale set below brings back to 1024 pixels.
    placement.sizeDelta = Vec2(screen) / scale;
    placement.anchoredPosition = Vec2(screen) / 2.0f;
    placement.scale = Vec2(scale);
    placement.rotation = 0;
}

void CanvasScaler::Set(Vec2 reference, float match) {
    // At least 1 on each axis, because ScaleFor divides by it.
    reference_ = glm::max(reference, Vec2(1));
    match_ = std::clamp(match, 0.0f, 1.0f);
    // Must come after both assignments, since Fit reads them back through ScaleFor.
    if (Canvas* canvas = object().Get<Canvas>()) canvas->Fit();
}

float CanvasScaler::ScaleFor(Size screen) const {
    // A screen without area would send the logarithms to minus infinity or NaN; 1 also keeps the
    // division in Fit finite.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Averaged on a log scale, so that a match of 0.5 treats halving and doubling alike.
    const float logWidth = std::log2(float(screen.x) / reference_.x);
    const float logHeight = std::log2(float(screen.y) / reference_.y);
    // With a reference of 2048 x 1536 and a screen of 1024 x 1536 the logarithms are -1 and 0; a
    // match of 0.5 gives 2^-0.5, about 0.71.
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace zilun
