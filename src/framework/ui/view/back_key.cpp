#include "framework/ui/view/back_key.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace zilun {

namespace {

/// The position of `object` among its siblings, or among the scene's roots.
int SiblingIndex(const Object& object) {
    const auto& siblings = object.parent() ? object.parent()->children() : Scene::main().roots();
    const auto found = std::find(siblings.begin(), siblings.end(), &object);
    return static_cast<int>(found - siblings.begin());
}

/// From the root down: the root's layer, then the sibling index at each level.
std::vector<int> DrawingPath(const Object& object) {
    std::vector<int> path;
    const Object* root = &object;
    for (; root->parent(); root = root->parent()) path.push_back(SiblingIndex(*root));
    path.push_back(SiblingIndex(*root));
    // The world draws first, then each canvas by its order.
    const Canvas* canvas = root->Get<Canvas>();
    path.push_back(canvas ? canvas->order : std::numeric_limits<int>::min());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool IsDrawnBefore(const Object& a, const Object& b) {
    const std::vector<int> pathA = DrawingPath(a);
    const std::vector<int> pathB = DrawingPath(b);
    return std::lexicographical_compare(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
}

void BackKey::Listen(Object& screen) {
    Ignore(screen);
    listeners_.emplace_back(&screen);
    cachedFrame_ = -1;
}

void BackKey::Ignore(const Object& screen) {
    std::erase_if(listeners_, [&](const Handle<Object>& listener) {
        return !listener || listener.get() == &screen;
    });
    cachedFrame_ = -1;
}

Object* BackKey::Topmost() const {
    Object* topmost = nullptr;
    for (const Handle<Object>& listener : listeners_) {
        Object* candidate = listener.get();
        if (!candidate || !candidate->isActiveInScene()) continue;
        if (!topmost || IsDrawnBefore(*topmost, *candidate)) topmost = candidate;
    }
    return topmost;
}

bool BackKey::IsPressedFor(const Object& screen) {
    if (!Input::main().backReleased()) return false;
    // Screens poll once a frame each, so the answer is worked out once per frame.
    const std::int64_t frame = Clock::main().frame();
    if (frame != cachedFrame_) {
        cachedFrame_ = frame;
        cachedTopmost_ = Topmost();
    }
    return cachedTopmost_.get() == &screen;
}

}  // namespace zilun
