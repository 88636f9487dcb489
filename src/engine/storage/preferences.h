#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/singleton.h"
#include "engine/storage/files.h"

namespace zilun {

/// The player's persistent keys and values. A write that has returned survives a kill.
///
/// They live in the data folder; a file that cannot be read is set aside under another name, and
/// the game starts with none. Without a data folder they last only as long as the run. Once the
/// folder refuses a write (read-only, or its disk full), that is logged as an error and reported
/// (`ReportRefusedWrite`); once another copy of the game holds the file past the wait, that is
/// only a warning. Either way the values go on in memory and the file is left as it was; each
/// later write tries the file again without waiting, and so does the end of the run, and the
/// first try that the file takes writes back every value changed meanwhile.
///
/// Two copies of the game may play on one folder: each write waits for the other copy's, and
/// writes only its own key, so each keeps what it showed. A count that both add to (`SetCount`)
/// is written back as what this copy added, so the other copy's additions stay.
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
    /// Writes an int that counts up and down, such as coins: written back after a time in
    /// memory, it adds what changed meanwhile to what the file holds then.
    void SetCount(const std::string& key, int value);

private:
    struct Database;

    /// What goes to the file once it takes writes again.
    enum class WriteBackMode {
        None,  ///< Nothing: the memory holds values over none of the stored ones.
        Keys,  ///< The keys written in memory.
        /// The keys written in memory, into a file that does not exist yet; into one that another
        /// copy has made meanwhile only those it lacks and the one just written, which keeps that
        /// copy's first-run values and the player's last change.
        IntoNewFile,
    };
    /// A key written in memory, and the value it had before.
    struct Pending {
        std::optional<Value> before;
        bool beforeKnown = true;  ///< False when the file could not be read for it.
    };

    /// Opens the file for writing, waiting for another copy or not. An open that made the file
    /// and then failed, as a full disk lets it, takes back the empty files it made, so that a
    /// later start does not find an empty file and take it for lost preferences.
    static std::unique_ptr<Database> OpenMakingNoEmptyFile(const std::filesystem::path& file,
                                                           bool wait);
    /// The file opened without writing to it; null when it cannot be read.
    std::unique_ptr<Database> ReadableCopy(bool wait) const;
    void Write(const std::string& key, const Value& value);
    void WriteInMemory(const std::string& key, const Value& value);
    /// Goes on with a copy in memory of what can be read of `stored` (none when null), saying
    /// why; `fault` is what stopped the file.
    void KeepInMemory(std::unique_ptr<Database> stored, StorageFault fault,
                      std::string_view reason);
    /// Goes back to the file when it takes the values changed in memory. `latest` is the key
    /// just written, if any, and `previous` the value it had before.
    void WriteBack(bool wait, const std::string* latest = nullptr,
                   const std::optional<Value>& previous = std::nullopt);
    void SetAsideDamaged(std::string_view problem);

    std::unique_ptr<Database> database_;
    /// The file, read for the keys the memory lacks when no copy of it could be taken.
    std::unique_ptr<Database> behind_;
    std::filesystem::path file_;              ///< None without a data folder.
    std::map<std::string, Pending> pending_;  ///< Keys written in memory since the file refused.
    std::set<std::string> counts_;            ///< Keys written by `SetCount`.
    WriteBackMode writeBack_ = WriteBackMode::None;
    bool refused_ = false;  ///< Whether the time in memory began with a refusal, not a busy file.
};

}  // namespace zilun
