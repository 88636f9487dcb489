#pragma once

#include <vector>

#include "engine/canvas/table_view.h"
#include "framework/ui/table/ui_cell_item_base.h"

namespace zilun {

/// One row of a list: a fixed number of items side by side.
class UICellBase : public TableViewCell {
public:
    /// Gives each item its index in the list, and hides those past its end.
    void UpdateItem(const ItemList& list);
    void AddItem(UICellItemBase& item) { listItem_.emplace_back(&item); }
    void ClearAllItem();
    UICellItemBase* GetItem(int idx) const;
    int itemCount() const { return static_cast<int>(listItem_.size()); }

    int totalItem = 0;
    int rowIndex = 0;
    int oneCellNum = 0;

private:
    std::vector<Handle<UICellItemBase>> listItem_;
};

}  // namespace zilun
