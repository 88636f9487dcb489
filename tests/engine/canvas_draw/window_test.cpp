#include "engine/system/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl/device.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// Sets an environment variable, or clears it, for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class QuitLater : public Component {
public:
    float seconds = 0.4f;

protected:
    void OnCreate() override {
        CallAfter(seconds, [] { Application::main().Quit(); });
    }
};

TEST_F(EngineFixture, AStillWindowDrawsOnceAndShowsTheScreenScaledIntoIt) {
    const ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
#if defined(__SANITIZE_ADDRESS__)
    // Mesa keeps a little of what it allocates for a window's context after the context goes,
    // and what the driver holds is none of ours. Drawing off the screen is checked elsewhere.
    const __lsan::ScopedDisabler driverMemory;
#endif
    EngineOptions options;
    options.screenSize = {1080, 1920};
    StartEngine(options);
    WindowOptions shape;
    shape.title = "Zilun";
    shape.screenFollowsWindow = false;
    Window window(shape);
    EXPECT_EQ(Screen::main().size(), Size(1080, 1920));

    Object& canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<QuitLater>();
    Object& box = Object::Create("Box", &canvas);
    box.Add<Image>().color = Color::Red();
    const int before = Renderer::main().framesDrawn();
    window.Run(engine());
    EXPECT_EQ(Renderer::main().framesDrawn(), before + 1);

    // The screen keeps its size, shown scaled: the window's middle is the screen's.
    EXPECT_EQ(Renderer::main().CaptureScreen()->size(), Size(1080, 1920));
    const Vec2 middle = Vec2(Renderer::main().device()->outputSize()) / 2.0f;
    const auto centre = window.ToScreen(middle);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540, 4);
    EXPECT_NEAR(centre->y, 960, 4);
    EXPECT_FALSE(window.ToScreen({-5, -5}));
    EXPECT_EQ(window.ToScreenClamped({-5, -5}), Vec2(0, 1919));
}

TEST(Window, WithoutADisplayItSaysSoAndNothingElse) {
    const ScopedVariable display("DISPLAY", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
    // Without a session's runtime folder, looking for Wayland is what complains on its own.
    for (const char* runtime : {"/tmp", static_cast<const char*>(nullptr)}) {
        const ScopedVariable folder("XDG_RUNTIME_DIR", runtime);
        std::string refusal = "a window opened without a display";
        testing::internal::CaptureStderr();
        try {
            const Window window(WindowOptions{});
        } catch (const Error& error) {
            refusal = error.what();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << (runtime ? runtime : "unset");
        EXPECT_EQ(refusal,
                  "no display: neither X11 nor Wayland could be reached (is DISPLAY or "
                  "WAYLAND_DISPLAY set?)");
    }
}

}  // namespace
}  // namespace zilun
