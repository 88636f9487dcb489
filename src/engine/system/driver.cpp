/*
 * Feeds input to the engine one event at a time: each is queued in Input and then delivered by the
 * frame that follows, so it has arrived when the call returns. Dump and RectOf report objects in
 * the same top-left pixels that Down, Move and Up take, so a point from a reported rect can go
 * straight to Tap.
 */
#include "engine/system/driver.h"

#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/net/web_client.h"
#include "engine/storage/files.h"
#include "engine/system/screen.h"

namespace zilun {

namespace {

/// From pixels counted from the top left to the engine's, counted from the bottom left.
Vec2 FromTopLeft(Vec2 position) {
    // On a screen 1920 high, a y of 100 becomes 1820. The height is read at each call, so the
    // result stays right after Resize.
    return {position.x, static_cast<float>(Screen::main().height()) - position.y};
}

}  // namespace

void Driver::Frame() { engine_.RunFrame(kFrameSeconds); }

void Driver::Wait(double seconds) {
    // Rounded, because kFrameSeconds as a float lies slightly above 1/60: half a second divides to
    // just under 30, which truncation would make 29 frames. A wait shorter than half a frame runs
    // none.
    const auto frames = static_cast<long>(std::lround(seconds / kFrameSeconds));
    for (long i = 0; i < frames && !Application::main().quitRequested(); ++i) {
        // Answers from the web come on the virtual clock as soon as they exist in real time.
        if (WebClient::main().isBusy()) WebClient::main().WaitForTransfers();
        Frame();
    }
}

void Driver::Down(Vec2 position) {
    Input::main().QueuePointerDown(FromTopLeft(position));
    Frame();
}

void Driver::Move(Vec2 position) {
    Input::main().QueuePointerMove(FromTopLeft(position));
    Frame();
}

void Driver::Up(Vec2 position) {
    Input::main().QueuePointerUp(FromTopLeft(position));
    Frame();
}

void Driver::Back() {
    Input::main().QueueKey(Key::Back);
    Frame();
}

void Driver::Resize(Size size) {
    Screen::main().Resize(size);
    Frame();
}

// Takes two frames, so the press and the release are delivered in separate ones.
void Driver::Tap(Vec2 position) {
    Down(position);
    Up(position);
}

std::vector<Driver::Entry> Driver::Dump() {
    std::vector<Entry> entries;
    for (const Object* object : Renderer::ObjectsInDrawingOrder()) {
        Entry entry;
        entry.id = object->id();
        if (const Object* parent = object->parent()) entry.parent = parent->id();
        entry.name = object->name;
        entry.rect = RectOf(*object);
        for (const auto& component : object->components()) {
            entry.components.emplace_back(component->className());
            // A disabled component is still listed by name, but gives no click handler or text.
            if (!component->enabled) continue;
            // The first enabled component with a handler wins, in component order.
            if (entry.onClick.empty()) entry.onClick = component->clickHandlerName();
            if (!entry.text) entry.text = component->shownText();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

Rect Driver::RectOf(const Object& object) {
    const Rect bounds = Renderer::ScreenBounds(object);
    // The bounds' y is their bottom edge, so the height comes off too: y 100 and height 200 on a
    // 1920 screen give a top of 1620.
    return {bounds.x, static_cast<float>(Screen::main().height()) - bounds.y - bounds.height,
            bounds.width, bounds.height};
}

void Driver::SaveScreenshot(const Path& path) {
    const TexturePtr screen = Renderer::main().CaptureScreen();
    WriteFileAtomically(path, screen->EncodePng());
}

}  // namespace zilun
