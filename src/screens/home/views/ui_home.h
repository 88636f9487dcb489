#pragma once

#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIButton;
class UIHomeAppCenter;
class UIImage;
class UIRawImage;
class UIText;

/// The base of the home views: the background that covers the canvas, the app's name, and the
/// music, sound and video buttons of those homes that hold them.
class UIHomeBase : public UIView, public IPopViewControllerDelegate {
public:
    static constexpr const char* STR_KEYNAME_VIEWALERT_EXIT_APP = "STR_KEYNAME_VIEWALERT_EXIT_APP";
    static constexpr const char* STR_KEYNAME_VIEWALERT_UPDATE_VERSION =
        "STR_KEYNAME_VIEWALERT_UPDATE_VERSION";

    /// Called by the controller once the view is in place.
    void Init();
    void LayOut() override;
    /// The name comes from the tables too, so a language switch shows it anew.
    void UpdateLanguage() override;
    void OnPopViewControllerDidClose(PopViewController& controller) override;

    static void UpdateBtnMusic(UIButton* button);
    static void UpdateBtnSound(UIButton* button);
    /// Repaints the music and sound buttons of the home and of every bar on it.
    void UpdateBtns() const;

    void OnClickBtnMusic() const;
    void OnClickBtnSound() const;
    void OnClickBtnSetting();
    void OnClickBtnMore();
    void OnClickBtnShare();
    void OnClickBtnAdVideo();
    void OnAppExit();
    void OnAppVersionFinished();

    /// The strip of the maker's other apps, where the template has one.
    Handle<UIHomeAppCenter> uiHomeAppCenter;
    Handle<UIRawImage> imageBg;
    Handle<UIImage> imageBgName;
    Handle<UIText> TextName;
    Handle<UIButton> btnMusic;
    Handle<UIButton> btnSound;
    Handle<UIButton> btnAdVideo;
    float topBarHeight = 160;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Shows the app's name in the current language.
    void UpdateName() const;

private:
    /// The strip shows while the gate allows it and it holds apps.
    void ShowAppCenterWhenFilled() const;
};

/// The home with the app's name on a banner and a play button, which slide in and then bob; the
/// button takes taps once it has arrived.
class UIHomeDefault : public UIHomeBase {
public:
    struct Box {
        Vec2 position;
        Vec2 size;
    };

    Box GetPosOfImageName() const;
    Vec2 GetPosOfBtnPlay() const;
    void RunActionImageName();
    void RunActionBtnPlay();
    /// The play button's endless bob about its place.
    void RunActionUpDown();
    /// Places the name and the play button; a bob about a place that a turn has moved starts
    /// again about the new one.
    void LayOut() override;
    void OnClickBtnPlay();

    Handle<UIButton> btnPlay;
    float timeAction = 0.3f;
    bool isActionFinish = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// The place that the bob goes about.
    Vec2 bobRest_{0};
};

/// The word-collect home: the picture of the start-up behind the name; playing goes through its
/// centre bar.
class UIHomeZezeRazizez : public UIHomeBase {
public:
    float timeAction = 0.3f;
    bool isActionFinish = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// Where the home name's banner goes in a view `view` large, for a name `textWidth` wide at
/// `fontSize`: a third of the way down in landscape; in portrait on two lines when one would not
/// fit.
UIHomeDefault::Box NameBannerBox(Vec2 view, float topBarHeight, int fontSize, float textWidth,
                                 bool landscape);

}  // namespace zilun
