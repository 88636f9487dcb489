/*
 * Queues pointer, wheel, key and text events and hands them to listeners in the scene when Deliver
 * runs. A pointer event first finds the object under it with HitTest, then Receiver climbs from
 * there to the nearest ancestor that takes that kind of event, and Send calls its listeners. The
 * receivers found at pointer down are kept in press_ until the release, so one press stays one
 * gesture wherever the pointer goes. Keys and text go to a single keyboard listener, and the back
 * key to the latest taker. Handlers may change the scene, so targets and listeners are checked
 * again just before each call.
 */
#include "engine/input/input.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace zilun {

namespace {

/// How far the pointer must move before an ancestor may take a press over as a drag.
float DragThreshold() {
    const Size size = Screen::main().size();
    // On a 1920x1080 screen this is 0.015 * 1080 = 16.2; with a shorter side of 600 it would be 9,
    // so the floor of 10 applies.
    return std::max(10.0f, 0.015f * static_cast<float>(std::min(size.x, size.y)));
}

template <class Kind>
bool HasEnabled(const Object& object) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const auto& component) {
                           return component->enabled && dynamic_cast<Kind*>(component.get());
                       });
}

const PointerBlocker* BlockerOn(const Object& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled) continue;
        if (auto* blocker = dynamic_cast<const PointerBlocker*>(component.get())) return blocker;
    }
    return nullptr;
}

// A blocker counts as a target though it may listen to nothing: being hit is how it hides what
// lies beneath, and Receiver then stops at it.
bool IsTarget(const Object& object) {
    return HasEnabled<PressListener>(object) || HasEnabled<ClickListener>(object) ||
           HasEnabled<DragListener>(object) || HasEnabled<WheelListener>(object) ||
           BlockerOn(object);
}

/// The topmost target under `point` in the subtree of a canvas object.
Object* HitOnCanvas(Object& object, Vec2 point) {
    if (!object.isActive()) return nullptr;
    const bool inside = object.transform().worldBounds().Contains(point);
    if (object.clipsChildren && !inside) return nullptr;
    const PointerBlocker* blocker = BlockerOn(object);
    // Children are searched even when the point is outside this object, since they may reach
    // beyond its bounds. Only a clipping parent, or a blocker under the point with blocksChildren,
    // rules them out.
    if (!(inside && blocker && blocker->blocksChildren)) {
        // The last child is drawn on top, so it is asked first.
        const auto& children = object.children();
        for (std::size_t i = children.size(); i-- > 0;) {
            if (Object* hit = HitOnCanvas(*children[i], point)) return hit;
        }
    }
    return inside && IsTarget(object) ? &object : nullptr;
}

struct WorldHit {
    Object* object = nullptr;
    float depth = 0;
};

void HitInWorld(Object& object, Vec2 point, const Camera& camera, float cameraDepth,
                WorldHit& best) {
    if (!object.isActive()) return;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->enabled) continue;
        const Transform& transform = object.transform();
        const float depth = transform.worldPosition().z;
        // The third coordinate is the distance along z from the camera: with the camera at -10 and
        // the object at 0 it is 10. The point is found at the object's own depth, so it is worked
        // out anew for each collider.
        const Vec3 world = camera.ScreenToWorldPoint(Vec3(point, depth - cameraDepth));
        if (!collider->Contains(transform.WorldToLocal(Vec2(world)))) continue;
        // Nearer wins; at the same depth, what is drawn later lies on top.
        if (!best.object || depth <= best.depth) best = {&object, depth};
        break;
    }
    for (Object* child : object.children()) HitInWorld(*child, point, camera, cameraDepth, best);
}

/// The object at or above `hit` that takes events of the kind, unless a blocker comes first.
template <class Listener>
Object* Receiver(Object* hit) {
    // The listener is looked for before the blocker, so an object with both takes the event
    // itself, while one with just a blocker keeps it from the ancestors.
    for (Object* object = hit; object; object = object->parent()) {
        if (HasEnabled<Listener>(*object)) return object;
        if (BlockerOn(*object)) return nullptr;
    }
    return nullptr;
}

