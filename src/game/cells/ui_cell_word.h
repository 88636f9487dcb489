#pragma once

#include <vector>

#include "engine/template/template.h"
#include "framework/ui/view/ui_view.h"
#include "game/cells/ui_letter_item.h"

namespace zilun {

/// One answer row: a cell for each character of the answer, locked until the board opens it.
class UICellWord : public UIView {
public:
    /// The row's own layout component places the cells.
    void LayOut() override;
    /// Builds the cells of answer `index`. The how-to-play page shows two sample rows instead, an
    /// open one and a locked one, of the letters on its sample wheel.
    void UpdateItem(bool isHowToPlay);
    UILetterItem& GetItem(int idx) const;
    int count() const { return static_cast<int>(listItem.size()); }
    void SetStatus(UILetterItem::Status st);
    void Clear();

    std::vector<Handle<UILetterItem>> listItem;
    int index = 0;
    Prefab<UILetterItem> uiLetterItemPrefab;

protected:
    void OnCreate() override { LayOut(); }
};

}  // namespace zilun
