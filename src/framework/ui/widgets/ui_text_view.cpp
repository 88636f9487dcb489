#include "framework/ui/widgets/ui_text_view.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/ui/widgets/text_width.h"

namespace zilun {

ZILUN_COMPONENT(UITextView, UIView) {
    schema.Field("scrollRect", &UITextView::scrollRect);
    schema.Field("objScrollContent", &UITextView::objScrollContent);
    schema.Field("textContent", &UITextView::textContent);
}

const std::string& UITextView::text() const { return textContent->text; }

void UITextView::SetText(std::string value) {
    textContent->text = std::move(value);
    LayOut();
}

void UITextView::SetFontSize(int size) const { textContent->fontSize = size; }

void UITextView::SetTextColor(Color color) const { textContent->color = color; }

void UITextView::SetContentHeight(float h) const {
    if (objScrollContent) objScrollContent->transform().SetHeight(h);
}

void UITextView::LayOut() {
    UIView::LayOut();
    if (!textContent) return;
    const float w = transform().width();
    if (w <= 0) return;
    const float length = TextWidth(textContent->text, textContent->fontSize);
    const float fontSize = static_cast<float>(textContent->fontSize);
    // The estimate counts no line breaks, so a poem of short lines would be cut off: the content
    // is never lower than the text as it is actually laid out.
    const float estimate = (length / w + 1) * fontSize * 2;
    const float height = std::max(estimate, textContent->preferredHeight());
    SetContentHeight(height);
    LOG_DEBUG("textView str_w ={} str_h={} rctran.rect.size.x={}", length, height, w);
}

}  // namespace zilun
