#pragma once

#include <vector>

#include "engine/template/template.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;

/// One page dot.
class UIDot : public UIView {
public:
    static constexpr const char* PREFAB_UIDOT = "Common/Prefab/UIKit/ScrollView/UIDot";
    static constexpr const char* IMAGE_DOT_SEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_sel";
    static constexpr const char* IMAGE_DOT_UNSEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_unsel";

    void UpdateItem(bool isSel) const;

    Handle<Image> image;
    int index = 0;
};

/// The row of dots under a paged view: one per page, the page shown marked. The row's template
/// places the dots.
class UIScrollViewDot : public UIView {
public:
    void Init();
    void AddItem();
    void ClearAllItem();
    /// Rebuilds the row with `total` dots, the first one selected.
    void SetTotal(int total);
    /// Marks dot `sel`; an index past the last dot is only remembered.
    void UpdateItem(int sel);
    int count() const { return static_cast<int>(listItem_.size()); }
    UIDot* GetItem(int idx) const;

    Prefab<UIDot> uiDotPrefab;
    int indexSel = -1;

protected:
    void OnCreate() override { Init(); }

private:
    bool isInitialised_ = false;
    std::vector<Handle<UIDot>> listItem_;
};

}  // namespace zilun
