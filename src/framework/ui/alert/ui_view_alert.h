#pragma once

#include <functional>
#include <string>

#include "framework/ui/popup/ui_view_pop.h"

namespace zilun {

class UIButton;
class UIImage;
class UIText;
class UIViewAlert;

/// The answer of an alert: true for yes.
using OnUIViewAlertFinishedDelegate = std::function<void(UIViewAlert& alert, bool isYes)>;

/// A yes/no pop-up. Callers tell their alerts apart by `keyName`.
class UIViewAlert : public UIViewPop {
public:
    /// Keeps the box square, at 0.8 of the view's smaller side.
    void LayOut() override;
    void SetText(const std::string& title, const std::string& msg, const std::string& yes,
                 const std::string& no);
    void ShowBtnNo(bool isShow) const;
    void OnClickBtnYes();
    void OnClickBtnNo();
    void Hide() { Close(); }
    void Remove() { Close(); }

    Handle<Object> objContent;
    Handle<UIImage> imageBg;
    Handle<UIImage> imageBoard;
    Handle<UIText> textTitle;
    Handle<UIText> textMsg;
    Handle<UIButton> btnYes;
    Handle<UIButton> btnNo;
    std::string keyName;
    OnUIViewAlertFinishedDelegate callback;

protected:
    void OnFirstFrame() override;
    /// The canvas can change size at any frame.
    void OnFrame() override { LayOut(); }

private:
    void Answer(bool isYes);
};

}  // namespace zilun
