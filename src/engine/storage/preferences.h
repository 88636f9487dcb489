#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/singleton.h"

namespace zilun {

/// The player's persistent keys and values. A write that has returned survives a kill.
///
/// They live in the data folder; a file that cannot be read is set aside under another name, and
/// the game starts with none. Without a data folder they last only as long as the run. Once the
/// folder refuses a write (read-only, or its disk full), or another copy of the game holds the
/// file past the wait, that is logged as an error and reported (`ReportRefusedWrite`), the values
/// go on in memory, and the file is left as it was; each later write tries the file again, and
/// the first that it takes writes back every value changed meanwhile.
///
/// Two copies of the game may play on one folder: each write waits for the other copy's, and
/// writes only its own key, so each keeps what it showed.
class Preferences : public Singleton<Preferences> {
public:
    using Value = std::variant<int, std::string>;

    Preferences();
    ~Preferences();
    void Init();

    static constexpr std::string_view kFileName = "preferences.sqlite";

    std::optional<Value> Find(const std::string& key) const;

    // A key that holds the other type reads as never written.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);

private:
    struct Database;

    /// Opens the file for writing. An open that made the file and then failed, as a full disk
    /// lets it, takes back the empty files it made, so that a later start does not find an empty
    /// file and take it for lost preferences.
    static std::unique_ptr<Database> OpenMakingNoEmptyFile(const std::filesystem::path& file);
    /// The file opened without writing to it; null when it cannot be read.
    std::unique_ptr<Database> ReadableCopy() const;
    void Write(const std::string& key, const Value& value);
    /// Goes on with a copy in memory of `stored` (none when null), saying why.
    void KeepInMemory(const Database* stored, std::string_view reason);
    /// Goes back to the file when it takes the values changed in memory.
    void WriteBack();
    void SetAsideDamaged(std::string_view problem);

    std::unique_ptr<Database> database_;
    std::filesystem::path file_;     ///< None without a data folder.
    std::set<std::string> pending_;  ///< Keys written in memory since the file refused.
    bool writeBack_ = false;         ///< Whether those go to the file once it takes them.
};

}  // namespace zilun
