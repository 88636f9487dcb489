#pragma once

#include <string>

#include "framework/records/item_info.h"
#include "framework/ui/alert/ui_view_alert.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "game/flow/game_services.h"

namespace zilun {

class Button;
class Image;
class UIImage;
class UIText;

/// The level-failed pop-up: revive through a rewarded video, or restart from the first level.
class UIGameFail : public UIViewPop {
public:
    static constexpr const char* KEYNAME_VIEWALERT_VIDEO_FAIL = "KEYNAME_VIEWALERT_VIDEO_FAIL";

    void LayOut() override;
    void OnClickBtnRevive();
    void OnClickBtnRestart();
    void ShowVideoFail();
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes);
    void OnAdKitAdVideoFinish(GameServices::AdType type, GameServices::AdStatus status,
                              const std::string& str);
    /// The first place again from its first level with nothing won, its levels read afresh.
    static void RestartFromFirstPlace();

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    Handle<Button> btnRevive;
    Handle<Button> btnRestart;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// The finish view: share, rate, or go on to the next level.
class UIGameFinish : public UIView {
public:
    void LayOut() override;
    void OnClickBtnShare() { ShowShare(); }
    void OnClickBtnComment();
    void OnClickBtnContinue();
    void ShowShare();
    void OnUIShareDidClick(const std::string& source);
    /// The share text with the level's title, or a single space without a level.
    static std::string ShareDetail();

    Handle<Object> objContent;
    Handle<Image> imageBg;
    Handle<Image> imageBoard;
    Handle<Image> imageLogo;
    Handle<UIText> textTitle;
    Handle<Button> btnShare;
    Handle<Button> btnComment;
    Handle<Button> btnContinue;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

/// The coin count, which opens the coin shop.
class UIGoldBar : public UIView, public IPopViewControllerDelegate {
public:
    void LayOut() override {}
    void UpdateGold() const;
    void OnClickGold();
    void OnPopViewControllerDidClose(PopViewController& controller) override;

    Handle<Image> imageBg;
    Handle<Image> imageGold;
    Handle<UIText> textGold;

protected:
    void OnCreate() override { UpdateGold(); }
};

}  // namespace zilun
