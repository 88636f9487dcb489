#include <sqlite3.h>

#include <filesystem>

#include "content/db/access/db_tool_base.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace zilun {

namespace {

/// Whether SQLite can read the file's schema; a file of other bytes cannot.
bool IsReadable(sqlite3* db) {
    const int rc =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return rc != SQLITE_NOTADB && rc != SQLITE_CORRUPT;
}

}  // namespace

DBToolSqliteFile::~DBToolSqliteFile() { CloseDB(); }

void DBToolSqliteFile::OpenDB(const std::string& path) {
    CloseDB();
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        CloseDB();  // Left to the statements that follow to fail.
        return;
    }
    if (checkedPath_ == path) return;
    if (!IsReadable(db_)) {
        CloseDB();
        const Path aside = SetAside(path);
        LOG_WARNING("Damaged database {} set aside as {}", path, aside.string());
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK) {
            CloseDB();
            return;
        }
    }
    checkedPath_ = path;
}

void DBToolSqliteFile::CloseDB() {
    // Statements still held by results keep the connection until they are released.
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

SqlInfoPtr DBToolSqliteFile::ExecuteQuery(const std::string& sqlQuery, bool isStep) {
    LOG_DEBUG("ExecuteQuery::{}", sqlQuery);
    if (!db_) throw Error("No database is open for: {}", sqlQuery);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sqlQuery.data(), static_cast<int>(sqlQuery.size()), &statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        throw Error("Database {}: {} in: {}", sqlite3_db_filename(db_, "main"), sqlite3_errmsg(db_),
                    sqlQuery);
    }
    auto info = std::make_shared<SqlInfo>();
    info->sq = std::shared_ptr<sqlite3_stmt>(statement, &sqlite3_finalize);
    if (isStep) Step(info);
    return info;
}

void DBToolSqliteFile::ExecSQL(const std::string& sqlQuery) { ExecuteQuery(sqlQuery, true); }

bool DBToolSqliteFile::Step(const SqlInfoPtr& info) {
    if (!info || !info->sq) return false;
    const int rc = sqlite3_step(info->sq.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3* db = sqlite3_db_handle(info->sq.get());
    throw Error("Database {}: {} in: {}", sqlite3_db_filename(db, "main"), sqlite3_errmsg(db),
                sqlite3_sql(info->sq.get()));
}

bool DBToolSqliteFile::MoveToFirst(const SqlInfoPtr& info) { return Step(info); }

bool DBToolSqliteFile::MoveToNext(const SqlInfoPtr& info) { return Step(info); }

std::string DBToolSqliteFile::GetString(const SqlInfoPtr& info, const std::string& key) {
    if (!info || !info->sq) return {};
    sqlite3_stmt* statement = info->sq.get();
    const int count = sqlite3_data_count(statement);
    for (int i = 0; i < count; ++i) {
        if (key == sqlite3_column_name(statement, i)) {
            const auto* text = sqlite3_column_text(statement, i);
            if (!text) return {};
            return {reinterpret_cast<const char*>(text),
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, i))};
        }
    }
    return {};
}

int DBToolSqliteFile::GetCount(const SqlInfoPtr& info) {
    if (!info || !info->sq) return 0;
    return sqlite3_data_count(info->sq.get());
}

}  // namespace zilun
