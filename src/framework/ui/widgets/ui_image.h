#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;
class RawImage;

/// A picture that loads itself from the image table by `keyImage` and takes its texture's size
/// when it is centre-anchored.
class UIImage : public UIView {
public:
    void UpdateImageByKey(const std::string& key);
    /// A blank `key` means `keyImage`; the key chooses the nine-slice border.
    void UpdateImage(const std::string& pic, const std::string& key = "");

    Handle<Image> image;
    /// The image key of the switched-off look.
    std::string keyImage2;

protected:
    void OnCreate() override { UpdateImageByKey(keyImage); }
};

class UIRawImage : public UIView {
public:
    void UpdateImageByKey(const std::string& key);
    void UpdateImage(const std::string& pic);

    Handle<RawImage> image;

protected:
    void OnCreate() override { UpdateImageByKey(keyImage); }
};

}  // namespace zilun
