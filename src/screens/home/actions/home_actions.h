#pragma once

#include <functional>
#include <string>

#include "engine/base/singleton.h"

namespace zilun {

class IPopViewControllerDelegate;
class UIButton;
class UIView;
class UIViewController;

/// What the home's buttons open that lies beside the home: the screens put their ways in here
/// at start-up. Without one, the more-apps button does nothing and the video button asks the
/// advert front itself.
struct HomeLinks : Singleton<HomeLinks> {
    std::function<void()> showMore;
    std::function<void()> showAdVideo;
};

/// What the buttons of the home and of its bars do, written once for all of them.
namespace home_actions {

/// The music and sound buttons show their switch: a grey background when it is off.
void UpdateBtnMusic(UIButton* button);
void UpdateBtnSound(UIButton* button);
/// Flips the switch, starts or stops the music, and repaints the button.
void ToggleMusic(UIButton* button);
void ToggleSound(UIButton* button);

/// The settings pop-up over the root controller; `closed`, when given, hears of its closing.
void ShowSetting(IPopViewControllerDelegate* closed);
void ShowMore();
/// The share picker; the chosen target shares the app's page.
void ShowShare();
void ShareTo(const std::string& source);
/// A rewarded video, for which the home grants nothing.
void ShowAdVideo();
/// Pushes the place list, or the level list when there is one place only, on the navigation of
/// `view`'s controller.
void Play(const UIView& view);
void OpenLove(const UIView& view);
/// Asks whether to leave the game; yes quits.
void AskExit();
/// Offers a newer version when the store check found one (not in the first days on "xiaomi");
/// yes opens its store page.
void OfferUpdate();

// The rules of which buttons show.
/// Video buttons and the app strip: only once the store-review gate is open, never on "gp".
bool ShowsAdVideo();
/// More apps: as the template has it, but never before the gate opens nor on "huawei" or "gp".
bool HidesMore();
bool ShowsShare();
/// The favourites button, but for the app keys whose favourites have no page.
bool ShowsLove();

}  // namespace home_actions

}  // namespace zilun
