/*
 * Opens pop-ups in a routine and keeps them on a stack, oldest first, each paired with the panel
 * drawn under it. Entries leave the stack through RemoveEntry, which also takes the pop-up off the
 * open list in app_links and starts to fade its panel. The pop-up's own object is destroyed by
 * UIViewPop, not here. One onClose_ serves the whole stack.
 */
#include "framework/ui/popup/pop_up_manager.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/template/schema.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "framework/ui/view/app_links.h"

namespace zilun {

ZILUN_COMPONENT(PopUpManager, Component) {}

void PopUpManager::ShowPopup(const std::string& pathPrefab,
                             std::function<void(UIViewPop&)> onOpened, CloseCallback onClose,
                             bool /*darkenBackground*/) {
    StartRoutine(Open(pathPrefab, std::move(onOpened), std::move(onClose)));
}

// The parameters are taken by value because the routine goes on after ShowPopup has returned, when
// references to the caller's arguments could dangle.
Routine PopUpManager::Open(std::string pathPrefab, std::function<void(UIViewPop&)> onOpened,
                           CloseCallback onClose) {
    co_await NextFrame{};
    const Template::Ptr prefab = app_links::LoadPrefab(pathPrefab);
    if (!prefab) throw Error("there is no pop-up template at {}", pathPrefab);
    Object* canvas = app_links::MainCanvas();
    if (!canvas) throw Error("a pop-up needs the main canvas: {}", pathPrefab);

    // Every pop-up has its own panel, which darkens the canvas and stops taps to what lies under.
    Object& panel = Object::Create("Panel", canvas);
    panel.transform().Stretch();
    panel.transform().pivot = Vec2(0.5f);
    Image& shade = panel.Add<Image>();
    shade.color = Color::Black().WithAlpha(kPanelAlpha);
    panel.Add<PointerBlocker>();
    StartRoutine(FadeIn(&shade, kFadeSeconds));

    // Instantiated after the panel under the same canvas, the pop-up draws above it.
    Object& instance = prefab->Instantiate(canvas);
    UIViewPop* pop = instance.Get<UIViewPop>();
    if (!pop) {
        // Neither object is on the stack yet, so nothing else would remove them, and the panel
        // would go on blocking taps.
        instance.Destroy();
        panel.Destroy();
        throw Error("{}.xml: the root object has no UIViewPop", pathPrefab);
    }
    // Pushed before onOpened runs, so openPopups already lists the pop-up inside that callback.
    stack_.push_back({&instance, &instance, &panel});
    app_links::AddOpenPopup(*pop);
    if (onOpened) onOpened(*pop);
    onClose_ = std::move(onClose);
}

std::vector<UIViewPop*> PopUpManager::openPopups() const {
    std::vector<UIViewPop*> open;
    for (const Entry& entry : stack_) {
        if (!entry.popup) continue;
        if (auto* pop = entry.popup->Get<UIViewPop>()) open.push_back(pop);
    }
    return open;
}

UIViewPop* PopUpManager::RemoveEntry(size_t index) {
    // A copy, because the erase below would invalidate a reference into the stack.
    const Entry entry = stack_[index];
    stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(index));
    UIViewPop* pop = entry.popup ? entry.popup->Get<UIViewPop>() : nullptr;
    app_links::RemoveOpenPopup(pop);
    if (Object* panel = entry.panel.get()) {
        // A fading panel no longer holds the player up.
        if (auto* blocker = panel->Get<PointerBlocker>()) blocker->Destroy();
        StartRoutine(FadeOut(panel->Get<Image>(), kFadeSeconds, true));
    }
    return pop;
}

void PopUpManager::DropStaleEntries() {
    // Goes backwards, so that an erase does not shift the entries still to be visited. The test
    // comes before the decrement, so an empty stack skips the loop and the unsigned index ends
    // properly at 0.
    for (size_t i = stack_.size(); i-- > 0;) {
        if (!stack_[i].popup) RemoveEntry(i);
    }
}

void PopUpManager::Forget(const Object* popup) {
    for (size_t i = stack_.size(); i-- > 0;) {
        if (stack_[i].identity == popup) RemoveEntry(i);
    }
    DropStaleEntries();
}

void PopUpManager::ClosePopup() {
    DropStaleEntries();
    if (stack_.empty()) return;
    UIViewPop* pop = RemoveEntry(stack_.size() - 1);
    if (onClose_ && pop) onClose_(*pop);
}

void PopUpManager::ClosePopup(UIViewPop& pop) {
    DropStaleEntries();
    // Searched after the stale entries are dropped, since those erases would invalidate the
    // iterator.
    const auto found = std::find_if(stack_.begin(), stack_.end(), [&](const Entry& entry) {
        return entry.identity == &pop.object();
    });
    if (found == stack_.end()) return;
    RemoveEntry(static_cast<size_t>(found - stack_.begin()));
    if (onClose_) onClose_(pop);
}

Routine PopUpManager::FadeIn(Handle<Image> image, float time) {
    const float from = image ? image->color.a : 0;
    // t is the share of the fade done, moved on by each frame's time.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float t = 0; t < 1; t += Clock::main().deltaTime() / time) {
        // The image can be destroyed between two frames, so the handle is tested again after each
        // wait.
        if (!image) co_return;
        // From the panel's 0.5 towards 220/256, about 0.86, the alpha half way is about 0.68.
        image->color.a = from + (kFadeInAlpha - from) * t;
        co_await NextFrame{};
    }
}

Routine PopUpManager::FadeOut(Handle<Image> image, float time, bool destroyAtEnd) {
    const float from = image ? image->color.a : 0;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float t = 0; t < 1; t += Clock::main().deltaTime() / time) {
        if (!image) co_return;
        image->color.a = from * (1 - t);
        co_await NextFrame{};
    }
    if (destroyAtEnd && image) image->object().Destroy();
}

}  // namespace zilun
