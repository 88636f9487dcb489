/*
 * Opens the app's screens for code that knows only the router or the link tables. RegisterScreens
 * installs the router and fills the callbacks in FinishLinks and HomeLinks; until it has run,
 * those callbacks are not set here.
 */
#include "screens/router/screens_router.h"

#include "engine/base/handle.h"
#include "game/finish/finish_links.h"
#include "screens/appcenter/app_center.h"
#include "screens/gate/parent_gate_view_controller.h"
#include "screens/home/actions/home_actions.h"
#include "screens/howtoplay/how_to_play_view_controller.h"
#include "screens/router/screen_services.h"
#include "screens/share/picker_views.h"
#include "screens/shop/shop_view_controller.h"
#include "services/ads/ad_kit_common.h"

namespace zilun {

void ScreensRouter::ShowShop() { ShopViewController::main().Show(nullptr, nullptr); }

void ScreensRouter::ShowParentGate(std::function<void()> passed) {
    // The zilun:: prefix is needed: without it the name would find this method itself and call it
    // without end.
    zilun::ShowParentGate(std::move(passed));
}

void ScreensRouter::ShowHowToPlay() { HowToPlayViewController::main().Show(nullptr, nullptr); }

void ScreensRouter::ShowSharePicker(std::function<void(const std::string&)> picked) {
    // Every share leaves the app, so the picker is the gate's door.
    RunGuarded([picked = std::move(picked)] {
        // The outer lambda is not mutable, so its picked is const and is copied into the inner
        // one, which then owns what it needs after the outer lambda is gone.
        ShowPicker(ShareViewController::main(), [picked](const ItemInfoPtr& item) {
            if (picked) picked(item->source);
        });
    });
}

void ScreensRouter::ShowCommentPicker(std::function<void(const std::string&)> picked) {
    ShowPicker(CommentViewController::main(),
               [picked = std::move(picked)](const ItemInfoPtr& item) {
                   if (picked) picked(item->source);
               });
}

namespace {

/// Passes the shop's close on to a listener only while that listener lives: a coin bar can be
/// destroyed with its screen while the shop is open.
class ShopCloseRelay : public IPopViewControllerDelegate, public Singleton<ShopCloseRelay> {
public:
    void OnPopViewControllerDidClose(PopViewController& controller) override {
        // Cleared before the call, so one Listen brings at most one notice.
        IPopViewControllerDelegate* listener = std::exchange(listener_, nullptr);
        if (listener && owner_) listener->OnPopViewControllerDidClose(controller);
        owner_ = nullptr;
    }
    void Listen(IPopViewControllerDelegate* listener) {
        listener_ = listener;
        // The handle is what shows whether the listener still lives. A listener that is not
        // Tracked leaves it empty and is not told of the close.
        owner_ = dynamic_cast<Tracked*>(listener);
    }

private:
    IPopViewControllerDelegate* listener_ = nullptr;
    Handle<Tracked> owner_;
};

}  // namespace

void RegisterScreens() {
    ScreenRouter::Set(std::make_unique<ScreensRouter>());
    FinishLinks::main().showShop = [](IPopViewControllerDelegate* dele) {
        // Called for null too, which drops a listener left from an earlier opening.
        ShopCloseRelay::main().Listen(dele);
        ShopViewController::main().Show(nullptr, dele ? &ShopCloseRelay::main() : nullptr);
    };
    FinishLinks::main().onComment = [] { ScreenServices::main().OnComment(); };
    FinishLinks::main().showAdVideo = [] {
        if (AdKitCommon* ads = AdKitCommon::main().get()) ads->ShowAdVideo();
    };
    HomeLinks::main().showMore = [] { MoreViewController::main().Show(nullptr, nullptr); };
    HomeLinks::main().showAdVideo = [] { FinishLinks::main().ShowAdVideo(); };
}

}  // namespace zilun
