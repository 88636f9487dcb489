#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIImage;
class UIText;

/// A picture and a label, side by side on one spot, stacked, or one of them alone.
class UIImageText : public UIView {
public:
    enum class Type { NONE, IMAGE_TEXT, IMAGE_UP_TEXT_DOWN, IMAGE_ONLY, TEXT_ONLY };

    Type type() const { return imageTextType; }
    void SetType(Type value);
    void UpdateTitle(const std::string& title);
    void UpdateImageByKey(const std::string& pic) const;
    void LayOut() override;

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    /// As the template gives it; SetType also lays out.
    Type imageTextType = Type::NONE;

protected:
    void OnFirstFrame() override { LayOut(); }
};

}  // namespace zilun
