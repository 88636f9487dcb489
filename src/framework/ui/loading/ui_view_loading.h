/*
 * Declares a view that loops through numbered pictures, set up in OnCreate and started on the
 * first frame.
 */
#pragma once

#include "framework/ui/view/ui_view.h"

namespace zilun {

class ActionImage;
class Image;
class RawImage;

/// A turning brush loop shown while a list loads.
class UIViewLoading : public UIView {
public:
    static constexpr const char* kPicturePrefix = "Common/UI/UIKit/UIViewLoading/loading_animate";
    // Pictures are numbered from 0, so the last one loaded ends in 67.
    static constexpr int kPictureCount = 68;
    static constexpr float kLoopSeconds = 3;

    void RunAction() const;
    void Show(bool isShow);
    void OnActionFinish(Object& /*obj*/) {}

    Handle<Image> imageBg;
    Handle<RawImage> imageLoading;
    Handle<ActionImage> acImage;

protected:
    void OnCreate() override;
    // The first frame follows OnCreate, which sets acImage.
    void OnFirstFrame() override { RunAction(); }
};

}  // namespace zilun
