#pragma once

#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/graphics/renderer.h"
#include "support/engine_fixture.h"

namespace zilun {

/// A headless engine with one canvas over the screen, and ways to look at what it draws.
class DrawFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineOptions options;
        options.screenSize = {400, 300};
        StartEngine(options);
        canvasObject = &Object::Create("Canvas");
        canvasObject->Add<Canvas>();
    }

    /// A child of the canvas with its bottom-left corner at `rect`'s.
    Object& Place(const std::string& name, const Rect& rect, Object* parent = nullptr) {
        Object& object = Object::Create(name, parent ? parent : canvasObject);
        object.transform().anchorMin = object.transform().anchorMax = Vec2(0);
        object.transform().pivot = Vec2(0);
        object.transform().anchoredPosition = rect.min();
        object.transform().sizeDelta = rect.size();
        return object;
    }

    TexturePtr Capture() { return Renderer::main().CaptureScreen(); }

    /// The box around every pixel that is not `background`; none when there is none.
    static std::optional<Rect> InkBounds(const Texture& shot, Color background = Color::Black()) {
        std::optional<Rect> box;
        Vec2 low(1e9f), high(-1e9f);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (shot.GetPixel(x, y) == background) continue;
                low = glm::min(low, Vec2(x, y));
                high = glm::max(high, Vec2(x + 1, y + 1));
                box = Rect::Between(low, high);
            }
        }
        return box;
    }

    Object* canvasObject = nullptr;
};

}  // namespace zilun
