/*
 * Adds a looping picture action to the view when it is created, and lets RunAction start it and
 * Show switch the whole object on or off.
 */
#include "framework/ui/loading/ui_view_loading.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/layout/actions/action_base.h"

namespace zilun {

ZILUN_COMPONENT(UIViewLoading, UIView) {
    schema.Field("imageBg", &UIViewLoading::imageBg);
    schema.Field("imageLoading", &UIViewLoading::imageLoading);
}

void UIViewLoading::OnCreate() {
    // Without an imageLoading in the template, the action goes on the view's own object.
    Object& host = imageLoading ? imageLoading->object() : object();
    ActionImage& action = host.Add<ActionImage>();
    action.duration = kLoopSeconds;
    action.isLoop = true;
    for (int i = 0; i < kPictureCount; ++i) action.AddPic(kPicturePrefix + std::to_string(i));
    acImage = &action;
}

void UIViewLoading::Show(bool isShow) { object().SetActive(isShow); }

void UIViewLoading::RunAction() const {
    if (acImage) acImage->Run();
}

}  // namespace zilun
