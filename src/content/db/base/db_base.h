#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/db/access/db_tool_base.h"
#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "framework/records/db_item_info.h"

namespace zilun {

/// One table of one SQLite database, with the row operations every database class shares.
///
/// On Android the database is opened once, when the class is made, and stays open; elsewhere each
/// operation opens the file before its statement and closes it afterwards.
///
/// Rows written here end with two bookkeeping columns: `date` (the local date as "2026.5.6") and
/// `addtime` (milliseconds as decimal text). Newest first is by `addtime`, the later row first
/// among equal ones; a table without `addtime` lists its last row first.
class DBBase {
public:
    static constexpr const char* KEY_id = "id";
    static constexpr const char* KEY_title = "title";
    static constexpr const char* KEY_translation = "translation";
    static constexpr const char* KEY_date = "date";
    static constexpr const char* KEY_addtime = "addtime";
    static constexpr const char* KEY_album = "album";
    static constexpr const char* KEY_pinyin = "pronunciation";
    static constexpr const char* KEY_year = "year";
    static constexpr const char* KEY_usage = "usage";
    static constexpr const char* KEY_common_use = "common_use";
    static constexpr const char* KEY_emotional = "emotional";
    static constexpr const char* KEY_structure = "structure";
    static constexpr const char* KEY_near_synonym = "near_synonym";
    static constexpr const char* KEY_antonym = "antonym";
    static constexpr const char* KEY_example = "example";
    static constexpr const char* KEY_correct_pronunciation = "correct_pronunciation";
    static constexpr const char* KEY_appreciation = "appreciation";
    static constexpr const char* KEY_text = "text";
    static constexpr const char* KEY_change = "change";

    virtual ~DBBase();

    std::string TABLE_NAME = "table_items";
    std::unique_ptr<DBToolBase> dbTool;
    std::string dbFileName;
    bool isNeedCopyFromAsset = false;  ///< Packed with the app and copied out before opening.
    int colLength = 0;

    /// Elsewhere than on Android: whether `CreateDb` writes the packed copy at the database path
    /// first, only when no file is there, or every time.
    enum class CopyOut { Never, WhenMissing, Always };
    CopyOut copyOut = CopyOut::Never;

    virtual void AddItem(const DBItemInfoPtr& info);
    /// Fills `info` from the current row when it is this class's record type.
    virtual void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row);
    /// An empty record of this class's type.
    virtual DBItemInfoPtr NewRecord() const;

    /// "SaveItem" in the cache folder.
    static std::string strSaveWordShotDir();
    /// The date without its year: "5.6" for "2026.5.6".
    static std::string getDateDisplay(const std::string& date);

    /// The bare file name on Android, where the host chooses the folder; elsewhere a path in the
    /// player's folder.
    std::string dbFilePath() const;
    /// Opens the player's copy, after taking it from the package as the class asks. A packed copy
    /// is checked first: a damaged one is named and nothing is taken from it, and the class reads
    /// as an empty table. A sound one that the player's folder cannot take (full, read-only) is
    /// read from memory for the rest of the run.
    void CreateDb();
    void OpenDB();
    void CloseDB();
    /// Makes the table, every column text, unless it exists. In a folder that refuses the write
    /// (a full disk still takes the new, empty file) the table is left to the first write, and
    /// until then the store reads as empty.
    void CreateTable(const Texts& item_col);
    /// Writes the packed "GameRes/" + file name at the database path: always, or only when no
    /// file is there. True when the packed copy is there now. `packed`, when given, holds the
    /// packed file's bytes already read, and the file is not read again.
    bool CopyDbFileFromResource(bool overwrite, const Bytes* packed = nullptr) const;

    bool DBEmpty();
    void ClearDB();
    void DeleteItemId(const std::string& id);
    bool IsItemExistId(const std::string& id);
    /// Fills `info` from the first row with that id; leaves it as it was when there is none.
    void GetItemById(DBItemInfoBase& info, const std::string& id);
    void GetItemByTitle(DBItemInfoBase& info, const std::string& title);

    /// Every row, newest first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllItem() {
        LOG_DEBUG("GetAllItem start read");
        std::vector<std::shared_ptr<T>> list = ReadRows<T>(SelectAllNewestFirst());
        LOG_DEBUG("GetAllItem:{}", list.size());
        return list;
    }

    /// The rows of that date, newest first.
    std::vector<DBItemInfoPtr> GetItemByDate(const std::string& date);
    /// One empty record per distinct date, newest first.
    std::vector<DBItemInfoPtr> GetAllDate();

