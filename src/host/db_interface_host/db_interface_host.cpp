/*
 * Keeps SQLite databases as files in one folder, seeds them from copies packed with the app, and
 * runs the game's statements on them. ExecSQL and Query both go through Run, which prepares and
 * steps a statement and, on damage, lets the HostDatabase swap its file and handle before one more
 * try. Query copies the whole result into a cursor, so reading it needs no open database. The
 * database opened last is remembered without being owned, which is how CloseDB finds it.
 */
#include "host/db_interface_host/db_interface_host.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/storage/database_file.h"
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
        RemoveTree(Path(path.string() + suffix), ignored);
    }
}

void MakeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        ReportRefusedWrite();
        throw StorageError(StorageFault::RefusedWrite,
                           fmt::format("the player's folder {} cannot be written: {}",
                                       folder.string(), error.message()));
    }
}

// The companions go before the write, so the new file never stands beside an old journal that
// SQLite would replay into it on opening.
void PutInPlace(const Path& path, const Bytes& bytes) {
    RemoveCompanions(path);
    WriteFileAtomically(path, bytes);
}

[[noreturn]] void Fail(sqlite3* db, const std::string& sql) {
    const Path file = sqlite3_db_filename(db, "main");
    // Code and message are those of the connection's latest failure, so no other SQLite call may
    // run on `db` between the failing one and this.
    const int code = sqlite3_extended_errcode(db);
    if (FaultOf(code) == StorageFault::RefusedWrite) {
        // The disk's refusal, not a fault of the statement: say so in the player's words.
        ThrowStorageFault(code, fmt::format("the player's folder {} cannot be written: {} "
                                            "(keeping {})",
                                            file.parent_path().string(), sqlite3_errmsg(db),
                                            file.filename().string()));
    }
    ThrowStorageFault(
        code, fmt::format("Database {}: {} in: {}", file.string(), sqlite3_errmsg(db), sql));
}

sqlite3* OpenHandle(HostDatabase& db, const std::string& sql) {
    if (!db.isOpen()) throw Error("The database {} is closed: {}", db.path().string(), sql);
    return db.handle();
}

/// Puts the packed database of that name at `path`, when the app has one.
RestoreDatabase RestorePacked(const std::string& name) {
    // The name is captured by value, as the function may outlive the caller's string. It gives
    // false, leaving `path` untouched, when the app packs no such database.
    return [name](const Path& path) {
        const auto packed = PackedDatabase(name);
        if (packed) PutInPlace(path, *packed);
        return packed.has_value();
    };
}

/// Runs the first statement of `sql` (text after it is not run), handing each row to `read`.
/// Damage met on the way sets the file aside, and the statement runs once more on the new one,
/// after `restart`.
template <class Restart, class Read>
void Run(HostDatabase& db, const std::string& sql, Restart&& restart, Read&& read) {
    for (bool retried = false;; retried = true) {
        // Fetched anew in each round, because StartAfresh replaces the handle.
        sqlite3* handle = OpenHandle(db, sql);
        sqlite3_stmt* raw = nullptr;
        int rc =
            sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
        // Finalizes the statement on every way out, also when a callback throws; after a failed
        // prepare the pointer is null, which SQLite accepts.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw,
                                                                              &sqlite3_finalize);
        if (rc == SQLITE_OK) {
            // Runs before the first row of each round, so that a caller collecting rows can drop
            // those read before the damage was met.
            restart(statement.get());
            while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) read(statement.get());
            if (rc == SQLITE_DONE) return;
        }
        // Only damage in the first round earns a second one; damage met again, or any other error,
        // throws.
        if (retried || !IsDamageCode(rc)) Fail(handle, sql);
        db.StartAfresh(sqlite3_errmsg(handle));
    }
}

}  // namespace

