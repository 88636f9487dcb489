/*
 * Runs SQL on a database file, or on a copy in memory, through SQLite's C interface. ExecuteQuery
 * prepares a statement and the moves step it, so a query does no work until its first move. Damage
 * found at the open, at a prepare or at a step goes to StartAfresh, which swaps in a new file
 * under the same path; the work is then tried once more if no row was given yet. An empty path_
 * marks a database in memory, which is never replaced.
 */
#include <sqlite3.h>

#include <cstring>

#include "content/db/access/db_tool_base.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/database_file.h"
#include "engine/storage/files.h"

namespace zilun {

DBToolSqliteFile::~DBToolSqliteFile() { CloseDB(); }

void DBToolSqliteFile::OpenDB(const std::string& path) {
    CloseDB();
    path_ = path;
    openFailure_ =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a connection even when the open fails, so it has to be closed too.
    // openFailure_ keeps the code for Prepare to report.
    if (openFailure_ != SQLITE_OK) {
        CloseDB();  // Left to the statements that follow to fail.
        return;
    }
    WaitWhenBusy(db_);
    // Opening the same path again skips the check, which reads through the database and costs more
    // as it grows.
    if (checkedPath_ == path) return;
    const int check = QuickCheck(db_);
    // Only a damage code replaces the file; any other result of the check leaves it in place.
    if (IsDamageCode(check)) {
        StartAfresh(QuickCheckProblem(check));
    }
    checkedPath_ = path;
}

std::string DBToolSqliteFile::OpenInMemory(ByteSpan bytes) {
    CloseDB();
    path_.clear();
    // Forgetting the path makes the next OpenDB check its file again, even if it was the last one
    // checked.
    checkedPath_.clear();
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        CloseDB();
        throw Error("No database can be made in memory");
    }
    if (bytes.empty()) return {};
    // The flags below let SQLite free and resize this block, so it must come from SQLite's own
    // allocator, not from new or malloc.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!copy) throw Error("No memory for a database of {} bytes", bytes.size());
    std::memcpy(copy, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // SQLite frees the copy, also when it refuses it.
    const int rc =
        sqlite3_deserialize(db_, "main", copy, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (rc != SQLITE_OK) return sqlite3_errstr(rc);
    const int check = QuickCheck(db_);
    return check == SQLITE_OK ? std::string() : QuickCheckProblem(check);
}

void DBToolSqliteFile::StartAfresh(std::string_view problem) {
    // db_ stays null until the replacement is ready, so if that throws, no later call uses or
    // closes the damaged connection.
    sqlite3* damaged = std::exchange(db_, nullptr);
    const RestoreDatabase restore = [this](const Path& path) {
        return restorePacked && restorePacked(path.string());
    };
    // The qualifier is needed: a plain StartAfresh would find this member, not the function of the
    // namespace.
    db_ = zilun::StartAfresh(damaged, path_, problem, restore);
    checkedPath_ = path_;
}

void DBToolSqliteFile::CloseDB() {
    // Statements still held by results keep the connection until they are released.
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

void DBToolSqliteFile::Fail(int code, std::string_view message) {
    ThrowStorageFault(code, std::string(message));
}

// Takes the connection as a parameter because a result can outlive a reopen, and its error then
// sits on the older connection, not on db_.
void DBToolSqliteFile::Fail(sqlite3* db, const char* sql) const {
    Fail(sqlite3_extended_errcode(db),
         fmt::format("Database {}: {} in: {}", sqlite3_db_filename(db, "main"), sqlite3_errmsg(db),
                     sql));
}

std::shared_ptr<sqlite3_stmt> DBToolSqliteFile::Prepare(const std::string& sqlQuery) {
    if (!db_) {
        const char* why =
            openFailure_ == SQLITE_OK ? "no database is open" : sqlite3_errstr(openFailure_);
        Fail(openFailure_, fmt::format("Database {}: {} in: {}", path_, why, sqlQuery));
    }
    // At most two attempts: damage on the first replaces the file and loops, while a second
    // failure of any kind throws.
    for (bool retried = false;; retried = true) {
        sqlite3_stmt* statement = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sqlQuery.data(), static_cast<int>(sqlQuery.size()),
                                          &statement, nullptr);
        // The last holder of the pointer finalizes the statement, which may be after CloseDB. Text
        // without any SQL also arrives here, with a null statement that Step treats as having no
        // rows.
        if (rc == SQLITE_OK) return {statement, &sqlite3_finalize};
        sqlite3_finalize(statement);
        if (retried || path_.empty() || !IsDamageCode(rc)) Fail(db_, sqlQuery.c_str());
        StartAfresh(sqlite3_errstr(rc));
    }
}

SqlInfoPtr DBToolSqliteFile::ExecuteQuery(const std::string& sqlQuery, bool isStep) {
    LOG_DEBUG("ExecuteQuery::{}", sqlQuery);
    auto info = std::make_shared<SqlInfo>();
    info->sq = Prepare(sqlQuery);
    if (isStep) Step(info);
    return info;
}

// One step completes a statement that gives no rows, and the dropped result finalizes it at once.
// SQLite compiles just the first statement of a text, so pass one at a time.
void DBToolSqliteFile::ExecSQL(const std::string& sqlQuery) { ExecuteQuery(sqlQuery, true); }

bool DBToolSqliteFile::Step(const SqlInfoPtr& info) {
    if (!info || !info->sq) return false;
    for (bool retried = false;; retried = true) {
        // Before its first row a statement can run again on a new file without the reader
        // knowing.
        const bool fromTheStart = !sqlite3_stmt_busy(info->sq.get());
        const int rc = sqlite3_step(info->sq.get());
        if (rc == SQLITE_ROW) return true;
        // Stop reading at the first false: SQLite resets a finished statement on the next step and
        // would run it again from the start.
        if (rc == SQLITE_DONE) return false;
        sqlite3* db = sqlite3_db_handle(info->sq.get());
        // A result from an earlier connection must not cause the file open now to be set aside,
        // hence the comparison with db_.
        if (retried || db != db_ || path_.empty() || !IsDamageCode(rc)) {
            Fail(db, sqlite3_sql(info->sq.get()));
        }
        // Both texts are copied because SQLite owns them, and the statement and its connection are
        // given up just below.
        const std::string sql = sqlite3_sql(info->sq.get());
        const std::string problem = sqlite3_errmsg(db);
        // Released before the file is replaced, since a statement still held would keep the
        // damaged connection alive after its close.
        info->sq.reset();
        StartAfresh(problem);
        // If three rows were read and the fourth step meets damage, running again would give row
        // one a second time. The file is replaced all the same, but the reader gets an error.
        if (!fromTheStart) {
            throw StorageError(StorageFault::Damaged,
                               fmt::format("Database {}: {} in: {}", path_, problem, sql));
        }
        // The new statement goes into the same SqlInfo, so the caller's pointer goes on working.
        info->sq = Prepare(sql);
    }
}

bool DBToolSqliteFile::MoveToFirst(const SqlInfoPtr& info) { return Step(info); }

bool DBToolSqliteFile::MoveToNext(const SqlInfoPtr& info) { return Step(info); }

std::string DBToolSqliteFile::GetString(const SqlInfoPtr& info, const std::string& key) {
    if (!info || !info->sq) return {};
    sqlite3_stmt* statement = info->sq.get();
    // The count is 0 when the statement stands on no row, so reading before the first move or
    // after the last gives empty text.
    const int count = sqlite3_data_count(statement);
    for (int i = 0; i < count; ++i) {
        if (key == sqlite3_column_name(statement, i)) {
            // The text is fetched before its length: the fetch may convert the value, and the byte
            // count must be that of the converted text.
            const auto* text = sqlite3_column_text(statement, i);
            if (!text) return {};
            return {reinterpret_cast<const char*>(text),
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, i))};
        }
    }
    return {};
}

}  // namespace zilun
