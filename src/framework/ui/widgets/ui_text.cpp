/*
 * Drives a label's text, size and colour, and can fit the view's width to the text. Changes to
 * text or font size pass through LayOut, where the fitting happens.
 */
#include "framework/ui/widgets/ui_text.h"

#include "engine/base/log.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/resize_rule.h"
#include "framework/ui/widgets/text_width.h"

namespace zilun {

ZILUN_COMPONENT(UIText, UIView) {
    schema.Field("title", &UIText::title);
    schema.Field("isFitFontWidth", &UIText::isFitFontWidth);
    schema.Field("offsetW", &UIText::offsetW);
}

// Needs title to be bound, as do the other plain getters and setters here.
const std::string& UIText::text() const { return title->text; }

void UIText::SetText(std::string value) {
    title->text = std::move(value);
    LayOut();
}

int UIText::fontSize() const { return title->fontSize; }

void UIText::SetFontSize(int size) {
    title->fontSize = size;
    LayOut();
}

Color UIText::color() const { return title->color; }

void UIText::SetColor(Color value) const { title->color = value; }

void UIText::UpdateTextByKey(const std::string& key) { SetText(GetTextOfKey(key)); }

void UIText::UpdateLanguage() {
    const std::string shown = GetKeyText();
    // A blank lookup keeps the text on show, so a label without a usable key holds its current
    // words.
    if (!app_links::IsBlank(shown) && title) title->text = shown;
    LayOut();
}

void UIText::OnCreate() {
    UpdateLanguage();
    LOG_DEBUG("keyColor={}", keyColor);
    if (!title) return;
    if (!app_links::IsBlank(keyColor)) title->color = GetKeyColor();
    // A key whose text is blank in the tables blanks the label, where a language switch keeps it.
    if (!app_links::IsBlank(keyText)) title->text = GetKeyText();
    LayOut();
}

// The base layout runs first, then the fitted width replaces the old one at unchanged height. With
// offsetW 20 and text 130 wide, width becomes 150.
void UIText::LayOut() {
    UIView::LayOut();
    if (!isFitFontWidth || !title) return;
    width = offsetW + TextWidth(*title);
    ResizeToContent(transform(), {width, transform().height()});
}

}  // namespace zilun
