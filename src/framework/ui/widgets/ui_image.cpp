/*
 * Turns an image key into a texture on an engine component and fits the widget to it. Both classes
 * go from key to path to cached texture, then assign it, resize and lay out, in that order so that
 * the layouts meet the new size. A blank key, a blank path or a failed load ends the chain early,
 * and the old picture and size stay.
 */
#include "framework/ui/widgets/ui_image.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/resize_rule.h"

namespace zilun {

ZILUN_COMPONENT(UIImage, UIView) {
    schema.Field("image", &UIImage::image);
    schema.Field("keyImage2", &UIImage::keyImage2);
}

ZILUN_COMPONENT(UIRawImage, UIView) { schema.Field("image", &UIRawImage::image); }

void UIImage::UpdateImageByKey(const std::string& key) {
    if (app_links::IsBlank(key)) return;
    const std::string path = app_links::ImageOfKey(key);
    // The key travels with the path because the border is found by key. Without it, UpdateImage
    // would use the border of `keyImage` even for the `keyImage2` picture.
    if (!app_links::IsBlank(path)) UpdateImage(path, key);
}

void UIImage::UpdateImage(const std::string& pic, const std::string& key) {
    const std::string& borderKey = app_links::IsBlank(key) ? keyImage : key;
    if (app_links::IsBlank(pic)) return;
    const Border border = app_links::ImageBorderOfKey(borderKey);
    LOG_DEBUG("UpdateImage pic={}isBoard={} keyImage={}", pic,
              border == Border{} ? "False" : "True", borderKey);
    TexturePtr texture = app_links::LoadTexture(pic);
    // A picture that cannot be loaded leaves the previous one in place.
    if (!texture || !image) return;
    image->sprite = Sprite{texture, border};
    if (border != Border{}) image->type = Image::Type::Sliced;
    ResizeToContent(transform(), Vec2(texture->size()));
    LayOut();
}

void UIRawImage::UpdateImageByKey(const std::string& key) {
    if (app_links::IsBlank(key)) return;
    const std::string path = app_links::ImageOfKey(key);
    if (!app_links::IsBlank(path)) UpdateImage(path);
}

void UIRawImage::UpdateImage(const std::string& pic) {
    if (app_links::IsBlank(pic)) return;
    TexturePtr texture = app_links::LoadTexture(pic);
    if (!texture || !image) return;
    // The texture is assigned directly, without a sprite, so there is no border to look up.
    image->texture = texture;
    ResizeToContent(transform(), Vec2(texture->size()));
    LayOut();
}

}  // namespace zilun
