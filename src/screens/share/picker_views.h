#pragma once

#include <functional>
#include <string>

#include "engine/base/singleton.h"
#include "framework/records/item_info.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"

namespace zilun {

class Image;
class UIImage;
class UIText;

/// The target picked in a picker: its `source` is the share target's or the store's key.
using OnPickerDidClickDelegate = std::function<void(const ItemInfoPtr& item)>;
using OnUIShareDidClickDelegate = OnPickerDidClickDelegate;
using OnUICommentDidClickDelegate = OnPickerDidClickDelegate;

/// An icon with its name under it, in a grid of four a row.
class UIPickerCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override { return false; }

    Handle<UIImage> imageItem;
    Handle<UIText> textItem;
    /// Store icons come with the template; share icons are loaded by the item's picture path.
    bool loadsPicture = true;
};
using UIShareCellItem = UIPickerCellItem;
using UICommentCellItem = UIPickerCellItem;

/// A pop-up grid of targets that hands the picked one to its listener and stays open.
class UIPickerView : public UITableViewControllerBase {
public:
    static constexpr int kOneCellNum = 4;
    static constexpr int kHeightCell = 384;

    void LayOut() override;
    void OnClickBtnBack();
    void OnCellItemDidClick(UICellItemBase& item) override;
    /// The plug-in's share results; they change nothing.
    void ShareDidFinish(const std::string& /*str*/) {}
    void ShareDidFail(const std::string& /*str*/) {}

    Handle<Image> imageBg;
    Handle<UIImage> imageBar;
    Handle<UIText> textTitle;
    std::string strShareTitle;
    std::string strShareDetail;
    std::string strShareUrl;
    OnPickerDidClickDelegate callBackClick;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void BuildItems() = 0;
    virtual std::string titleKey() const = 0;
    virtual std::string itemTemplate() const = 0;
    /// What the pick does besides telling the listener.
    virtual void AfterPick(const ItemInfoPtr& item, bool told) = 0;
};

/// The share targets of the configuration.
class UIShare : public UIPickerView {
protected:
    void BuildItems() override;
    std::string titleKey() const override { return "SHARE_TITLE"; }
    std::string itemTemplate() const override { return "Common/Prefab/Share/UIShareCellItem"; }
    void AfterPick(const ItemInfoPtr& item, bool told) override;
};

/// The app stores of the configuration; a pick opens that store's review page.
class UIComment : public UIPickerView {
protected:
    void BuildItems() override;
    std::string titleKey() const override { return "COMMENT_TITLE"; }
    std::string itemTemplate() const override { return "Common/Prefab/Comment/UICommentCellItem"; }
    void AfterPick(const ItemInfoPtr& item, bool told) override;
};

/// The controller of a picker: one listener, replaced by each caller right before showing it.
class PickerViewController : public PopViewController {
public:
    void ViewDidLoad() override;
    /// Tells the listener; the picker stays open.
    void OnPickerDidClick(const ItemInfoPtr& item) const;

    Prefab<UIPickerView> uiPrefab;
    Handle<UIPickerView> ui;
    OnPickerDidClickDelegate callBackClick;
};

class ShareViewController : public PickerViewController, public Singleton<ShareViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/Share/UIShare";
    void Init();
};

class CommentViewController : public PickerViewController, public Singleton<CommentViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/Comment/UIComment";
    void Init();
};

/// Shows a picker after setting its listener.
void ShowPicker(PickerViewController& picker, OnPickerDidClickDelegate callback,
                UIViewController* parent = nullptr);

}  // namespace zilun
