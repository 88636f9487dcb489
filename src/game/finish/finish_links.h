#pragma once

#include <functional>

#include "engine/base/singleton.h"

namespace zilun {

class IPopViewControllerDelegate;

/// What the fail pop-up and the coin bar reach above the game: the coin shop, whose close they
/// hear of, the rewarded video and the rating. The screens put in the shop and the app the video;
/// until then the shop opens through the screen router and no video plays.
class FinishLinks : public Singleton<FinishLinks> {
public:
    /// Opens the coin shop over the root controller; `dele` hears when it closes.
    void ShowShop(IPopViewControllerDelegate* dele) const;
    /// Plays a rewarded video; its answer reaches the advert listener of the game services.
    void ShowAdVideo() const;
    /// Rates the app: its store's review page, or the store picker.
    void OnComment() const;

    std::function<void(IPopViewControllerDelegate*)> showShop;
    std::function<void()> showAdVideo;
    std::function<void()> onComment;
};

}  // namespace zilun
