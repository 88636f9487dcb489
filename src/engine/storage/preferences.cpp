#include "engine/storage/preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <set>

#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/database_file.h"
#include "engine/storage/files.h"
#include "engine/system/application.h"

namespace zilun {

namespace {

/// The folder itself says best why it refuses a write: permission, a read-only or full disk;
/// SQLite's `reason` is the last resort.
std::string WhyRefused(const Path& folder, std::string_view reason) {
    if (::access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0) return std::strerror(ENOSPC);
    return std::string(reason);
}

/// A log shorter than its header holds no page.
constexpr std::uintmax_t kLogHeaderBytes = 32;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

}  // namespace

struct Preferences::Database {
    /// Opens a file only to copy from it.
    struct ToRead {};

    sqlite3* connection = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::string name;
    int failure = SQLITE_OK;  ///< The code of the call that failed.
    bool inMemory = false;
    bool waits = true;
    bool readOnly = false;  ///< Opened by the road that writes nothing.

    /// `wait`: whether a statement waits for another copy that holds the file, or fails at once.
    Database(const std::string& file, bool wait) : name(file), waits(wait) {
        try {
            Open();
        } catch (...) {
            Close();
            throw;
        }
    }
    Database(const std::string& file, ToRead, bool wait) : name(file), waits(wait), readOnly(true) {
        try {
            OpenToRead();
        } catch (...) {
            Close();
            throw;
        }
    }
    ~Database() { Close(); }

    static std::unique_ptr<Database> InMemory() {
        auto memory = std::make_unique<Database>(":memory:", true);
        memory->inMemory = true;
        return memory;
    }

    void Open() {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(name.c_str(), &connection, flags, nullptr) != SQLITE_OK) Fail("open");
        Wait(waits);
        // Write-ahead logging with a sync at each commit: a write that has returned is on disk.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        // A write is a page or two; folded into the file every few writes and cut back after, the
        // log stays small, where by default it would grow to 4 MB before its first fold.
        Execute("PRAGMA wal_autocheckpoint=16");
        Execute("PRAGMA journal_size_limit=65536");
        Execute(kCreateTable);
        CheckIntegrity();
        PrepareStatements();
    }

    /// Opens the file without writing a byte, which a read-only folder or a full disk needs.
    /// A log that holds no page (none, or the empty one that a failed open on a full disk
    /// leaves) means the file holds everything and can be read as one that never changes.
    /// Pages in the log are read through its shared memory where that can be had, else through
    /// memory of this connection alone.
    void OpenToRead() {
        std::error_code error;
        const auto logSize = std::filesystem::file_size(Path(name + "-wal"), error);
        if (error || logSize < kLogHeaderBytes) return OpenReadOnly("immutable=1");
        try {
            OpenReadOnly("mode=ro");
        } catch (const Error&) {
            if (IsDamageCode(failure)) throw;
            Close();
            failure = SQLITE_OK;
            OpenAlone();
        }
    }

