#pragma once

#include "framework/ui/controller/ui_view_controller.h"

namespace zilun {

class PopViewController;

class IPopViewControllerDelegate {
public:
    virtual ~IPopViewControllerDelegate() = default;
    virtual void OnPopViewControllerDidClose(PopViewController& controller) = 0;
};

/// A modal screen, shown over another controller's view. While it is open no tap reaches what
/// lies under it.
class PopViewController : public UIViewController {
public:
    /// Shows this screen over `controller`, or over the root controller when that is null. When a
    /// pop-up is drawn over that screen, this one goes over the pop-up instead.
    void Show(UIViewController* controller, IPopViewControllerDelegate* dele);
    /// Tells the delegate, then hides the screen. Closing a closed screen does nothing.
    void Close();

    IPopViewControllerDelegate* iDelegate = nullptr;
};

}  // namespace zilun