/// Gives the event to each listener of the kind on `target`.
template <class Listener, class Call>
void Send(Object* target, std::string_view handler, Call call) {
    if (!target || !target->alive()) return;
    std::vector<Handle<Component>> components;
    // A handler may add or destroy components, which would upset a loop over the live list.
    // Handles are gathered first and resolved one by one, so a component destroyed or disabled by
    // an earlier handler is skipped, and one added meanwhile misses this event.
    for (const auto& component : target->components()) components.emplace_back(component.get());
    for (const Handle<Component>& handle : components) {
        Component* component = handle.get();
        if (!component || !component->enabled) continue;
        auto* listener = dynamic_cast<Listener*>(component);
        if (!listener) continue;
        RunHandler(component->className(), handler, [&] { call(*listener); });
    }
}

}  // namespace

Object* Input::HitTest(Vec2 position) {
    const std::vector<Canvas*> canvases = Canvas::All();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        if (Object* hit = HitOnCanvas(canvases[i]->object(), position)) return hit;
    }
    const Camera* camera = Camera::Active();
    if (!camera) return nullptr;
    const float cameraDepth = camera->transform().worldPosition().z;
    WorldHit best;
    for (Object* root : Scene::main().roots()) {
        // Roots with a canvas were already searched above, and canvases win over the world.
        if (!root->Get<Canvas>()) HitInWorld(*root, position, *camera, cameraDepth, best);
    }
    return best.object;
}

void Input::SetKeyboardListener(const Handle<KeyboardListener>& listener) {
    KeyboardListener* previous = keyboard_.get();
    // Stored before the previous listener is told, so if that one sets a new listener from
    // OnKeyboardLost, its choice stands. Setting the same listener again tells nobody.
    keyboard_ = listener;
    if (previous && previous != listener.get()) previous->OnKeyboardLost();
}

void Input::TakeBackKey(const Handle<BackKeyTaker>& taker) {
    // The list works as a stack without duplicates: with A then B held, a new call for A gives B
    // then A, and A gets the next back key. A null taker just clears out dead handles.
    std::erase_if(backTakers_, [&](const Handle<BackKeyTaker>& held) {
        return !held || held.get() == taker.get();
    });
    if (taker) backTakers_.push_back(taker);
}

void Input::QueuePointerDown(Vec2 position, PointerButton button) {
    queue_.emplace_back([this, position, button] { PointerDown(position, button); });
}

void Input::QueuePointerMove(Vec2 position) {
    queue_.emplace_back([this, position] { PointerMove(position); });
}

void Input::QueuePointerUp(Vec2 position, PointerButton button) {
    queue_.emplace_back([this, position, button] { PointerUp(position, button); });
}

void Input::QueueWheel(Vec2 position, float notches) {
    queue_.emplace_back([this, position, notches] { Wheel(position, notches); });
}

void Input::QueueKey(zilun::Key key) {
    queue_.emplace_back([this, key] { DeliverKey(key); });
}

void Input::QueueText(std::string text) {
    queue_.emplace_back([this, text = std::move(text)] { DeliverText(text); });
}

void Input::Deliver() {
    backReleased_ = false;
    // What a handler queues waits for the next frame.
    const std::vector<std::function<void()>> events = std::exchange(queue_, {});
    // Events run in the order they were queued. A handler that queues more appends to the emptied
    // queue_, not to the list being walked.
    for (const auto& event : events) event();
}

void Input::PointerDown(Vec2 position, PointerButton button) {
    position_ = position;
    if (press_.isDown) return;
    Object* hit = HitTest(position);

    // A press outside the owner's object takes the keyboard away, as does any press when the
    // listener is not a component. This comes before OnPointerDown is sent, so a handler that
    // claims the keyboard there keeps it.
    if (KeyboardListener* keyboard = keyboard_.get()) {
        const auto* owner = dynamic_cast<const Component*>(keyboard);
        if (!hit || !owner || !hit->IsInside(owner->object())) SetKeyboardListener(nullptr);
    }

    press_ = Press{};
    press_.isDown = true;
    press_.event = {position, Vec2(0), position, button};
    press_.hit = hit;
    press_.pressed = Receiver<PressListener>(hit);
    press_.clicked = Receiver<ClickListener>(hit);
    const PointerEvent event = press_.event;
    Send<PressListener>(press_.pressed, "OnPointerDown",
                        [&](PressListener& listener) { listener.OnPointerDown(event); });
}

