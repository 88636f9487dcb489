#pragma once

#include <cstdint>
#include <string>

#include "engine/base/singleton.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "game/lists/pages/ui_list_page.h"

namespace zilun {

/// The view base of the level page.
class UIGuankaBase : public UIListPage {
public:
    virtual void PreLoadDataForWeb() {}

    int indexPlace = 0;
};

/// The grid of the current place's levels. Levels up to the one after the last won are open; a tap
/// on an open one starts it.
class UIGuankaController : public UIGuankaBase {
public:
    static constexpr const char* kCellItemPrefab = "AppCommon/Prefab/Guanka/UIGuankaCellItem";
    static constexpr const char* kCellItemPrefabCommon = "Common/Prefab/Guanka/UIGuankaCellItem";

    void LoadPrefab();
    /// Fits the grid to the canvas width again; with `isLoad` the table is filled anew.
    void UpdateTable(bool isLoad);
    /// Shows the current place's name, from the place-name table that every screen reads.
    void UpdatePlaceTitle() const;
    void GotoGame(int idx);

    void LayOut() override;
    void OnClickBtnBack() override;
    void OnCellItemDidClick(UICellItemBase& item) override;

    /// When the last level was chosen, in milliseconds.
    std::int64_t tick = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    int baseSize_ = 192;
};

/// The page of one place's levels, a page of the root navigation.
class GuankaViewController : public UIListPageController, public Singleton<GuankaViewController> {
public:
    static constexpr const char* kPrefabDir = "AppCommon/Prefab/Guanka/";
    static constexpr const char* kPrefabPrefix = "UIGuanka";
    static constexpr const char* kPrefabCommon = "Common/Prefab/Guanka/UIGuankaController";

    void Init();
    std::string GetPrefabName() { return PrefabName(kPrefabPrefix); }
    void LayOutView() override;
    void CreateUI() override;
    void PreLoadDataForWeb() const;

    int indexPlace = 0;
    Prefab<UIGuankaBase> uiGuankaPrefab;
    Handle<UIGuankaBase> uiGuanka;
};

}  // namespace zilun
