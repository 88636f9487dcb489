/*
 * Passes shop, video and rating requests to the callbacks installed for them; only the shop has
 * another way when none is set.
 */
#include "game/finish/finish_links.h"

#include "framework/app/scene/screen_router.h"

namespace zilun {

void FinishLinks::ShowShop(IPopViewControllerDelegate* dele) const {
    if (showShop) {
        showShop(dele);
    } else {
        ScreenRouter::main().ShowShop();
    }
}

void FinishLinks::ShowAdVideo() const {
    if (showAdVideo) showAdVideo();
}

void FinishLinks::OnComment() const {
    if (onComment) onComment();
}

}  // namespace zilun
