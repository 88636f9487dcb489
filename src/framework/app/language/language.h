#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/bytes.h"

namespace zilun {

/// One string table, holding the texts of one language. A key that the table lacks is looked up in
/// the app-family table and then in the common table; one found nowhere reads "[NoDefine]" + key.
///
/// The tables: common "ConfigDataCommon/language/language.csv", app family
/// "AppCommon/language/language" (when packed), main "ConfigData/language/language.csv" and game
/// "GameRes/language/language.csv".
class Language {
public:
    static constexpr const char* FILE_COMMON = "ConfigDataCommon/language/language.csv";
    static constexpr const char* FILE_APP_COMMON = "AppCommon/language/language";
    static constexpr const char* FILE_MAIN = "ConfigData/language/language.csv";
    static constexpr const char* FILE_GAME = "GameRes/language/language.csv";
    static constexpr const char* NO_DEFINE = "[NoDefine]";

    /// The main table, with the common and app-family tables beside it. It starts in Chinese; the
    /// scene root sets the saved language right after.
    static Language& main();
    static Language& common();
    /// Null when the app family has no table.
    static Language* appCommon();
    static Language& game();

    /// Keeps the file's bytes; the reading happens in SetLanguage.
    void Init(const std::string& file);
    void Init(Bytes data, std::string source);

    /// Reads this table again in `language`, then the common, game and app-family tables that
    /// exist. With `isUpdateUI` every open screen re-reads its texts. A missing file, a short row,
    /// a repeated key or an unclosed quote throws, naming the file and line; what was read before
    /// stays.
    void SetLanguage(int language, bool isUpdateUI);
    int GetLanguage() const { return language_; }
    bool IsChinese() const;
    /// Whether the table's header has a column for `language`.
    bool HasColumnFor(int language) const;

    std::string GetString(const std::string& key) const;
    bool IsContainsKey(const std::string& key) const { return texts_.contains(key); }
    std::string GetReplaceString(const std::string& key, std::string_view replace,
                                 std::string_view strnew) const;

    const std::string& source() const { return source_; }

private:
    /// Fills the map from the bytes, in the table's own language.
    void Read();

    std::string source_;
    std::optional<Bytes> data_;
    int language_ = 0;
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace zilun