    void OpenReadOnly(const char* parameter) {
        const std::string uri = "file:" + Escaped(name) + "?" + parameter;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr) != SQLITE_OK) Fail("open");
        Wait(waits);
        CheckIntegrity();
    }

    /// Holds the file for this connection alone, so that the log's index lives in its memory
    /// rather than in a file beside it; it neither writes nor folds the log in on closing.
    void OpenAlone() {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(name.c_str(), &connection, flags, nullptr) != SQLITE_OK) Fail("open");
        Wait(waits);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Execute("PRAGMA query_only=1");
        Execute("PRAGMA locking_mode=EXCLUSIVE");
        CheckIntegrity();
    }

    void Wait(bool wait) const {
        if (wait) {
            WaitWhenBusy(connection);
        } else {
            sqlite3_busy_timeout(connection, 0);
        }
    }

    /// Takes every value of `source` into this database, without waiting for another copy that
    /// holds it; false, and nothing taken, when it cannot be read.
    bool CopyFrom(const Database& source) {
        source.Wait(false);
        sqlite3_backup* backup = sqlite3_backup_init(connection, "main", source.connection, "main");
        const int step = backup ? sqlite3_backup_step(backup, -1) : SQLITE_NOMEM;
        if (backup) sqlite3_backup_finish(backup);
        source.Wait(source.waits);
        // A copy that failed took back what it had written.
        Execute(kCreateTable);
        PrepareStatements();
        return step == SQLITE_DONE;
    }

    /// Writes here, all or none, the value that `write` gives each key of `keys` from what this
    /// file holds for it now (none: the key is left as it is); the code of what stopped it.
    template <class Keys, class WriteOf>
    int CopyKeys(const Keys& keys, const WriteOf& write) {
        int code = sqlite3_exec(connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        try {
            for (auto key = keys.begin(); code == SQLITE_OK && key != keys.end(); ++key) {
                if (const auto value = write(key->first, Read(key->first))) {
                    code = Upsert(key->first, *value);
                    if (code == SQLITE_DONE) code = SQLITE_OK;
                }
            }
        } catch (const StorageError&) {
            code = failure;
        }
        if (code == SQLITE_OK) code = sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        return code;
    }

    /// A whole number outside int reads as the nearest int: the file may come from elsewhere.
    std::optional<Value> Read(const std::string& key) {
        sqlite3_reset(select);
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int step = sqlite3_step(select);
        std::optional<Value> value;
        if (step == SQLITE_ROW) {
            if (sqlite3_column_type(select, 0) == SQLITE_INTEGER) {
                value = static_cast<int>(std::clamp<sqlite3_int64>(
                    sqlite3_column_int64(select, 0), std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max()));
            } else {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                value = std::string(text ? text : "",
                                    static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
            }
        } else if (step != SQLITE_DONE) {
            sqlite3_reset(select);
            Fail("read");
        }
        sqlite3_reset(select);
        return value;
    }

    /// SQLITE_DONE when the value is stored, else the code of what refused it.
    int Upsert(const std::string& key, const Value& value) const {
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int64(upsert, 2, *number);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
        const int step = sqlite3_step(upsert);
        const int code = step == SQLITE_DONE ? step : sqlite3_extended_errcode(connection);
        sqlite3_reset(upsert);
        return code;
    }

    void PrepareStatements() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        select = upsert = nullptr;
        Prepare("SELECT value FROM preferences WHERE key = ?1", &select);
        Prepare(
            "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
            "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
            &upsert);
    }

    void Close() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        sqlite3_close(connection);
        select = upsert = nullptr;
        connection = nullptr;
    }

    /// `reason` in place of the connection's last error.
    [[noreturn]] void Fail(std::string_view what, const char* reason = nullptr) {
        if (connection && failure == SQLITE_OK) failure = sqlite3_extended_errcode(connection);
        if (!reason) reason = connection ? sqlite3_errmsg(connection) : "out of memory";
        throw StorageError(FaultOf(failure),
                           fmt::format("{}: cannot {} the preferences: {}", name, what, reason));
    }

    void Execute(const char* sql) {
        if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("read");
    }

    void Prepare(const char* sql, sqlite3_stmt** statement) {
        if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, statement,
                               nullptr) != SQLITE_OK) {
            Fail("read");
        }
    }

    void CheckIntegrity() {
        const int code = QuickCheck(connection);
        if (code == SQLITE_OK) return;
        failure = code;
        // A check that ran and found damage leaves no error on the connection to tell of it.
        Fail("read", sqlite3_errcode(connection) == SQLITE_OK ? sqlite3_errstr(code) : nullptr);
    }

    static std::string Escaped(const std::string& file) {
        std::string uri;
        for (const char c : file) {
            if (c == '%' || c == '?' || c == '#') {
                uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
            } else {
                uri += c;
            }
        }
        return uri;
    }
};

