#pragma once

#include <string>

#include "engine/base/singleton.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "screens/home/views/ui_home.h"
#include "services/ads/ad_kit_common.h"

namespace zilun {

/// The first page of the root navigation: the home view of the app type. The first home of a run
/// asks for an interstitial advert.
class HomeViewController : public UIViewController, public Singleton<HomeViewController> {
public:
    static constexpr const char* kPrefabDir = "AppCommon/Prefab/Home/";
    static constexpr const char* kPrefabCommon = "Common/Prefab/Home/UIHomeDefault";

    void Init();
    std::string GetPrefabName();
    void ViewDidLoad() override;
    void ViewDidUnLoad() override;
    void LayOutView() override;
    void CreateUI();
    void ShowAdInsert();
    /// A native advert that failed while the home held the advert answers brings the
    /// interstitial instead.
    void OnAdKitCallBack(AdKitCommon::AdType type, AdKitCommon::AdStatus status,
                         const std::string* str);

    Prefab<UIHomeBase> uiHomePrefab;
    Handle<UIHomeBase> uiHome;
    /// How many times the home view was built in this run.
    int runCount = 0;
};

}  // namespace zilun
