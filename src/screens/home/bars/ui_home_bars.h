#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIButton;

/// The base of the home's button bars: every button a bar may hold, and what each does. A bar
/// leaves out the buttons its template lacks.
class UIHomeBar : public UIView {
public:
    void OnClickBtnMusic();
    void OnClickBtnSound();
    void OnClickBtnSetting();
    void OnClickBtnMore();
    virtual void OnClickBtnShare();
    void OnClickBtnAdVideo();
    void OnClickBtnPlay();
    void OnClickBtnAddLove();
    void OnClickBtnLearn() {}
    void UpdateBtns();

    Handle<UIButton> btnShare;
    Handle<UIButton> btnSetting;
    Handle<UIButton> btnMore;
    Handle<UIButton> btnAdVideo;
    Handle<UIButton> btnMusic;
    Handle<UIButton> btnSound;
    Handle<UIButton> btnLearn;
    Handle<UIButton> btnAddLove;
    Handle<UIButton> btnPlay;

protected:
    /// The rules for the more-apps and share buttons, which the top and side bars share.
    void ApplyMoreAndShareRules();
};

/// A bar along the top of the home.
class UIHomeTopBar : public UIHomeBar {
public:
    /// In a children's build a grown-up answers the parent gate first.
    void OnClickBtnShare() override;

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

/// The bar in the middle of the home with the play button: a row in landscape, two by two in
/// portrait, as high as its rows of buttons.
class UIHomeCenterBar : public UIHomeBar {
public:
    void LayOut() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace zilun
