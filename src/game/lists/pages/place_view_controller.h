#pragma once

#include <string>

#include "engine/base/singleton.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "game/lists/pages/ui_list_page.h"

namespace zilun {

/// The view base of the place page.
class UIPlaceBase : public UIListPage {
public:
    virtual void PreLoadDataForWeb() {}
};

/// The grid of places. Choosing one makes it current and opens its levels.
class UIPlaceController : public UIPlaceBase {
public:
    static constexpr const char* kCellItemPrefab = "AppCommon/Prefab/Place/UIPlaceCellItem";
    static constexpr const char* kCellItemPrefabCommon = "Common/Prefab/Place/UIPlaceCellItem";

    void OnClickBtnBack() override;
    void OnCellItemDidClick(UICellItemBase& item) override;
    void ShowParentGate();
    /// An advert place shows an interstitial, or a video when the video network has a key.
    void ShowPlaceAdvert();
    void ShowShop() {}

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// The page of the places, a page of the root navigation.
class PlaceViewController : public UIListPageController, public Singleton<PlaceViewController> {
public:
    static constexpr const char* kPrefabDir = "AppCommon/Prefab/Place/";
    static constexpr const char* kPrefabPrefix = "UIPlace";
    static constexpr const char* kPrefabCommon = "Common/Prefab/Place/UIPlaceController";

    void Init();
    std::string GetPrefabName() { return PrefabName(kPrefabPrefix); }
    void LayOutView() override;
    void CreateUI() override;
    void PreLoadDataForWeb() const;

    Prefab<UIPlaceBase> uiPrefab;
    Handle<UIPlaceBase> ui;
};

}  // namespace zilun