protected:
    /// Whether the database is reached through the Android host: the bare file name, opened once.
    virtual bool usesHost() const;
    bool HasColumn(const std::string& name) const;
    /// " ORDER BY ..." for newest first; `grouped` orders groups by their newest row.
    std::string NewestFirst(bool grouped = false) const;
    std::string SelectAllNewestFirst() const;
    std::string WhereEquals(const std::string& column, const std::string& value) const;

    /// Opens, runs the selection, calls `read` on each row and closes, also on an error.
    template <class Read>
    int ForEachRow(const std::string& statement, Read&& read) {
        if (!TableReady(false)) return 0;
        Session session(*this);
        const SqlInfoPtr info = dbTool->ExecuteQuery(statement, false);
        int count = 0;
        if (dbTool->MoveToFirst(info)) {
            do {
                ++count;
                read(info);
            } while (dbTool->MoveToNext(info));
        }
        return count;
    }

    /// Each row of the selection read into a new T.
    template <class T>
    std::vector<std::shared_ptr<T>> ReadRows(const std::string& statement) {
        std::vector<std::shared_ptr<T>> list;
        ForEachRow(statement, [&](const SqlInfoPtr& row) {
            auto info = std::make_shared<T>();
            ReadInfo(*info, row);
            list.push_back(std::move(info));
        });
        return list;
    }
    /// The rows whose title or id holds `word`, which stands for itself; none for a blank word.
    template <class T>
    std::vector<std::shared_ptr<T>> SearchRows(const std::string& word) {
        if (word.empty()) return {};
        return ReadRows<T>(SelectWhereTitleOrIdHolds(word));
    }
    std::string SelectWhereTitleOrIdHolds(const std::string& word) const;

    /// Runs a statement without rows between an open and a close.
    void Exec(const std::string& statement);
    /// The one guard of a table that a refused write left unmade, under every read and write:
    /// a read finds nothing there (false), a write makes it first and throws when it cannot.
    bool TableReady(bool toWrite);
    /// Inserts `colLength` values: `leading`, empty ones, then the date and the time.
    void AddRowWithBookkeeping(const Texts& leading);
    /// The distinct values of a column, newest first.
    std::vector<std::string> DistinctNewestFirst(const std::string& column);

    Texts columns_;

private:
    /// Makes the table unless it exists; throws when it cannot.
    void MakeTable();
    /// The copy step and the open of the player's file; throws when the folder refuses them.
    /// `packed`: the packed file's bytes, when they have been read already.
    void OpenPlayersCopy(const Bytes* packed);
    /// From now on the statements run on `tool`, a database in memory that is never reopened.
    void UseInMemory(std::unique_ptr<DBToolBase> tool);

    bool inMemory_ = false;  ///< The statements run in memory, not on the player's file.

    bool tableMade_ = true;  ///< False while a refused write left the table unmade.

    struct Session {
        explicit Session(DBBase& db) : db(db) { db.OpenDB(); }
        ~Session() { db.CloseDB(); }
        DBBase& db;
    };
};

/// The row operations on one record type, keyed by `id`.
template <class Record>
class DBBaseTyped : public DBBase {
public:
    using DBBase::GetAllItem;
    using DBBase::GetItemByDate;
    using DBBase::GetItemById;

    DBItemInfoPtr NewRecord() const override { return std::make_shared<Record>(); }
    /// Reads `id` only.
    void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) override {
        if (auto* record = dynamic_cast<Record*>(&info))
            record->id = dbTool->GetString(row, KEY_id);
    }
    /// `id` (and the pronunciation of an idiom), then the bookkeeping columns.
    void AddItem(const DBItemInfoPtr& info) override {
        auto* record = dynamic_cast<Record*>(info.get());
        if (!record) return;
        if constexpr (requires { record->pronunciation; }) {
            AddRowWithBookkeeping({record->id, record->pronunciation});
        } else {
            AddRowWithBookkeeping({record->id});
        }
    }
    void DeleteItem(const Record& info) { DeleteItemId(info.id); }
    bool IsItemExist(const Record& info) { return IsItemExistId(info.id); }

    /// One record per distinct id, newest first.
    std::vector<std::shared_ptr<Record>> GetAllItem() { return OnePerValue(KEY_id, &Record::id); }
    /// One record per distinct date, with its date, newest first.
    std::vector<std::shared_ptr<Record>> GetAllDate() {
        return OnePerValue(KEY_date, &Record::date);
    }
    /// A new record from the first row with that id; an empty one when there is none.
    std::shared_ptr<Record> GetItemById(const std::string& id) {
        auto record = std::make_shared<Record>();
        DBBase::GetItemById(*record, id);
        return record;
    }

private:
    /// A new record per distinct value of the column, newest first, holding that value.
    std::vector<std::shared_ptr<Record>> OnePerValue(const char* column,
                                                     std::string Record::*field) {
        std::vector<std::shared_ptr<Record>> list;
        for (auto& value : DistinctNewestFirst(column)) {
            auto record = std::make_shared<Record>();
            (*record).*field = std::move(value);
            list.push_back(std::move(record));
        }
        return list;
    }
};

using DBBaseIdiom = DBBaseTyped<IdiomItemInfo>;
using DBBaseWord = DBBaseTyped<DBWordItemInfo>;

}  // namespace zilun
