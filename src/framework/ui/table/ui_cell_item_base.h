#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/view/ui_view.h"

namespace zilun {

class ItemInfo;
class UICellItemBase;

using ItemList = std::vector<std::shared_ptr<ItemInfo>>;
using OnUICellItemClickDelegate = std::function<void(UICellItemBase& item)>;

/// One item of a list row; subclasses fill it from the record at `index`.
class UICellItemBase : public UIView {
public:
    /// The row height that the item would like; 0 lets the list decide.
    virtual float GetCellHeight() const { return 0; }
    virtual void UpdateItem(const ItemList& list);
    /// Lists ignore a tap on a locked item.
    virtual bool IsLock() const { return false; }

    void OnItemClick();
    /// The empty places of a last row keep their slot but show nothing.
    void ShowContent(bool isShow);

    Handle<Object> objContent;
    float width = 0;
    float height = 0;
    /// The item's place in the whole list: row × items per row + column.
    int index = 0;
    int totalItem = 0;
    int tagValue = 0;
    OnUICellItemClickDelegate callbackClick;
};

}  // namespace zilun
