#include "engine/storage/preferences.h"

#include <sqlite3.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/system/application.h"

namespace zilun {

struct Preferences::Database {
    sqlite3* connection = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::string name;

    explicit Database(const std::string& file) : name(file) {
        try {
            Open();
        } catch (...) {
            Close();
            throw;
        }
    }
    ~Database() { Close(); }

    void Open() {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(name.c_str(), &connection, flags, nullptr) != SQLITE_OK) Fail("open");
        // Write-ahead logging with a sync at each commit: a write that has returned is on disk.
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute(
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT "
            "NULL)");
        CheckIntegrity();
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

    [[noreturn]] void Fail(std::string_view what) const {
        throw Error("{}: cannot {} the preferences: {}", name, what,
                    connection ? sqlite3_errmsg(connection) : "out of memory");
    }

    void Execute(const char* sql) const {
        if (sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("read");
    }

    void Prepare(const char* sql, sqlite3_stmt** statement) const {
        if (sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, statement,
                               nullptr) != SQLITE_OK) {
            Fail("read");
        }
    }

    void CheckIntegrity() const {
        sqlite3_stmt* check = nullptr;
        Prepare("PRAGMA quick_check", &check);
        const int step = sqlite3_step(check);
        const std::string verdict =
            step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
        sqlite3_finalize(check);
        if (verdict != "ok") Fail("read");
    }
};

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::Init() {
    const Path folder = Application::main().options().dataFolder;
    if (folder.empty()) {
        database_ = std::make_unique<Database>(":memory:");
        return;
    }
    const Path file = folder / kFileName;
    try {
        database_ = std::make_unique<Database>(file.string());
        return;
    } catch (const Error& error) {
        if (!std::filesystem::exists(file)) throw;
        const Path aside = SetAside(file);
        // The log beside a damaged file belongs with it.
        for (const char* suffix : {"-wal", "-shm"}) {
            Path companion = file;
            companion.concat(suffix);
            if (std::filesystem::exists(companion)) {
                Path companionAside = aside;
                companionAside.concat(suffix);
                std::filesystem::rename(companion, companionAside);
            }
        }
        LOG_WARNING("{}; it is kept as {}, and the game starts with no preferences", error.what(),
                    aside.string());
    }
    database_ = std::make_unique<Database>(file.string());
}

std::optional<Preferences::Value> Preferences::Find(const std::string& key) const {
    sqlite3_stmt* select = database_->select;
    sqlite3_reset(select);
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int step = sqlite3_step(select);
    std::optional<Value> value;
    if (step == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) == SQLITE_INTEGER) {
            value = static_cast<int>(sqlite3_column_int64(select, 0));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            value = std::string(text ? text : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        }
    } else if (step != SQLITE_DONE) {
        sqlite3_reset(select);
        database_->Fail("read");
    }
    sqlite3_reset(select);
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

void Preferences::Write(const std::string& key, const Value& value) {
    sqlite3_stmt* upsert = database_->upsert;
    sqlite3_reset(upsert);
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int64(upsert, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    const int step = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    if (step != SQLITE_DONE) database_->Fail("write");
}

}  // namespace zilun