void HostDatabase::Close() {
    // The member is null before the handle closes, so a second Close, or the destructor after one,
    // does nothing.
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

void HostDatabase::StartAfresh(std::string_view problem) {
    const std::string name = path_.filename().string();
    // The old handle is given away first: if the restart throws, `db_` stays null, the database
    // counts as closed and the handle is not closed twice.
    db_ = zilun::StartAfresh(std::exchange(db_, nullptr), path_, problem, RestorePacked(name));
}

int HostCursor::getColumnIndex(const std::string& name) const {
    // Names are compared exactly, case included, and of two columns with the same name the first
    // is found.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& HostCursor::getString(int column) const {
    // With 2 rows, positions 0 and 1 can be read; -1 (not yet moved) and 2 (past the end) throw.
    if (position_ < 0 || position_ >= getCount()) {
        throw Error("Cursor at row {} of {} has no row to read", position_, getCount());
    }
    if (column < 0 || column >= static_cast<int>(columns_.size())) {
        throw Error("Cursor has no column {}", column);
    }
    return rows_[static_cast<std::size_t>(position_)][static_cast<std::size_t>(column)];
}

bool HostCursor::moveToFirst() {
    // For an empty result this position equals the count, so a read after the false return still
    // throws.
    position_ = 0;
    return !rows_.empty();
}

bool HostCursor::moveToNext() {
    // The position stops at the count: with 2 rows the calls go from -1 to 0, 1 and 2, the last
    // giving false, as does each call after it.
    if (position_ < getCount()) ++position_;
    return position_ < getCount();
}

Path DBInterfaceHost::Folder() { return Application::main().options().dataFolder / "databases"; }

Path DBInterfaceHost::PathOf(const std::string& name) {
    const Path file(name);
    // A name with a folder in it differs from its own last part ("a/b.db" against "b.db"), which
    // keeps the files directly in the folder. "." and ".." equal theirs, so they are refused by
    // name.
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
    // An identical file is left alone together with its companions; any difference, the player's
    // own changes included, means replacement.
    if (ReadFile(path) == packed) return;
    MakeFolder(Folder());
    PutInPlace(path, *packed);
}

std::shared_ptr<HostDatabase> DBInterfaceHost::OpenDB(const std::string& name) {
    const Path path = PathOf(name);
    MakeFolder(Folder());
    // Only a missing file is filled from the packed copy; an existing one keeps the player's data,
    // even when the app packs a different one.
    const auto packed = std::filesystem::exists(path) ? std::nullopt : PackedDatabase(name);
    if (packed) PutInPlace(path, *packed);

    sqlite3* db = OpenDatabase(path);
    // Checked before anyone gets the handle; the restart takes the damaged one and gives back its
    // replacement.
    if (const int check = QuickCheck(db); IsDamageCode(check)) {
        db = StartAfresh(db, path, QuickCheckProblem(check), RestorePacked(name));
    }
    auto database = std::make_shared<HostDatabase>(db, path);
    HostState::main().last = database;
    return database;
}

void DBInterfaceHost::CloseDB() {
    // Reaches just the latest opened database, and nothing if its owners have let it go. Owners
    // that remain hold a closed object, on which further statements throw.
    if (auto database = HostState::main().last.lock()) database->Close();
}

void DBInterfaceHost::ExecSQL(HostDatabase& db, const std::string& sql) {
    Run(
        db, sql, [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

std::shared_ptr<HostCursor> DBInterfaceHost::Query(HostDatabase& db, const std::string& sql) {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    const auto restart = [&](sqlite3_stmt* statement) {
        columns.clear();
        rows.clear();
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            columns.emplace_back(sqlite3_column_name(statement, i));
    };
    const auto read = [&](sqlite3_stmt* statement) {
        auto& row = rows.emplace_back();
        row.reserve(columns.size());
        for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
            // The text is asked for before its size, so the bytes counted are those of the UTF-8
            // form. Passing the size keeps zero bytes inside a value.
            const auto* text = sqlite3_column_text(statement, i);
            row.emplace_back(
                text ? reinterpret_cast<const char*>(text) : "",
                text ? static_cast<std::size_t>(sqlite3_column_bytes(statement, i)) : 0);
        }
    };
    Run(db, sql, restart, read);
    return std::make_shared<HostCursor>(std::move(columns), std::move(rows));
}

std::string DBInterfaceHost::QueryTest(const std::string& sql) {
    // SQLite wants a closing semicolon, so the text is tried with one added too: "SELECT 1" passes
    // on the second try, while "SELECT 'a" fails both, the semicolon falling inside the open
    // quote.
    return sqlite3_complete(sql.c_str()) || sqlite3_complete((sql + ";").c_str()) ? "complete"
                                                                                  : "incomplete";
}

std::string DBInterfaceHost::QueryTest2(const std::string& sql) {
    return std::to_string(sql.size()) + " bytes";
}

}  // namespace zilun
