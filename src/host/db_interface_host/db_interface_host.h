#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

struct sqlite3;

namespace zilun {

/// One open SQLite file of the player's folder.
class HostDatabase {
public:
    HostDatabase(sqlite3* db, Path path) : db_(db), path_(std::move(path)) {}
    HostDatabase(const HostDatabase&) = delete;
    HostDatabase& operator=(const HostDatabase&) = delete;
    ~HostDatabase() { Close(); }

    void Close();
    /// Sets the damaged file aside and goes on with a new one: the packed copy, or an empty one
    /// with the same tables.
    void StartAfresh(std::string_view problem);
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    const Path& path() const { return path_; }

private:
    sqlite3* db_;
    Path path_;
};

/// The rows of a query, read whole, and a position that starts before the first row.
class HostCursor {
public:
    HostCursor(std::vector<std::string> columns, std::vector<std::vector<std::string>> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}

    int getCount() const { return static_cast<int>(rows_.size()); }
    /// -1 for a column the result lacks.
    int getColumnIndex(const std::string& name) const;
    /// Throws unless the cursor stands on a row and the column exists. A null reads as "".
    const std::string& getString(int column) const;
    bool moveToFirst();
    bool moveToNext();

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
    int position_ = -1;
};

/// The host's database class: SQLite files in "databases" of the player's folder, named by bare
/// file names. A database packed with the app is "GameRes/" + its name in the asset folder.
class DBInterfaceHost {
public:
    static constexpr const char* JAVA_CLASS = "com.keltra.common.DBInterfaceHost";

    static Path Folder();
    /// The file of a bare database name; any other name throws.
    static Path PathOf(const std::string& name);

    /// Puts the packed database in place when the player's copy differs, whole or not at all.
    static void CopyFromAsset(const std::string& name);
    /// Opens the named database, made from the packed one when the player has none, else empty.
    /// A file that SQLite reports damaged, by a quick check here or by any statement later, is
    /// set aside under another name and started afresh from the packed one, else empty with the
    /// same tables; a statement that met the damage runs again on the new file.
    static std::shared_ptr<HostDatabase> OpenDB(const std::string& name);
    /// Closes the database opened last.
    static void CloseDB();
    /// Runs one statement; an error throws with SQLite's message.
    static void ExecSQL(HostDatabase& db, const std::string& sql);
    static std::shared_ptr<HostCursor> Query(HostDatabase& db, const std::string& sql);
    /// Whether the text is one whole statement; touches no database.
    static std::string QueryTest(const std::string& sql);
    /// The number of bytes of the statement.
    static std::string QueryTest2(const std::string& sql);
};

}  // namespace zilun
