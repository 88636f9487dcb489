#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "framework/records/item_info.h"

namespace zilun {

using ItemList = std::vector<ItemInfoPtr>;
/// A parsed level list. Shared, so that the dispatcher and the parser that filled it hold one list.
using ItemListPtr = std::shared_ptr<ItemList>;

/// The base of the level parsers: the place list, and the levels of the current place.
class LevelParseBase {
public:
    static constexpr int GUANKA_ITEM_NUM_ONE_GROUP = 5;
    static constexpr const char* PLACE_ITEM_TYPE_NONE = "none";
    static constexpr const char* PLACE_ITEM_TYPE_VIDEO = "video";
    static constexpr const char* PLACE_ITEM_TYPE_LOCK = "lock";
    static constexpr const char* PLACE_LIST_FILE = "GameRes/place/place_list.json";

    virtual ~LevelParseBase() = default;

    virtual int GetGuankaTotal() { return 0; }
    virtual void CleanGuankaList();
    virtual int ParseGuanka();
    /// None without a list or outside it.
    virtual ItemInfoPtr GetGuankaItemInfo(int idx);

    /// The places in file order, read on first use. A file that yields none is read again.
    const ItemList& listPlace();
    /// Throws, naming the file, when it is missing or empty or lists no place.
    void StartParsePlaceList();
    /// Does nothing without bytes or once places are held. A key of the wrong type throws, keeping
    /// the places before it.
    void ParsePlaceList(const Bytes& bytes);
    ItemInfoPtr GetPlaceItemInfo(int idx);

    /// The ids and pictures of the current place's levels, padded with repeats to whole groups.
    void ParseGuankaItemId(int count_one_group);

    ItemListPtr listGuanka;
    ItemList listGuankaItemId;
    /// The game screen's view template, from the place list (the last place's "prefab").
    std::string pathGamePrefab;

private:
    ItemList listPlace_;
};

/// The string-table key that names a place: its "title" in the place list, or "STR_PLACE_" + its
/// id where the title is absent or blank.
std::string PlaceTitleKey(const std::string& id, const std::string& title);

/// The level ids of place `place` with their pictures, from its level list file.
ItemList ReadGuankaItemIds(const ItemInfo& place);

}  // namespace zilun