namespace {

/// What one copy's count became after `before` and `mine`, added to the file's value `now`.
int Added(int now, int before, int mine) {
    const auto sum = std::int64_t{now} + mine - before;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
    if (pending_.empty() || writeBack_ == WriteBackMode::None) return;
    // The end of the run is the last chance: it waits for another copy as any write does.
    try {
        WriteBack(true);
    } catch (const std::exception& error) {
        LOG_ERROR("what changed in memory since the preferences could not be written is lost: {}",
                  error.what());
        return;
    }
    // A refusal was said when it came; a busy file was not, and is now.
    if (!pending_.empty() && !refused_) {
        LOG_ERROR(
            "another copy of the game still holds the preferences {}: what changed since "
            "is lost",
            file_.string());
    }
}

void Preferences::Init() {
    const Path folder = Application::main().options().dataFolder;
    if (folder.empty()) {
        database_ = Database::InMemory();
        return;
    }
    file_ = folder / kFileName;
    // A copy that starts at the same moment makes the file, or mends it, before this one looks:
    // its new file is neither empty nor damaged here.
    const FolderHold hold(folder);
    std::error_code unknown;
    if (std::filesystem::is_regular_file(file_, unknown) &&
        std::filesystem::file_size(file_, unknown) == 0) {
        // SQLite would take it for a new database: what the player had is gone, and that is said.
        try {
            SetAsideDamaged(fmt::format("{}: the preferences file is empty", file_.string()));
        } catch (const Error& refused) {
            return KeepInMemory(nullptr, StorageFault::RefusedWrite, refused.what());
        }
    }
    try {
        database_ = OpenMakingNoEmptyFile(file_, true);
        // A file that may be read but not written opens all the same.
        if (sqlite3_db_readonly(database_->connection, "main") == 1) {
            KeepInMemory(std::move(database_), StorageFault::RefusedWrite,
                         "attempt to write a readonly database");
        }
        return;
    } catch (const StorageError& error) {
        // Only bytes that make no sense are damage; a file out of reach, or one that another
        // copy holds past the wait, is read as far as it can be and left alone.
        if (error.fault() != StorageFault::Damaged) {
            return KeepInMemory(ReadableCopy(error.fault() != StorageFault::Busy), error.fault(),
                                error.what());
        }
        try {
            SetAsideDamaged(error.what());
        } catch (const Error& refused) {
            return KeepInMemory(nullptr, StorageFault::RefusedWrite, refused.what());
        }
    }
    try {
        database_ = OpenMakingNoEmptyFile(file_, true);
    } catch (const StorageError& error) {
        KeepInMemory(nullptr, error.fault(), error.what());
    }
}

std::unique_ptr<Preferences::Database> Preferences::OpenMakingNoEmptyFile(const Path& file,
                                                                          bool wait) {
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    try {
        return std::make_unique<Database>(file.string(), wait);
    } catch (const StorageError& refused) {
        if (!existed && refused.fault() == StorageFault::RefusedWrite) {
            // The shared memory never holds a value; the file and its log only when not empty.
            for (const Path& made : {file, Path(file).concat("-wal")}) {
                if (std::filesystem::file_size(made, error) == 0) RemoveTree(made, error);
            }
            RemoveTree(Path(file).concat("-shm"), error);
        }
        throw;
    }
}

std::unique_ptr<Preferences::Database> Preferences::ReadableCopy(bool wait) const {
    try {
        return std::make_unique<Database>(file_.string(), Database::ToRead{}, wait);
    } catch (const Error&) {
        return nullptr;
    }
}

void Preferences::SetAsideDamaged(std::string_view problem) {
    const Path aside = SetAsideDatabase(file_);
    LOG_WARNING("{}; it is kept as {}, and the game starts with no preferences", problem,
                aside.string());
}

void Preferences::KeepInMemory(std::unique_ptr<Database> stored, StorageFault fault,
                               std::string_view reason) {
    // The file as it can be read now, without waiting again for a copy that holds it: through
    // the open connection, else through one that writes nothing; else the memory starts empty,
    // and what it lacks is read from the file as before.
    database_ = Database::InMemory();
    bool copied = stored && database_->CopyFrom(*stored);
    if (stored && !copied) {
        if (const auto readable = ReadableCopy(false)) copied = database_->CopyFrom(*readable);
    }
    // The road that writes nothing may hold the file for this connection alone: never kept.
    if (stored && !copied && !stored->readOnly) behind_ = std::move(stored);
    // Values written over none of the stored ones (first-run defaults, say) must never reach a
    // file that holds the player's own: only a copy of the file, or a file yet to be, is written
    // back.
    std::error_code unknown;
    if (copied || behind_) {
        writeBack_ = WriteBackMode::Keys;
    } else if (!std::filesystem::exists(file_, unknown)) {
        writeBack_ = WriteBackMode::IntoNewFile;
    } else {
        writeBack_ = WriteBackMode::None;
    }
    const Path folder = file_.parent_path();
    refused_ = fault != StorageFault::Busy;
    if (!refused_) {
        // The next write that the file takes saves what changed: nothing the player need know.
        LOG_WARNING(
            "another copy of the game holds the preferences {}: {}; what changes is kept in "
            "memory until the file takes a write again",
            file_.string(), reason);
        return;
    }
    LOG_ERROR(
        "the player's folder {} cannot be written: {}; the game goes on, but what changes from "
        "now on lasts only until it ends, or until the folder takes writes again",
        folder.string(), WhyRefused(folder, reason));
    ReportRefusedWrite();
}

void Preferences::WriteBack(bool wait, const std::string* latest,
                            const std::optional<Value>& previous) {
    // A file made here is made under the folder's hold, so that another copy that starts at
    // that moment never finds it empty; one that another copy made meanwhile is its own.
    std::optional<FolderHold> hold;
    std::error_code unknown;
    bool intoOthers = false;
    if (writeBack_ == WriteBackMode::IntoNewFile) {
        hold.emplace(file_.parent_path());
        intoOthers = std::filesystem::exists(file_, unknown);
    }
    std::unique_ptr<Database> stored;
    try {
        stored = OpenMakingNoEmptyFile(file_, wait);
    } catch (const Error& still) {
        LOG_DEBUG("the preferences stay in memory: {}", still.what());
        return;
    }
    if (sqlite3_db_readonly(stored->connection, "main") == 1) return;
    // Only the keys changed since: another copy of the game may have written the others. A
    // count adds what this copy added to what the other counted meanwhile.
    const auto writeOf = [&](const std::string& key,
                             const std::optional<Value>& now) -> std::optional<Value> {
        const bool last = latest && key == *latest;
        if (intoOthers && now && !last) return std::nullopt;
        auto mine = database_->Read(key);
        if (!mine) return std::nullopt;
        const Pending& pending = pending_.at(key);
        // Into another copy's file only the change the last write made counts.
        const bool beforeKnown = intoOthers || pending.beforeKnown;
        const std::optional<Value>& was = intoOthers ? previous : pending.before;
        const int* nowCount = now ? std::get_if<int>(&*now) : nullptr;
        const int* myCount = std::get_if<int>(&*mine);
        if (counts_.contains(key) && beforeKnown && nowCount && myCount) {
            const int* before = was ? std::get_if<int>(&*was) : nullptr;
            return Added(*nowCount, before ? *before : 0, *myCount);
        }
        return mine;
    };
    if (stored->CopyKeys(pending_, writeOf) != SQLITE_OK) return;
    stored->waits = true;
    stored->Wait(true);
    database_ = std::move(stored);
    behind_.reset();
    pending_.clear();
    writeBack_ = WriteBackMode::None;
    LOG_DEBUG("the preferences {} take writes again; what changed meanwhile is kept",
              file_.string());
    if (refused_) ReportWritesKept();
}

std::optional<Preferences::Value> Preferences::Find(const std::string& key) const {
    auto value = database_->Read(key);
    if (!value && behind_ && !pending_.contains(key)) value = behind_->Read(key);
    return value;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto value = Find(key);
    return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Write(key, value); }

void Preferences::SetString(const std::string& key, const std::string& value) { Write(key, value); }

void Preferences::SetCount(const std::string& key, int value) {
    counts_.insert(key);
    Write(key, value);
}

void Preferences::Write(const std::string& key, const Value& value) {
    if (database_->inMemory) {
        const auto previous =
            writeBack_ == WriteBackMode::IntoNewFile ? database_->Read(key) : std::nullopt;
        WriteInMemory(key, value);
        if (writeBack_ != WriteBackMode::None) WriteBack(false, &key, previous);
        return;
    }
    const int code = database_->Upsert(key, value);
    if (code == SQLITE_DONE) return;
    const StorageFault fault = FaultOf(code);
    if (fault != StorageFault::RefusedWrite && fault != StorageFault::Busy) {
        database_->Fail("write");
    }
    // The failed write changed nothing stored, so the file still holds what the game has shown;
    // the value is kept in memory and written back with a later write that the file takes.
    KeepInMemory(std::move(database_), fault, sqlite3_errstr(code));
    WriteInMemory(key, value);
}

void Preferences::WriteInMemory(const std::string& key, const Value& value) {
    if (writeBack_ != WriteBackMode::None && !pending_.contains(key)) {
        Pending pending;
        try {
            pending.before = Find(key);
        } catch (const StorageError&) {
            pending.beforeKnown = false;  // another copy holds the file still
        }
        pending_.emplace(key, std::move(pending));
    }
    if (database_->Upsert(key, value) != SQLITE_DONE) database_->Fail("write");
}

}  // namespace zilun
