#include "host/db_interface_host/db_interface_host.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/storage/stores.h"
#include "engine/system/application.h"

namespace zilun {

namespace {

struct HostState : Singleton<HostState> {
    std::weak_ptr<HostDatabase> last;
};

std::optional<Bytes> PackedDatabase(const std::string& name) {
    return AssetFolder::main().Read("GameRes/" + name);
}

/// A journal left by an older file must never be played back into a new one.
void RemoveCompanions(const Path& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::remove(Path(path.string() + suffix), ignored);
    }
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw Error("the player's folder {} cannot be written: {}", folder.string(),
                    error.message());
    }
}

void PutInPlace(const Path& path, const Bytes& bytes) {
    RemoveCompanions(path);
    WriteFileAtomically(path, bytes);
}

sqlite3* OpenFile(const Path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw Error("Cannot open the database {}: {}", path.string(), message);
    }
    return db;
}

bool IsReadable(sqlite3* db) {
    const int rc =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT;
}

[[noreturn]] void Fail(sqlite3* db, const std::string& sql) {
    const Path file = sqlite3_db_filename(db, "main");
    switch (sqlite3_errcode(db)) {
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
            // The disk's refusal, not a fault of the statement: say so in the player's words.
            throw Error("the player's folder {} cannot be written: {} (keeping {})",
                        file.parent_path().string(), sqlite3_errmsg(db), file.filename().string());
        default: throw Error("Database {}: {} in: {}", file.string(), sqlite3_errmsg(db), sql);
    }
}

/// Prepares the first statement of `sql`; text after it is not run.
std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> Prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(statement);
        Fail(db, sql);
    }
    return {statement, &sqlite3_finalize};
}

sqlite3* OpenHandle(HostDatabase& db, const std::string& sql) {
    if (!db.isOpen()) throw Error("The database {} is closed: {}", db.path().string(), sql);
    return db.handle();
}

}  // namespace

void HostDatabase::Close() {
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

int HostCursor::getColumnIndex(const std::string& name) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& HostCursor::getString(int column) const {
    if (position_ < 0 || position_ >= getCount()) {
        throw Error("Cursor at row {} of {} has no row to read", position_, getCount());
    }
    if (column < 0 || column >= static_cast<int>(columns_.size())) {
        throw Error("Cursor has no column {}", column);
    }
    return rows_[static_cast<std::size_t>(position_)][static_cast<std::size_t>(column)];
}

bool HostCursor::moveToFirst() {
    position_ = 0;
    return !rows_.empty();
}

bool HostCursor::moveToNext() {
    if (position_ < getCount()) ++position_;
    return position_ < getCount();
}

Path DBInterfaceHost::Folder() { return Application::main().options().dataFolder / "databases"; }

Path DBInterfaceHost::PathOf(const std::string& name) {
    const Path file(name);
    if (name.empty() || file.filename() != file || name == "." || name == "..") {
        throw Error("Not a database name: \"{}\"", name);
    }
    return Folder() / file;
}

void DBInterfaceHost::CopyFromAsset(const std::string& name) {
    const Path path = PathOf(name);
    const auto packed = PackedDatabase(name);
    if (!packed) {
        LOG_DEBUG("DBInterfaceHost: no packed database {}", name);
        return;
    }
    if (ReadFile(path) == packed) return;
    MakeFolder(Folder());
    PutInPlace(path, *packed);
}

std::shared_ptr<HostDatabase> DBInterfaceHost::OpenDB(const std::string& name) {
    const Path path = PathOf(name);
    MakeFolder(Folder());
    const auto packed = std::filesystem::exists(path) ? std::nullopt : PackedDatabase(name);
    if (packed) PutInPlace(path, *packed);

    sqlite3* db = OpenFile(path);
    if (!IsReadable(db)) {
        sqlite3_close_v2(db);
        RemoveCompanions(path);
        const Path aside = SetAside(path);
        LOG_WARNING("Damaged database {} set aside as {}", path.string(), aside.string());
        if (auto fresh = PackedDatabase(name)) PutInPlace(path, *fresh);
        db = OpenFile(path);
    }
    auto database = std::make_shared<HostDatabase>(db, path);
    HostState::main().last = database;
    return database;
}

void DBInterfaceHost::CloseDB() {
    if (auto database = HostState::main().last.lock()) database->Close();
}

void DBInterfaceHost::ExecSQL(HostDatabase& db, const std::string& sql) {
    sqlite3* handle = OpenHandle(db, sql);
    auto statement = Prepare(handle, sql);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement.get());
    if (rc != SQLITE_DONE) Fail(handle, sql);
}

std::shared_ptr<HostCursor> DBInterfaceHost::Query(HostDatabase& db, const std::string& sql) {
    sqlite3* handle = OpenHandle(db, sql);
    auto statement = Prepare(handle, sql);
    const int count = sqlite3_column_count(statement.get());
    std::vector<std::string> columns;
    columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) columns.emplace_back(sqlite3_column_name(statement.get(), i));
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto* text = sqlite3_column_text(statement.get(), i);
            row.emplace_back(
                text ? reinterpret_cast<const char*>(text) : "",
                text ? static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), i)) : 0);
        }
    }
    if (rc != SQLITE_DONE) Fail(handle, sql);
    return std::make_shared<HostCursor>(std::move(columns), std::move(rows));
}

std::string DBInterfaceHost::QueryTest(const std::string& sql) {
    return sqlite3_complete(sql.c_str()) || sqlite3_complete((sql + ";").c_str()) ? "complete"
                                                                                  : "incomplete";
}

std::string DBInterfaceHost::QueryTest2(const std::string& sql) {
    return std::to_string(sql.size()) + " bytes";
}

}  // namespace zilun
