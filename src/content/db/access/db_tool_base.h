#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/java/java.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zilun {

/// The rows of one statement's result, and where the reading stands.
struct SqlInfo {
    JavaObject obj;                    ///< The host's cursor, on Android.
    std::shared_ptr<sqlite3_stmt> sq;  ///< The prepared statement, elsewhere.
};

using SqlInfoPtr = std::shared_ptr<SqlInfo>;
using Texts = std::vector<std::string>;

/// Runs SQL text on one SQLite database and walks the rows of a result.
///
/// The statement builders are the same for every backend: they write values as quoted literals
/// and run what they build through `ExecSQL` (no rows) or `ExecuteQuery`. The base runs nothing.
class DBToolBase {
public:
    virtual ~DBToolBase() = default;

    virtual void CopyFromAsset(const std::string& dbfile);
    virtual void OpenDB(const std::string& dbfile);
    virtual void CloseDB();
    /// `isStep` runs a statement without rows at once; rows are reached by the moves.
    virtual SqlInfoPtr ExecuteQuery(const std::string& sqlQuery, bool isStep);
    virtual void ExecSQL(const std::string& sqlQuery);

    virtual SqlInfoPtr ReadFullTable(const std::string& tableName);
    virtual void InsertInto(const std::string& tableName, const Texts& values);
    /// Sets `cols[i]` to `colsValues[i]` in the rows whose `selectKey` is `selectValue`.
    virtual void UpdateInto(const std::string& tableName, const Texts& cols,
                            const Texts& colsValues, const std::string& selectKey,
                            const std::string& selectValue);
    /// Deletes the rows in which any of `cols` holds the value of the same position.
    virtual void Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues);
    virtual void DeleteContents(const std::string& tableName);
    virtual bool IsExitTable(const std::string& name);
    /// Nothing happens when the two lists differ in length.
    virtual void CreateTable(const std::string& name, const Texts& col, const Texts& colType);
    /// None when the condition lists differ in length.
    virtual SqlInfoPtr SelectWhere(const std::string& tableName, const Texts& items,
                                   const Texts& col, const Texts& operation, const Texts& values);

    /// Both stand on the next row and say whether there is one. The first call of either reaches
    /// the first row.
    virtual bool MoveToFirst(const SqlInfoPtr& info);
    virtual bool MoveToNext(const SqlInfoPtr& info);
    /// The empty text for a column the result lacks, and for a null.
    virtual std::string GetString(const SqlInfoPtr& info, const std::string& key);
};

/// Opens the file itself, with SQLite: the editor and desktop builds.
///
/// A file that SQLite reports damaged (at its first open, by a quick check, or by any statement
/// later) is set aside under another name and a new one is used: what `restorePacked` writes, or
/// else an empty one with the same tables. A statement that met the damage before it gave a row
/// runs again on the new file.
class DBToolSqliteFile final : public DBToolBase {
public:
    ~DBToolSqliteFile() override;

    /// Puts the packed copy at the path of a file set aside; true when it did. None: no copy.
    std::function<bool(const std::string& path)> restorePacked;

    /// Any failure to open other than damage is left to the statements that follow.
    void OpenDB(const std::string& path) override;
    /// Runs the statements on a copy of `bytes` in memory, a new empty database when there are
    /// none: no file is read or written, and changes last until the close. Gives what SQLite's
    /// quick check finds wrong with the bytes, or "" when nothing.
    std::string OpenInMemory(ByteSpan bytes);
    void CloseDB() override;
    SqlInfoPtr ExecuteQuery(const std::string& sqlQuery, bool isStep) override;
    void ExecSQL(const std::string& sqlQuery) override;
    bool MoveToFirst(const SqlInfoPtr& info) override;
    bool MoveToNext(const SqlInfoPtr& info) override;
    std::string GetString(const SqlInfoPtr& info, const std::string& key) override;

private:
    bool Step(const SqlInfoPtr& info);
    /// The statement on the open file; damage at this point sets the file aside and tries again.
    std::shared_ptr<sqlite3_stmt> Prepare(const std::string& sqlQuery);
    void StartAfresh(std::string_view problem);
    /// Throws the error of that SQLite code, telling first of a refused write.
    [[noreturn]] static void Fail(int code, std::string_view message);
    [[noreturn]] void Fail(sqlite3* db, const char* sql) const;

    sqlite3* db_ = nullptr;
    int openFailure_ = 0;      ///< What the last open gave: SQLite's code.
    std::string path_;         ///< The file open now, or last; "" for a database in memory.
    std::string checkedPath_;  ///< The file last found sound, so it is checked once.
};

class Sql;

/// Sends everything to the Android host's database class through the Java bridge.
class DBToolSystem final : public DBToolBase {
public:
    DBToolSystem();
    ~DBToolSystem() override;

    void CopyFromAsset(const std::string& dbfile) override;
    void OpenDB(const std::string& dbfile) override;
    void CloseDB() override;
    SqlInfoPtr ExecuteQuery(const std::string& sqlQuery, bool isStep) override;
    void ExecSQL(const std::string& sqlQuery) override;
    bool MoveToFirst(const SqlInfoPtr& info) override;
    bool MoveToNext(const SqlInfoPtr& info) override;
    std::string GetString(const SqlInfoPtr& info, const std::string& key) override;

private:
    Sql& db();

    std::unique_ptr<Sql> db_;
};

}  // namespace zilun
