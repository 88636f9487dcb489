#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class UIImage;
class UIText;

/// A composite button: a background, an optional icon and an optional title, with an on and an
/// off look for switches.
class UIButton : public UIView {
public:
    enum class Type { IMAGE, IMAGE_TEXT, IMAGE_ICON, IMAGE_SWITCH, IMAGE_ICON_SWITCH };

    Type type() const { return buttonType; }
    /// Shows the parts that the type has.
    void SetType(Type value);
    std::string text() const;
    void SetText(std::string value);

    void LayOut() override;
    /// The `keyImage` looks when on, the `keyImage2` looks when off.
    void UpdateSwitch(bool isSel);

    Handle<UIImage> imageBg;
    Handle<UIImage> imageIcon;
    Handle<UIText> textTitle;
    bool isSwicthSelect = false;
    /// As the template gives it; SetType also shows the parts.
    Type buttonType = Type::IMAGE;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }
};

}  // namespace zilun
