#pragma once

#include "framework/app/scene/screen_router.h"

namespace zilun {

/// The screens behind the screen router: what the game and the services open by name.
class ScreensRouter : public ScreenRouter {
public:
    void ShowShop() override;
    void ShowParentGate(std::function<void()> passed) override;
    void ShowHowToPlay() override;
    void ShowSharePicker(std::function<void(const std::string&)> picked) override;
    void ShowCommentPicker(std::function<void(const std::string&)> picked) override;
};

/// Puts the screens behind the screen router and the coin bar's shop link. The app calls this
/// once at start-up.
void RegisterScreens();

}  // namespace zilun
