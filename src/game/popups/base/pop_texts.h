#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/records/word_item_info.h"

namespace zilun {

/// The tabs of the won and detail pop-ups; each is also the string-table key of its title.
namespace pop_tabs {
inline constexpr const char* KEY_GAMEWIN_INFO_INTRO = "KEY_GAMEWIN_INFO_INTRO";
inline constexpr const char* KEY_GAMEWIN_INFO_YUANWEN = "KEY_GAMEWIN_INFO_YUANWEN";
inline constexpr const char* KEY_GAMEWIN_INFO_TRANSLATION = "KEY_GAMEWIN_INFO_TRANSLATION";
inline constexpr const char* KEY_GAMEWIN_INFO_JIANSHUANG = "KEY_GAMEWIN_INFO_JIANSHUANG";
inline constexpr const char* KEY_GAMEWIN_INFO_AUTHOR_INTRO = "KEY_GAMEWIN_INFO_AUTHOR_INTRO";
inline constexpr const char* KEY_GAMEWIN_INFO_ALBUM = "KEY_GAMEWIN_INFO_ALBUM";
}  // namespace pop_tabs

// The body texts of the pop-ups, from their records and the main string table. A blank field
// (empty or one space) shows a stand-in text instead.

/// The idiom's meaning on the translation tab, its source on the album tab.
std::string IdiomBody(const IdiomItemInfo* idiom, std::string_view tab);
/// The poem's facts, its lines, its translation, appreciation or source, by tab.
std::string PoemBody(const WordItemInfo& poem, std::string_view tab);
/// A riddle's question, answer and category, or a saying's two halves, one a line.
std::string TwoPartBody(std::string_view head, std::string_view end,
                        std::optional<std::string_view> type = std::nullopt);
/// A word's translation and change; unknown ones when the dictionary lacks it.
std::string WordDetailBody(const DBWordItemInfo* word);

/// The detail record of a level or favourite, when it is a `Record`.
template <class Record>
const Record* RecordOf(const ItemInfo* info) {
    const auto* level = dynamic_cast<const WordItemInfo*>(info);
    return level ? dynamic_cast<const Record*>(level->dbInfo.get()) : nullptr;
}

}  // namespace zilun
