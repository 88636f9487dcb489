/*
 * Keeps one replaceable router, which is never null, and puts the parent gate before guarded
 * actions.
 */
#include "framework/app/scene/screen_router.h"

#include "engine/base/singleton.h"
#include "framework/app/config/config.h"

namespace zilun {
namespace {

struct RouterSlot : Singleton<RouterSlot> {
    std::unique_ptr<ScreenRouter> router = std::make_unique<ScreenRouter>();
};

}  // namespace

ScreenRouter& ScreenRouter::main() { return *RouterSlot::main().router; }

void ScreenRouter::RunGuarded(std::function<void()> action) {
    if (Config::main().APP_FOR_KIDS()) {
        // With the default router the gate does nothing, so in a children's build the action is
        // dropped.
        ShowParentGate(std::move(action));
    } else if (action) {
        action();
    }
}

void ScreenRouter::Set(std::unique_ptr<ScreenRouter> router) {
    RouterSlot::main().router = router ? std::move(router) : std::make_unique<ScreenRouter>();
}

}  // namespace zilun
