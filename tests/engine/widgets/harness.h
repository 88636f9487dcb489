#pragma once

#include <cmath>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace zilun::testing {

/// The engine fixture with one canvas over a 1080 × 1920 screen, where a canvas unit is a screen
/// pixel, and pointer events in screen pixels from the bottom left, as the engine takes them.
class WidgetTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineOptions options;
        options.productName = "Zilun";
        options.identifier = "org.zilun.test";
        options.version = "1.0.0";
        options.screenSize = {1080, 1920};
        Adjust(options);
        StartEngine(std::move(options));
        canvas_ = &Object::Create("Canvas");
        canvas_->Add<Canvas>();
    }

    virtual void Adjust(EngineOptions& /*options*/) {}

    void Frames(int count = 1) { RunFrames(count); }
    /// Whole frames, at least `seconds` of them.
    void RunFor(double seconds) {
        Frames(static_cast<int>(std::ceil(seconds / Driver::kFrameSeconds - 1e-6)));
    }

    /// A child of the canvas, `size` large, with its centre `fromCentre` away from the parent's.
    Object& Place(const std::string& name, Vec2 size, Vec2 fromCentre = {0, 0},
                  Object* parent = nullptr) {
        Object& object = Object::Create(name, parent ? parent : canvas_);
        object.transform().sizeDelta = size;
        object.transform().anchoredPosition = fromCentre;
        return object;
    }

    static Vec2 CentreOf(const Object& object) { return object.transform().worldBounds().centre(); }

    // Each is followed by one frame.
    void Down(Vec2 at) {
        Input::main().QueuePointerDown(at);
        Frames();
    }
    void Move(Vec2 at) {
        Input::main().QueuePointerMove(at);
        Frames();
    }
    void Up(Vec2 at) {
        Input::main().QueuePointerUp(at);
        Frames();
    }
    void Tap(Vec2 at) {
        Input::main().QueuePointerDown(at);
        Input::main().QueuePointerUp(at);
        Frames();
    }

    Object& canvas() { return *canvas_; }

private:
    Object* canvas_ = nullptr;
};

}  // namespace zilun::testing
