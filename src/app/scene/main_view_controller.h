#pragma once

#include <functional>

#include "engine/base/singleton.h"
#include "framework/ui/controller/navi_view_controller.h"

namespace zilun {

/// The root navigation controller, whose first page is the home screen.
class MainViewController : public NaviViewController, public Singleton<MainViewController> {
public:
    /// Gives the first page. The home screen sets it before the app runs; until one is set, the
    /// navigation controller starts empty.
    using HomePage = std::function<UIViewController*()>;
    static void SetHomePage(HomePage homePage);

    void Init();
    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
};

}  // namespace zilun
