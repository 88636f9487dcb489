/*
 * Turns the scene tree into paint items, the items into batches through a Painter, and the batches
 * into a drawing on the device. Walk carries transform, depth, look and clip from parent to child,
 * and CollectGraphics stores them beside each enabled graphic, so that PaintWorld can sort before
 * painting. DrawBatches records what it drew, and DrawIfChanged and CaptureScreen compare fresh
 * batches with that record. Whatever puts another picture on the device, or changes the device,
 * must clear hasLast_, as DrawWorld and UseDevice do.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sdl/device.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/world/camera.h"

namespace zilun {
namespace {

/// How an object is drawn, with all that follows from its ancestors.
struct DrawState {
    Affine toRoot;
    float depth = 0;
    float opacity = 1;
    float brightness = 1;
    std::optional<Rect> clip;
};

bool IsCanvasRoot(const Object& root) { return root.Get<Canvas>() != nullptr; }

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const Vec2 low = glm::max(a->min(), b.min());
    // Keeps high from falling below low when the two do not overlap: spans 0 to 10 and 20 to 30
    // give 20 to 20, an empty clip rather than a negative size.
    const Vec2 high = glm::max(glm::min(a->max(), b.max()), low);
    return Rect::Between(low, high);
}

// The upright box around the projected rectangle. Under rotation any corner may be the outermost,
// so all four are projected.
Rect ScreenBox(const Projection& projection, const Rect& rect) {
    const Vec2 corners[4] = {
        projection.ToScreen({rect.min(), 0}), projection.ToScreen({rect.max().x, rect.y, 0}),
        projection.ToScreen({rect.max(), 0}), projection.ToScreen({rect.x, rect.max().y, 0})};
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::Between(low, high);
}

// A graphic with the state it had when collected. The pointer is borrowed from the scene, so the
// list is painted before the tree can change.
struct PendingPaint {
    const Graphic* graphic;
    Projection projection;
    DrawState state;
};

/// Walks an object and all under it, parents first, with the look and clip that reach each.
template <class Visit>
void Walk(const Object& object, const DrawState& parent, const std::optional<WorldView>& world,
          Visit& visit) {
    // Skips everything below as well, since the children are reached only from here.
    if (!object.isActive()) return;
    const Transform& transform = object.transform();
    DrawState state = parent;
    state.toRoot = parent.toRoot * transform.localToParent();
    const Rect rect = transform.rect();
    if (object.look.scale != 1) {
        const Vec2 centre = rect.centre();
        // Scales about the centre of the rect: with the centre at 50 and a scale of 2 the shift is
        // -50, so 50 stays at 50 while 0 moves to -50.
        state.toRoot = state.toRoot * Affine::From(centre - centre * object.look.scale, 0,
                                                   Vec2(object.look.scale));
    }
    state.depth = parent.depth + transform.z;
    // Looks multiply down the tree: opacity 0.5 under a parent of 0.5 paints at 0.25.
    state.opacity = parent.opacity * object.look.opacity;
    state.brightness = parent.brightness * object.look.brightness;
    // Visited before its own clip is added, so clipsChildren cuts what lies below the object but
    // not the object itself.
    visit(object, state);
    if (object.clipsChildren) {
        state.clip = Intersect(state.clip, ScreenBox({state.toRoot, state.depth, world}, rect));
    }
    for (const Object* child : object.children()) Walk(*child, state, world, visit);
}

void CollectGraphics(const Object& root, const std::optional<WorldView>& world,
                     std::vector<PendingPaint>& out) {
    auto visit = [&](const Object& object, const DrawState& state) {
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            // A disabled graphic is left out alone; Walk still goes on to the object's children.
            if (!graphic || !graphic->enabled) continue;
            out.push_back({graphic, {state.toRoot, state.depth, world}, state});
        }
    };
    Walk(root, DrawState{}, world, visit);
}

void Paint(Painter& painter, const std::vector<PendingPaint>& items) {
    for (const PendingPaint& item : items) {
        if (item.state.opacity <= 0) continue;
        painter.Begin(item.projection, item.state.opacity, item.state.brightness, item.state.clip);
        item.graphic->Paint(painter);
    }
}

void PaintWorld(Painter& painter, const WorldView& view) {
    std::vector<PendingPaint> items;
    for (const Object* root : Scene::main().roots()) {
        // Canvas roots are left to PaintScene, which paints them afterwards without a camera.
        if (!IsCanvasRoot(*root)) CollectGraphics(*root, view, items);
    }
    // Far to near; what shares a depth keeps the order of the tree.
    std::stable_sort(items.begin(), items.end(), [](const PendingPaint& a, const PendingPaint& b) {
        // A strict comparison, as sorting requires; depth 5 is painted before depth 0.
        return a.state.depth > b.state.depth;
    });
    Paint(painter, items);
}

Color ClearColor(const Camera* camera) { return camera ? camera->background : Color::Black(); }

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() {
    // The device off the screen outlives the run; what this run drew goes with it.
    if (device_ && !window_) device_->ForgetTextures();
}

std::vector<DrawBatch> Renderer::PaintScene(Size screen) {
    Painter painter;
    // Without an active camera the world is left out, but the canvases are still painted.
    if (const Camera* camera = Camera::Active()) PaintWorld(painter, camera->view(screen));
    for (const Canvas* canvas : Canvas::All()) {
        std::vector<PendingPaint> items;
        CollectGraphics(canvas->object(), std::nullopt, items);
        Paint(painter, items);
    }
    return painter.TakeBatches();
}

sdl::Device& Renderer::EnsureDevice() {
    if (!device_) device_ = &sdl::Device::Offscreen();
    return *device_;
}

void Renderer::UseDevice(std::unique_ptr<sdl::Device> device) {
    if (device_ && !window_) device_->ForgetTextures();
    window_ = std::move(device);
    // Null when no window was given; EnsureDevice then picks the device off the screen at the next
    // drawing.
    device_ = window_.get();
    // The new device has drawn nothing yet, so the old record must not pass for its contents.
    hasLast_ = false;
    last_.clear();
}

void Renderer::DrawBatches(std::vector<DrawBatch> batches, Size screen, Color clear,
                           bool forWindow) {
    // Drawn before the batches are moved into last_, which leaves the parameter without them.
    EnsureDevice().Draw(batches, screen, clear, forWindow);
    last_ = std::move(batches);
    lastSize_ = screen;
    lastClear_ = clear;
    hasLast_ = true;
    ++framesDrawn_;
    LOG_DEBUG("renderer: frame {} drawn, {} batches", framesDrawn_, last_.size());
}

bool Renderer::DrawIfChanged() {
    const Size screen = Screen::main().size();
    auto batches = PaintScene(screen);
    const Color clear = ClearColor(Camera::Active());
    // Batches compare texture versions as well as pointers, so a texture whose version has moved
    // on counts as a change.
    if (hasLast_ && screen == lastSize_ && clear == lastClear_ && batches == last_) return false;
    DrawBatches(std::move(batches), screen, clear, true);
    device_->Present();
    return true;
}

void Renderer::Present() {
    if (!device_ || !hasLast_) return;
    // A drawing made straight into the window went with the frame that showed it.
    if (device_->drewInWindow()) device_->Draw(last_, lastSize_, lastClear_, true);
    device_->Present();
}

TexturePtr Renderer::CaptureScreen(PixelFormat format) {
    const Size screen = Screen::main().size();
    auto batches = PaintScene(screen);
    const Color clear = ClearColor(Camera::Active());
    // The order matters: hasLast_ is set only after a drawing, so device_ is not null by the time
    // drewInWindow() is asked.
    if (!hasLast_ || screen != lastSize_ || clear != lastClear_ || batches != last_ ||
        device_->drewInWindow()) {
        DrawBatches(std::move(batches), screen, clear, false);
    }
    return device_->ReadBack(format);
}

TexturePtr Renderer::DrawWorld(const Camera& camera, Size size) {
    Painter painter;
    PaintWorld(painter, camera.view(size));
    // Goes past DrawBatches, so a view drawn for a caller does not count in framesDrawn_.
    EnsureDevice().Draw(painter.TakeBatches(), size, camera.background);
    // The screen texture now holds the world alone; the next frame draws in full.
    hasLast_ = false;
    return device_->ReadBack(PixelFormat::ARGB32);
}

std::vector<Object*> Renderer::ObjectsInDrawingOrder() {
    std::vector<Object*> objects;
    const auto collect = [&](Object& root) {
        if (!root.isActive()) return;
        std::vector<Object*> stack{&root};
        while (!stack.empty()) {
            Object* object = stack.back();
            stack.pop_back();
            objects.push_back(object);
            const auto& children = object->children();
            // Pushed last to first because the stack gives back the newest: of children A and B, A
            // comes off first, and all under A precedes B.
            for (std::size_t i = children.size(); i-- > 0;) {
                if (children[i]->isActive()) stack.push_back(children[i]);
            }
        }
    };
    for (Object* root : Scene::main().roots()) {
        if (!IsCanvasRoot(*root)) collect(*root);
    }
    for (Canvas* canvas : Canvas::All()) collect(canvas->object());
    return objects;
}

Rect Renderer::ScreenBounds(const Object& object) {
    const Object* root = &object;
    while (root->parent()) root = root->parent();
    const Transform& transform = object.transform();
    // A canvas's root space is already screen pixels, so no camera is needed.
    if (IsCanvasRoot(*root)) return transform.worldBounds();
    const Camera* camera = Camera::Active();
    if (!camera) return {};
    Rect local = transform.rect();
    // A graphic's own bounds replace the transform's rect, as the two can differ.
    if (const auto* graphic = object.Get<Graphic>()) local = graphic->localBounds();
    const Projection projection{transform.localToWorld(), transform.worldPosition().z,
                                camera->view(Screen::main().size())};
    return ScreenBox(projection, local);
}

}  // namespace zilun
