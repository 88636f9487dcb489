#pragma once

#include <functional>
#include <vector>

#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIButton;

/// The base of the home's button bars: every button a bar may hold, and what each does. A bar
/// leaves out the buttons its template lacks.
class UIHomeBar : public UIView {
public:
    void OnClickBtnMusic() const;
    void OnClickBtnSound() const;
    void OnClickBtnSetting() const;
    void OnClickBtnMore();
    void OnClickBtnShare();
    void OnClickBtnAdVideo();
    void OnClickBtnPlay();
    void OnClickBtnAddLove();
    void OnClickBtnLearn() {}
    void UpdateBtns() const;

    Handle<UIButton> btnShare;
    Handle<UIButton> btnSetting;
    Handle<UIButton> btnMore;
    Handle<UIButton> btnAdVideo;
    Handle<UIButton> btnMusic;
    Handle<UIButton> btnSound;
    Handle<UIButton> btnLearn;
    Handle<UIButton> btnAddLove;
    Handle<UIButton> btnPlay;
    /// Told of a tap on the settings button. The home that holds the bar listens and opens the
    /// settings itself, to hear when they close; a bar that nothing listens to opens them alone.
    std::function<void()> callbackSetting;

protected:
    /// The rules for the more-apps and share buttons, which the top and side bars share.
    void ApplyMoreAndShareRules() const;
};

/// A bar along the top of the home.
class UIHomeTopBar : public UIHomeBar {
protected:
    void OnCreate() override;
};

/// A bar down one side of the home: a row in landscape, a column in portrait.
class UIHomeSideBar : public UIHomeBar {
public:
    void LayOut() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// The bar in the middle of the home, composed around the play seal: in landscape two companions
/// flank it, otherwise they stand in a centred row beneath it. The bar fits the group.
class UIHomeCenterBar : public UIHomeBar {
public:
    /// Canvas units between the seal and its companions, and between companions.
    static constexpr float kGap = 40;

    void LayOut() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Where the centre bar's buttons stand, as positions from the bar's centre.
struct CenterBarPlacement {
    Vec2 size;
    Vec2 play;
    std::vector<Vec2> companions;
};

/// The seal `play` large with `count` companions `companion` large, `gap` apart.
CenterBarPlacement PlaceCenterBar(Vec2 play, Vec2 companion, int count, bool landscape, float gap);

}  // namespace zilun
