/*
 * Runs a yes/no box: it fills in the texts, keeps the box sized to the view, and reports one
 * answer. Both buttons lead to Answer, which starts closing the pop-up before it calls `callback`
 * with the choice. Layout runs on the first frame, on every later frame and after each change of
 * text.
 */
#include "framework/ui/alert/ui_view_alert.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UIViewAlert, UIViewPop) {
    schema.Field("objContent", &UIViewAlert::objContent);
    schema.Field("imageBg", &UIViewAlert::imageBg);
    schema.Field("imageBoard", &UIViewAlert::imageBoard);
    schema.Field("textTitle", &UIViewAlert::textTitle);
    schema.Field("textMsg", &UIViewAlert::textMsg);
    schema.Field("btnYes", &UIViewAlert::btnYes);
    schema.Field("btnNo", &UIViewAlert::btnNo);
    schema.Handler("OnClickBtnYes", &UIViewAlert::OnClickBtnYes);
    schema.Handler("OnClickBtnNo", &UIViewAlert::OnClickBtnNo);
}

void UIViewAlert::OnFirstFrame() {
    UIViewPop::OnFirstFrame();
    LayOut();
}

void UIViewAlert::LayOut() {
    // The box is sized from the view as this first run leaves it. The second run, below, comes
    // after the box has changed, so that layouts depending on its size can follow.
    UIView::LayOut();
    LOG_DEBUG("UIViewAlert:frame={}", frame());
    if (objContent) {
        const Vec2 size = transform().size();
        // A view of 1000 by 600 gives a box of 480 by 480.
        objContent->transform().SetSize(Vec2(0.8f * std::min(size.x, size.y)));
    }
    UIView::LayOut();
}

void UIViewAlert::SetText(const std::string& title, const std::string& msg, const std::string& yes,
                          const std::string& no) {
    if (textTitle) textTitle->SetText(title);
    if (textMsg) textMsg->SetText(msg);
    if (btnYes) btnYes->SetText(yes);
    if (btnNo) btnNo->SetText(no);
    LayOut();
}

void UIViewAlert::ShowBtnNo(bool isShow) const { SetActive(btnNo.get(), isShow); }

void UIViewAlert::Answer(bool isYes) {
    // A second tap during the close animation must not answer twice.
    if (isClosing()) return;
    // Closing comes before the callback, so the alert also goes away when no callback is set, and
    // a handler that opens another alert runs with this one already closing.
    Close();
    if (!callback) return;
    if (isYes) LOG_DEBUG("UIViewAlert OnClickBtnYes: Callback");
    callback(*this, isYes);
}

void UIViewAlert::OnClickBtnYes() { Answer(true); }

void UIViewAlert::OnClickBtnNo() { Answer(false); }

}  // namespace zilun
