/*
 * Lays out a two-part bar and reports clicks on either part through one callback, told apart by
 * kClickTips and kClickGold. LayOut places the halves from the bar's current size, and UpdateGold
 * refits the coin label to its digits.
 */
#include "framework/ui/widgets/ui_tips.h"

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/text_width.h"

namespace zilun {

ZILUN_COMPONENT(UITips, UIView) {
    schema.Field("imageBg", &UITips::imageBg);
    schema.Field("textTips", &UITips::textTips);
    schema.Field("objGold", &UITips::objGold);
    schema.Field("btnGold", &UITips::btnGold);
    schema.Field("textGold", &UITips::textGold);
    schema.Handler("OnClickBtnTips", &UITips::OnClickBtnTips);
    schema.Handler("OnClickBtnGold", &UITips::OnClickBtnGold);
}

void UITips::OnCreate() {
    if (textTips) textTips->text = app_links::TextOfKey("STRING_GAME_TISHI");
    SetActive(imageBg.get(), true);
}

// Offsets are quarters of the width, the centres of the halves when measured from the bar's
// middle. At width 400 the tip sits at -100 and the gold object at 100, 200 wide.
void UITips::LayOut() {
    const Vec2 size = transform().size();
    if (textTips) textTips->transform().anchoredPosition.x = -0.25f * size.x;
    if (objGold) {
        objGold->transform().anchoredPosition.x = 0.25f * size.x;
        objGold->transform().SetSize({0.5f * size.x, size.y});
    }
}

void UITips::UpdateGold(int gold) const {
    if (!textGold) return;
    textGold->text = std::to_string(gold);
    // Measured after the text is set, so going from 99 to 100 widens the label for the third
    // digit.
    textGold->transform().SetWidth(TextWidth(textGold->text, textGold->fontSize));
}

void UITips::OnClick(int idx) const {
    // An empty std::function would throw when called, so clicks without a callback are dropped.
    if (callbackClick) callbackClick(idx);
}

}  // namespace zilun
