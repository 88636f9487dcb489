#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/engine.h"

namespace zilun {

class Object;

/// Plays the game without a window, on a virtual clock. Input takes the same road as a player's.
/// Unlike the rest of the engine, positions here are screen pixels from the top left.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// One active object, as the player would find it.
    struct Entry {
        int id = 0;
        std::optional<int> parent;
        std::string name;
        std::vector<std::string> components;
        Rect rect;
        std::string onClick;
        std::optional<std::string> text;
    };

    explicit Driver(Engine& engine) : engine_(engine) {}

    void Frame();
    /// Runs frames until the time is up or the game quits, first waiting out any web transfer.
    void Wait(double seconds);

    // Each of these is followed by one frame.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    void Back();
    void Resize(Size size);

    void Tap(Vec2 position);

    /// Every active object, in drawing order.
    static std::vector<Entry> Dump();
    static Rect RectOf(const Object& object);
    static void SaveScreenshot(const Path& path);

private:
    Engine& engine_;
};

}  // namespace zilun
