#include "app/scene/main_view_controller.h"

#include "engine/base/log.h"
#include "framework/app/settings/common.h"

namespace zilun {
namespace {

struct HomePageSlot : Singleton<HomePageSlot> {
    MainViewController::HomePage homePage;
};

}  // namespace

void MainViewController::SetHomePage(HomePage homePage) {
    HomePageSlot::main().homePage = std::move(homePage);
}

void MainViewController::Init() {
    title = "Main";
    if (const HomePage& homePage = HomePageSlot::main().homePage) Push(homePage());
}

void MainViewController::ViewDidLoad() {
    NaviViewController::ViewDidLoad();
    LOG_DEBUG("MainViewController ViewDidLoad");
    // Without a home page the bar shows the app's name, and no back button that leads nowhere.
    if (listController().empty() && uiNaviBar) {
        uiNaviBar->HideBtnBack(true);
        uiNaviBar->UpdateTitle(Common::GetAppNameDisplay());
    }
}

void MainViewController::ViewDidUnLoad() { UIViewController::ViewDidUnLoad(); }

}  // namespace zilun
