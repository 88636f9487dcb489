/*
 * Reads the place list and the level ids of a place from JSON files, and gives the parsers derived
 * from it a common list of levels. The place list is loaded by the first call that needs it and
 * then held; no method here empties it. Level ids come from a separate file named after the place
 * and are read on every call. Index lookups give null outside their list, while a missing file
 * throws.
 */
#include "content/levels/place/level_parse_base.h"

#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "framework/app/files/file_util.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"

namespace zilun {

void LevelParseBase::CleanGuankaList() {
    // Empties the list in place, so that whoever shares listGuanka sees it empty too.
    if (listGuanka) listGuanka->clear();
}

int LevelParseBase::ParseGuanka() {
    LOG_DEBUG("ParseGuanka UIGameBase");
    return 0;
}

ItemInfoPtr LevelParseBase::GetGuankaItemInfo(int idx) {
    if (!listGuanka || idx < 0 || idx >= static_cast<int>(listGuanka->size())) return nullptr;
    return (*listGuanka)[static_cast<std::size_t>(idx)];
}

const ItemList& LevelParseBase::listPlace() {
    StartParsePlaceList();
    return listPlace_;
}

void LevelParseBase::StartParsePlaceList() {
    if (!listPlace_.empty()) return;
    const std::optional<Bytes> bytes = FileUtil::ReadDataAuto(PLACE_LIST_FILE);
    // Without places every page of the game opens empty, with nothing to choose.
    if (!bytes) {
        throw Error("{}: the file is {}", PLACE_LIST_FILE,
                    FileUtil::MissingOrEmpty(PLACE_LIST_FILE));
    }
    ParsePlaceList(*bytes);
    if (listPlace_.empty()) throw Error("{}: it lists no place", PLACE_LIST_FILE);
}

void LevelParseBase::ParsePlaceList(const Bytes& bytes) {
    if (!listPlace_.empty()) return;
    const Json root = Json::Parse(AsText(bytes), PLACE_LIST_FILE);
    const Json places = root.Has("places") ? root["places"] : root["items"];
    // Asked once, so that all places of one parse get the same answer.
    const bool gateOpen = AppCheckGate::appCheckHasFinished();
    for (const Json& element : places.Objects()) {
        auto info = std::make_shared<ItemInfo>();
        info->id = element.GetString("id");
        const std::string gameType = element.GetString("game_type");
        info->gameType = element.GetString("game", gameType);
        info->gameId = element.GetString("gameId");
        info->type = element.GetString("type", PLACE_ITEM_TYPE_NONE);
        info->title = PlaceTitleKey(info->id, element.GetString("title"));
        info->language = element.GetString("language", "language");
        pathGamePrefab = element.GetString("prefab");
        info->pic = "GameRes/place/image/" + info->id + ".png";
        if (!FileUtil::FileIsExistAsset(info->pic)) {
            info->pic = "GameRes/place/image/" + info->id + ".jpg";
        }
        info->icon = info->pic;
        // Taken before the place is appended, so it equals the position that GetPlaceItemInfo
        // expects.
        info->index = static_cast<int>(listPlace_.size());
        info->isAd =
            gateOpen && (info->type == PLACE_ITEM_TYPE_VIDEO || info->type == PLACE_ITEM_TYPE_LOCK);
        listPlace_.push_back(std::move(info));
    }
    LOG_DEBUG("ParsePlaceList count ={}", listPlace_.size());
}

ItemInfoPtr LevelParseBase::GetPlaceItemInfo(int idx) {
    // This loads the list if need be, so an unreadable file throws here even for an index out of
    // range.
    const ItemList& places = listPlace();
    if (idx < 0 || idx >= static_cast<int>(places.size())) return nullptr;
    return places[static_cast<std::size_t>(idx)];
}

std::string PlaceTitleKey(const std::string& id, const std::string& title) {
    return Common::BlankString(title) ? "STR_PLACE_" + id : title;
}

// For a place with the id "fruit" this reads GameRes/guanka/item_fruit.json; if the "type" there
// is "food", the item "apple" gets the picture GameRes/image/food/apple.png. Only id and pic are
// filled in.
ItemList ReadGuankaItemIds(const ItemInfo& place) {
    const std::string path = "GameRes/guanka/item_" + place.id + ".json";
    const auto text = FileUtil::ReadStringAsset(path);
    if (!text) throw Error("The level list {} is missing", path);
    const Json root = Json::Parse(*text, path);
    const std::string prefix = "GameRes/image/" + root["type"].AsString() + "/";
    ItemList list;
    for (const Json& element : root["items"].Objects()) {
        auto info = std::make_shared<ItemInfo>();
        info->id = element["id"].AsString();
        info->pic = prefix + info->id + ".png";
        list.push_back(std::move(info));
    }
    return list;
}

void LevelParseBase::ParseGuankaItemId(int count_one_group) {
    const ItemInfoPtr place = GetPlaceItemInfo(LevelManager::main().placeLevel);
    if (!place) throw Error("No place {} in {}", LevelManager::main().placeLevel, PLACE_LIST_FILE);
    listGuankaItemId = ReadGuankaItemIds(*place);
    if (count_one_group <= 0 || listGuankaItemId.empty()) return;
    const std::size_t group = static_cast<std::size_t>(count_one_group);
    // With 7 items in groups of 5 the rest is 2, so 3 items are added to make 10.
    const std::size_t rest = listGuankaItemId.size() % group;
    if (rest == 0) return;
    for (std::size_t i = 0; i < group - rest; ++i) {
        // The list grows while it is read, so a very short one repeats its own copies: 2 items in
        // groups of 5 gain item 0, item 1 and then item 0 again, taken from the first copy. The
        // reference is to the item, not to its slot in the vector, so it outlives the growth.
        const ItemInfo& source = *listGuankaItemId[i];
        auto copy = std::make_shared<ItemInfo>();
        copy->id = source.id;
        copy->pic = source.pic;
        listGuankaItemId.push_back(std::move(copy));
    }
}

}  // namespace zilun
