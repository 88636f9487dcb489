/*
 * Opens SQLite databases, sorts result codes into the faults the game acts on, and replaces a
 * damaged file. The replacement depends on its order: the old tables are read while the damaged
 * connection is open, that connection is closed, the files are renamed, and only then is a new
 * database put at the free path.
 */
#include "engine/storage/database_file.h"

#include <sqlite3.h>

#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace zilun {

namespace {

/// The statements that made the tables and indexes; none when they cannot be read.
std::vector<std::string> ReadSchema(sqlite3* db) {
    std::vector<std::string> statements;
    sqlite3_stmt* select = nullptr;
    // Tables sort before indexes, because the comparison gives 0 for them and 1 for an index, and
    // an index cannot be made before its table. SQLite's internal objects are left out, since
    // their names are reserved and cannot be created by a statement.
    if (sqlite3_prepare_v2(db,
                           "SELECT sql FROM sqlite_master WHERE sql NOT NULL AND name NOT LIKE "
                           "'sqlite\\_%' ESCAPE '\\' ORDER BY type = 'index', rowid",
                           -1, &select, nullptr) == SQLITE_OK) {
        // Any result other than a row ends the loop, so damage met halfway still leaves the
        // statements read before it.
        while (sqlite3_step(select) == SQLITE_ROW) {
            statements.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
        }
    }
    sqlite3_finalize(select);
    return statements;
}

}  // namespace

StorageFault FaultOf(int code) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xFF is 10, SQLITE_IOERR.
    switch (code & 0xFF) {
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM: return StorageFault::RefusedWrite;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return StorageFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL: return StorageFault::Busy;
        default: return StorageFault::BadContent;
    }
}

void ThrowStorageFault(int code, std::string message) {
    const StorageFault fault = FaultOf(code);
    if (fault == StorageFault::RefusedWrite) ReportRefusedWrite();
    throw StorageError(fault, std::move(message));
}

void WaitWhenBusy(sqlite3* db) { sqlite3_busy_timeout(db, kBusyWaitMilliseconds); }

sqlite3* OpenDatabase(const Path& path) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually gives a connection even when opening fails. Its message is copied first,
        // because closing frees it.
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        throw StorageError(FaultOf(rc),
                           fmt::format("Cannot open the database {}: {}", path.string(), message));
    }
    WaitWhenBusy(db);
    return db;
}

bool IsDamageCode(int code) { return FaultOf(code) == StorageFault::Damaged; }

int QuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        const int step = sqlite3_step(check);
        // The first row is enough: a whole file gives the single row "ok", a damaged one a
        // description of a problem. That verdict is no error of the connection, so the code is
        // chosen here; a step that fails gives the connection's own code instead.
        if (step == SQLITE_ROW) {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            code = verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        } else {
            code = sqlite3_extended_errcode(db);
        }
    } else {
        code = sqlite3_extended_errcode(db);
    }
    sqlite3_finalize(check);
    return code;
}

const char* QuickCheckProblem(int check) {
    return check == SQLITE_CORRUPT ? "its check found damaged pages" : sqlite3_errstr(check);
}

Path SetAsideDatabase(const Path& path) {
    // The main file moves first. If that throws, the companions still lie beside it under their
    // matching names.
    Path aside = SetAside(path);
    // A journal or log beside a damaged file belongs with it, and must never be played back into
    // the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const Path companion = Path(path).concat(suffix);
        std::error_code error;
        if (!std::filesystem::exists(companion, error)) continue;
        // SQLite finds these files by name, so they follow the new one: "a.db-wal" becomes
        // "a.db.damaged-wal". One that cannot be renamed is deleted.
        std::filesystem::rename(companion, Path(aside).concat(suffix), error);
        if (error) RemoveTree(companion, error);
    }
    return aside;
}

sqlite3* StartAfresh(sqlite3* damaged, const Path& path, std::string_view problem,
                     const RestoreDatabase& restore) {
    // The reason is often the damaged connection's own last error, which the next statement on it
    // replaces and closing it frees.
    const std::string reason(problem);
    const std::vector<std::string> schema = ReadSchema(damaged);
    // From here the caller's old connection is gone, even if a later step throws.
    sqlite3_close_v2(damaged);
    const Path aside = SetAsideDatabase(path);
    // Runs while no connection made here is open on the path. An empty function counts as nothing
    // restored.
    const bool restored = restore && restore(path);
    sqlite3* db = OpenDatabase(path);
    if (!restored) {
        for (const std::string& statement : schema) {
            // The result is not looked at, so a statement that fails costs only its own table or
            // index.
            sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
        }
    }
    LOG_WARNING("the database {} is damaged ({}); it is kept as {}, and {} is used", path.string(),
                reason, aside.string(), restored ? "the packed copy" : "a new one");
    return db;
}

}  // namespace zilun
