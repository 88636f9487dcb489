/*
 * Shows the parts that a button's type calls for and fits the button to its title or its
 * background texture. OnCreate applies the type from the template before it lays out, and the
 * first frame and each SetText lay out again. SetType by itself does not resize, so LayOut has to
 * follow it when the size should change too.
 */
#include "framework/ui/widgets/ui_button.h"

#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/ui/widgets/resize_rule.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UIButton, UIView) {
    schema.Field("imageBg", &UIButton::imageBg);
    schema.Field("imageIcon", &UIButton::imageIcon);
    schema.Field("textTitle", &UIButton::textTitle);
    schema.Enum("type", &UIButton::buttonType,
                {"IMAGE", "IMAGE_TEXT", "IMAGE_ICON", "IMAGE_SWITCH", "IMAGE_ICON_SWITCH"});
}

void UIButton::SetType(Type value) {
    buttonType = value;
    const bool hasIcon = value == Type::IMAGE_ICON || value == Type::IMAGE_ICON_SWITCH;
    SetActive(imageBg.get(), true);
    SetActive(imageIcon.get(), hasIcon);
    SetActive(textTitle.get(), value == Type::IMAGE_TEXT);
}

std::string UIButton::text() const { return textTitle ? textTitle->text() : ""; }

void UIButton::SetText(std::string value) {
    if (textTitle) textTitle->SetText(std::move(value));
    LayOut();
}

void UIButton::OnCreate() {
    SetType(buttonType);
    LayOut();
}

void UIButton::LayOut() {
    UIView::LayOut();
    if (buttonType == Type::IMAGE_TEXT && textTitle && textTitle->isFitFontWidth) {
        // UIView::LayOut runs layout components and not child views, so the title is laid out
        // explicitly before its width is read.
        textTitle->LayOut();
        ResizeToContent(transform(), {textTitle->width, transform().height()});
    } else if (buttonType == Type::IMAGE) {
        // The current size is the fallback without a usable texture. A 300 by 120 texture makes a
        // centre-anchored button 300 by 120.
        Vec2 size = transform().size();
        if (imageBg && imageBg->image && imageBg->image->sprite) {
            const Size texture = imageBg->image->sprite.texture->size();
            if (texture.x > 0 && texture.y > 0) size = Vec2(texture);
        }
        ResizeToContent(transform(), size);
    }
}

void UIButton::UpdateSwitch(bool isSel) {
    isSwicthSelect = isSel;
    for (UIImage* part : {imageBg.get(), imageIcon.get()}) {
        // UpdateImageByKey ignores a blank key, so a part without a `keyImage2` keeps its picture
        // when switched off.
        if (part) part->UpdateImageByKey(isSel ? part->keyImage : part->keyImage2);
    }
}

}  // namespace zilun
