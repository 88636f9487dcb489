#pragma once

#include <memory>
#include <string>

#include "engine/system/web_link.h"

namespace zilun {

/// One entry of any list: a place, a level, a settings row, a share target, a shop row, an app.
///
/// Records carry data only and are shared, never copied: whoever holds one sees the changes of the
/// others. An empty text stands for a value that was never given.
class ItemInfo {
public:
    virtual ~ItemInfo() = default;

    std::string source;  ///< Key of a share, comment or store target ("weixin", "qq").
    std::string id;      ///< Place id, level id, database row id, package name or product key.
    std::string type;  ///< Place: "none", "video" or "lock". Level: its riddle or saying category.
    std::string pic;
    std::string title;  ///< For a place, a string-table key.
    std::string description;
    std::string artist;  ///< Second title of a promotion entry.
    WebLink url;  ///< A promoted app's page, from a downloaded list: it opens only as a web page.
    std::string icon;
    std::string appid;
    /// Place: its board family. Level: the answer rule ("Image", "ImageText", "Text", "Connect",
    /// "WordList") that also picks the board.
    std::string gameType;
    /// A place's puzzle family ("ZezeRazizez", "Connect", "Idiom", "Riddle", "Xiehouyu", "Poem"):
    /// picks the level parser, the won pop-up and the favourites store.
    std::string gameId;
    std::string language;  ///< A place's string table: "GameRes/language/" + language + ".csv".
    int tag = 0;           ///< Row kind of a settings or language row.
    int index = 0;         ///< Position in its list.
    bool isAd = false;     ///< Opening this place also shows an advert.
};

using ItemInfoPtr = std::shared_ptr<ItemInfo>;

/// A coin-shop row.
class ShopItemInfo : public ItemInfo {
public:
    int gold = 0;
};

}  // namespace zilun