void Input::PointerMove(Vec2 position) {
    position_ = position;
    if (!press_.isDown) return;
    if (!press_.isDragging) {
        if (!TryBeginDrag()) press_.event.position = position;
        return;
    }
    press_.event.delta = position - press_.event.position;
    press_.event.position = position;
    const PointerEvent event = press_.event;
    Send<DragListener>(press_.dragged, "OnDrag",
                       [&](DragListener& listener) { listener.OnDrag(event); });
}

bool Input::TryBeginDrag() {
    Object* hit = press_.hit;
    Object* dragged = Receiver<DragListener>(hit);
    if (!dragged) return false;
    // Measured from where the press began, so slow moves add up: with a threshold of 10, a press
    // at x = 100 moved to 106 and then 112 starts the drag at the second move, with a delta of 12.
    const Vec2 moved = position_ - press_.event.pressPosition;
    // The threshold guards only drags by an ancestor. When the hit object itself takes drags, the
    // first move starts one, and its press and click receivers are kept.
    if (dragged != hit && glm::length(moved) < DragThreshold()) return false;

    press_.isDragging = true;
    press_.dragged = dragged;
    press_.event.delta = moved;
    press_.event.position = position_;
    const PointerEvent event = press_.event;
    if (dragged != hit) {
        // An ancestor takes the press over: what was pressed is let go and will not click.
        Object* pressed = std::exchange(press_.pressed, nullptr);
        // With both receivers cleared, PointerUp sends no second OnPointerUp and no click for this
        // press.
        press_.clicked = nullptr;
        Send<PressListener>(pressed, "OnPointerUp",
                            [&](PressListener& listener) { listener.OnPointerUp(event); });
    }
    Send<DragListener>(press_.dragged, "OnBeginDrag",
                       [&](DragListener& listener) { listener.OnBeginDrag(event); });
    Send<DragListener>(press_.dragged, "OnDrag",
                       [&](DragListener& listener) { listener.OnDrag(event); });
    return true;
}

void Input::PointerUp(Vec2 position, PointerButton button) {
    position_ = position;
    if (!press_.isDown || button != press_.event.button) return;
    // A release at a new place is first handled as a move, which may begin or continue a drag. The
    // position is then up to date, so the events below carry a delta of zero.
    if (position != press_.event.position) PointerMove(position);

    // The press is ended before any handler runs; the rest works from this copy.
    const Press press = std::exchange(press_, Press{});
    PointerEvent event = press.event;
    event.delta = position - event.position;
    event.position = position;
    if (press.isDragging) {
        Send<DragListener>(press.dragged, "OnEndDrag",
                           [&](DragListener& listener) { listener.OnEndDrag(event); });
    }
    Send<PressListener>(press.pressed, "OnPointerUp",
                        [&](PressListener& listener) { listener.OnPointerUp(event); });
    // A click needs the release over what was pressed.
    Object* clicked = press.clicked;
    // Receivers are compared, not the objects hit, so pressing a button's label and releasing over
    // its icon still clicks the button. The test runs after OnPointerUp, so it sees whatever those
    // handlers changed.
    if (clicked && Receiver<ClickListener>(HitTest(position)) == clicked) {
        Send<ClickListener>(clicked, "OnPointerClick",
                            [&](ClickListener& listener) { listener.OnPointerClick(event); });
    }
}

void Input::Wheel(Vec2 position, float notches) {
    position_ = position;
    Send<WheelListener>(Receiver<WheelListener>(HitTest(position)), "OnWheel",
                        [&](WheelListener& listener) { listener.OnWheel(notches); });
}

void Input::DeliverKey(zilun::Key key) {
    if (key == Key::Back) {
        // Dead takers are removed first, so that back() below is a live one and an empty list
        // means nobody wants the key. The back key is not passed to the keyboard listener either
        // way.
        std::erase_if(backTakers_, [](const Handle<BackKeyTaker>& held) { return !held; });
        if (backTakers_.empty()) {
            backReleased_ = true;
        } else {
            BackKeyTaker* taker = backTakers_.back().get();
            RunHandler("BackKey", "OnBackKey", [taker] { taker->OnBackKey(); });
        }
        return;
    }
    if (KeyboardListener* keyboard = keyboard_.get()) {
        RunHandler("Keyboard", "OnKey", [&] { keyboard->OnKey(key); });
    }
}

void Input::DeliverText(const std::string& text) {
    if (KeyboardListener* keyboard = keyboard_.get()) {
        RunHandler("Keyboard", "OnTextTyped", [&] { keyboard->OnTextTyped(text); });
    }
}

}  // namespace zilun
