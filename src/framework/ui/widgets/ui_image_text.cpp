/*
 * Arranges a picture and a label within the widget's own rectangle, according to the type.
 * SetType, UpdateTitle and the first frame all end in LayOut, which measures the label and then
 * sizes, places or hides the parts case by case. UpdateImageByKey only passes the key on, so
 * LayOut has to follow for a new texture to be fitted.
 */
#include "framework/ui/widgets/ui_image_text.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/text_width.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UIImageText, UIView) {
    schema.Field("imageBg", &UIImageText::imageBg);
    schema.Field("textTitle", &UIImageText::textTitle);
    schema.Enum("type", &UIImageText::imageTextType,
                {"NONE", "IMAGE_TEXT", "IMAGE_UP_TEXT_DOWN", "IMAGE_ONLY", "TEXT_ONLY"});
}

void UIImageText::SetType(Type value) {
    imageTextType = value;
    LayOut();
}

void UIImageText::UpdateTitle(const std::string& title) {
    if (textTitle) textTitle->SetText(title);
    LayOut();
}

void UIImageText::UpdateImageByKey(const std::string& pic) const {
    if (imageBg) imageBg->UpdateImageByKey(pic);
}

namespace {

/// Scales the picture to fit `room` undistorted, when it has a texture to measure.
void FitPicture(UIImage& picture, Vec2 room) {
    if (!picture.image || !picture.image->sprite) return;
    const Vec2 texture(picture.image->sprite.texture->size());
    if (texture.x <= 0 || texture.y <= 0) return;
    // The smaller ratio wins, so neither side exceeds the room. A 200 by 100 texture in a room of
    // 400 by 300 has the ratios 2 and 3 and gets scale 2, which draws a picture of its texture's
    // size at 400 by 200. Small pictures are enlarged in the same way.
    picture.transform().scale = Vec2(std::min(room.x / texture.x, room.y / texture.y));
}

}  // namespace

void UIImageText::LayOut() {
    UIView::LayOut();
    // Both parts are required, even for the types that show just one of them.
    if (!textTitle || !imageBg) return;
    Transform& title = textTitle->transform();
    Transform& picture = imageBg->transform();
    // Both parts go on first, so that a change from IMAGE_ONLY to TEXT_ONLY brings back the title
    // that the earlier layout hid.
    SetActive(textTitle.get(), true);
    SetActive(imageBg.get(), true);
    const Vec2 size = transform().size();
    const std::string label = textTitle->title ? textTitle->text() : std::string();
    // A blank label takes the widget's full width, as its measured width would tell nothing
    // useful.
    const float titleWidth = app_links::IsBlank(label)
                                 ? size.x
                                 : TextWidth(label, textTitle->title ? textTitle->fontSize() : 0);
    switch (imageTextType) {
        case Type::IMAGE_TEXT:
            title.SetSize({titleWidth, size.y});
            title.anchoredPosition = Vec2(0);
            picture.SetSize(size);
            picture.anchoredPosition = Vec2(0);
            break;
        case Type::IMAGE_UP_TEXT_DOWN: {
            // A strip 100 high along the bottom, and the picture centred in the room above it.
            title.SetSize({titleWidth, 100});
            // With centred anchors and pivots, a widget 400 high puts the title's centre at -200 +
            // 50 = -150, so the strip covers -200 to -100.
            title.anchoredPosition = {0, -size.y / 2 + 50};
            const float titleHeight = title.height();
            FitPicture(*imageBg, {size.x, size.y - titleHeight});
            // In the same example the room is 300 high and the picture's centre lies at 200 - 150
            // = 50, the middle of -100 to 200.
            picture.anchoredPosition = {0, size.y / 2 - (size.y - titleHeight) / 2};
            break;
        }
        case Type::IMAGE_ONLY:
            SetActive(textTitle.get(), false);
            FitPicture(*imageBg, size);
            picture.anchoredPosition = Vec2(0);
            break;
        case Type::TEXT_ONLY:
            title.SetSize({titleWidth, size.y});
            title.anchoredPosition = Vec2(0);
            SetActive(imageBg.get(), false);
            break;
        case Type::NONE: break;
    }
}

}  // namespace zilun
