#pragma once

#include <vector>

#include "engine/template/template.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "game/lists/rules/list_rules.h"

namespace zilun {

class UIImage;
class UILetterItem;
class UIRawImage;
class UIText;

/// A place as its picture, with a badge when opening it shows an advert.
class UIPlaceCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override { return false; }

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    Handle<UIImage> imageIcon;
};

/// A place as its name ("chapter n" in the word-collect app, else the name from the place table),
/// over its picture where the template has room for one.
class UIPlaceCellItemZezeRazizez : public UICellItemBase {
public:
    void LayOut() override {}
    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override { return false; }

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    Handle<UIRawImage> imageIcon;
};

/// A level as its number on a background of its state, from the image table.
class UIGuankaCellItem : public UICellItemBase {
public:
    static constexpr const char* kBgLock = "IMAGE_GUANKA_CELL_ITEM_BG_LOCK";
    static constexpr const char* kBgPlay = "IMAGE_GUANKA_CELL_ITEM_BG_PLAY";
    static constexpr const char* kBgUnlock = "IMAGE_GUANKA_CELL_ITEM_BG_UNLOCK";

    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override;

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    Handle<UIImage> imageSel;
    Handle<UIImage> imageIconLock;
};

/// The characters of a poem level on a ring, with its number; locked, a lock alone.
class UIGuankaItemPoem : public UIView {
public:
    void UpdateItem(const WordItemInfoPtr& info);
    Vec2 GetItemPos(int idx) const;
    void LayOut() override;

    Handle<UIText> textTitle;
    Handle<UIImage> imageBg;
    Handle<UIImage> imageLock;
    Prefab<UILetterItem> uiLetterItemPrefab;
    int index = 0;
    std::vector<Handle<UILetterItem>> listItem;

protected:
    void OnFirstFrame() override;

private:
    void TurnLetters();
};

/// A level of the word-collect apps: its number on a drawn background of its state or, under the
/// app key "Poem", a ring of the poem's characters.
class UIGuankaZezeRazizez : public UICellItemBase {
public:
    static constexpr const char* kBgLock = "App/UI/Guanka/guanka_item_lock";
    static constexpr const char* kBgPlay = "App/UI/Guanka/guanka_item_playing";
    static constexpr const char* kBgUnlock = "App/UI/Guanka/guanka_item_unlock";

    void LayOut() override;
    float GetCellHeight() const override;
    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override;
    void UpdateItemPoem(const ItemList& list);
    void UpdateItemDefault(const ItemList& list);

    Handle<UIText> textTitle;
    Handle<UIRawImage> imageBg;
    Handle<UIImage> imageSel;
    Handle<UIImage> imageIconLock;
    Prefab<UIGuankaItemPoem> uiGuankaItemPoemPrefab;
    Handle<UIGuankaItemPoem> uiGuankaItem;
};

/// The state of the level at `index` of the current place.
LevelState CurrentLevelState(int index);

}  // namespace zilun
