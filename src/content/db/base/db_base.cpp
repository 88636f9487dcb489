#include "content/db/base/db_base.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "content/db/access/sql_text.h"
#include "content/db/base/db_clock.h"
#include "engine/base/error.h"
#include "engine/storage/files.h"
#include "engine/system/application.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {

DBBase::~DBBase() = default;

void DBBase::AddItem(const DBItemInfoPtr&) {}
void DBBase::ReadInfo(DBItemInfoBase&, const SqlInfoPtr&) {}
DBItemInfoPtr DBBase::NewRecord() const { return std::make_shared<DBItemInfoBase>(); }

std::string DBBase::strSaveWordShotDir() {
    return (Application::main().options().cacheFolder / "SaveItem").string();
}

std::string DBBase::getDateDisplay(const std::string& date) {
    const auto dot = date.find('.');
    return dot == std::string::npos ? date : date.substr(dot + 1);
}

bool DBBase::usesHost() const { return Application::main().platform() == Platform::Android; }

std::string DBBase::dbFilePath() const {
    if (usesHost()) return dbFileName;
    // The player's folder rather than the cache, which is emptied at every start.
    std::string path = (Application::main().options().dataFolder / dbFileName).string();
    LOG_DEBUG("appDBPath={}", path);
    return path;
}

namespace {

std::string PackedPath(const std::string& fileName) { return "GameRes/" + fileName; }

/// The database packed with the app, open in memory, and what its check found wrong.
struct PackedCopy {
    std::unique_ptr<DBToolSqliteFile> memory = std::make_unique<DBToolSqliteFile>();
    std::optional<Bytes> bytes;  ///< The file as packed, for the player's copy.
    std::string problem;
};

/// None when the app packs no database of that name.
std::optional<PackedCopy> ReadPackedCopy(const std::string& fileName) {
    const std::string packed = PackedPath(fileName);
    if (!FileUtil::FileIsExistAsset(packed)) return std::nullopt;
    PackedCopy copy;
    copy.bytes = FileUtil::ReadDataAsset(packed);
    copy.problem = copy.bytes ? copy.memory->OpenInMemory(*copy.bytes) : "the file is empty";
    return copy;
}

}  // namespace

void DBBase::CreateDb() {
    inMemory_ = false;
    std::optional<PackedCopy> packed = ReadPackedCopy(dbFileName);
    if (packed && !packed->problem.empty()) {
        // Taking a damaged copy out would only have it set aside as damage, at every start.
        LOG_WARNING("the packed database {} is damaged ({}); the game goes on without it",
                    PackedPath(dbFileName), packed->problem);
        auto empty = std::make_unique<DBToolSqliteFile>();
        empty->OpenInMemory({});
        UseInMemory(std::move(empty));
        return;
    }
    try {
        OpenPlayersCopy(packed && packed->bytes ? &*packed->bytes : nullptr);
    } catch (const std::exception& error) {
        if (!packed) throw;
        LOG_WARNING(
            "{}: the player's copy cannot be made or brought up to date ({}); the packed "
            "copy is read until the game ends",
            dbFileName, error.what());
        UseInMemory(std::move(packed->memory));
    }
}

void DBBase::OpenPlayersCopy(const Bytes* packed) {
    if (usesHost()) {
        dbTool = std::make_unique<DBToolSystem>();
        if (isNeedCopyFromAsset) dbTool->CopyFromAsset(dbFilePath());
        dbTool->OpenDB(dbFilePath());
    } else {
        if (copyOut != CopyOut::Never) CopyDbFileFromResource(copyOut == CopyOut::Always, packed);
        auto tool = std::make_unique<DBToolSqliteFile>();
        // A file set aside as damaged is replaced by the packed copy, when the app has one.
        tool->restorePacked = [this](const std::string&) { return CopyDbFileFromResource(false); };
        dbTool = std::move(tool);
        std::filesystem::create_directories(Application::main().options().dataFolder);
        dbTool->OpenDB(dbFilePath());
    }
    CloseDB();
}

void DBBase::UseInMemory(std::unique_ptr<DBToolBase> tool) {
    dbTool = std::move(tool);
    inMemory_ = true;
}

void DBBase::OpenDB() {
    if (!usesHost() && !inMemory_) dbTool->OpenDB(dbFilePath());
}

void DBBase::CloseDB() {
    if (!usesHost() && !inMemory_) dbTool->CloseDB();
}

void DBBase::CreateTable(const Texts& item_col) {
    colLength = static_cast<int>(item_col.size());
    columns_ = item_col;
    try {
        MakeTable();
    } catch (const StorageError& error) {
        if (error.fault() != StorageFault::RefusedWrite) throw;
        tableMade_ = false;
        LOG_WARNING("{}: the table {} is made at the first write: {}", dbFileName, TABLE_NAME,
                    error.what());
    }
}

void DBBase::MakeTable() {
    Session session(*this);
    const Texts types(columns_.size(), "text");
    if (!dbTool->IsExitTable(TABLE_NAME)) dbTool->CreateTable(TABLE_NAME, columns_, types);
    tableMade_ = true;
}

bool DBBase::CopyDbFileFromResource(bool overwrite, const Bytes* packed) const {
    const Path path = Application::main().options().dataFolder / dbFileName;
    if (!overwrite && std::filesystem::exists(path)) return false;
    std::optional<Bytes> read;
    if (!packed) {
        const std::string packedPath = PackedPath(dbFileName);
        if (!FileUtil::FileIsExistAsset(packedPath))
            return false;  // nothing packed: the table starts empty
        read = FileUtil::ReadDataAsset(packedPath);
        if (!read) return false;
        packed = &*read;
    }
    std::filesystem::create_directories(path.parent_path());
    if (ReadFile(path) != *packed) WriteFileAtomically(path, *packed);
    return true;
}

bool DBBase::HasColumn(const std::string& name) const {
    return std::find(columns_.begin(), columns_.end(), name) != columns_.end();
}

std::string DBBase::NewestFirst(bool grouped) const {
    if (HasColumn(KEY_addtime)) {
        return grouped ? " ORDER BY max(\"addtime\") DESC, max(rowid) DESC"
                       : " ORDER BY \"addtime\" DESC, rowid DESC";
    }
    return grouped ? " ORDER BY max(rowid) DESC" : " ORDER BY rowid DESC";
}

std::string DBBase::SelectAllNewestFirst() const {
    return sql::SelectAll(TABLE_NAME) + NewestFirst();
}

std::string DBBase::WhereEquals(const std::string& column, const std::string& value) const {
    return sql::SelectAll(TABLE_NAME) + " WHERE " + sql::Identifier(column) + " = " +
           sql::Literal(value);
}

std::string DBBase::SelectWhereTitleOrIdHolds(const std::string& word) const {
    return sql::SelectAll(TABLE_NAME) + " WHERE " + sql::ContainsCondition(KEY_title, word) +
           " OR " + sql::ContainsCondition(KEY_id, word);
}

bool DBBase::TableReady(bool toWrite) {
    if (!tableMade_ && toWrite) MakeTable();
    return tableMade_;
}

void DBBase::Exec(const std::string& statement) {
    TableReady(true);
    Session session(*this);
    dbTool->ExecSQL(statement);
}

bool DBBase::DBEmpty() {
    return ForEachRow("SELECT " + sql::Identifier(KEY_id) + " FROM " + sql::Identifier(TABLE_NAME) +
                          NewestFirst() + " LIMIT 1",
                      [](const SqlInfoPtr&) {}) == 0;
}

// A table not made holds no rows to take away.
void DBBase::ClearDB() {
    if (!TableReady(false)) return;
    Session session(*this);
    dbTool->DeleteContents(TABLE_NAME);
}

void DBBase::DeleteItemId(const std::string& id) {
    if (!TableReady(false)) return;
    Session session(*this);
    dbTool->Delete(TABLE_NAME, {KEY_id}, {id});
}

bool DBBase::IsItemExistId(const std::string& id) {
    const int count = ForEachRow(WhereEquals(KEY_id, id), [](const SqlInfoPtr&) {});
    LOG_DEBUG("IsItemExist count={}", count);
    return count > 0;
}

void DBBase::GetItemById(DBItemInfoBase& info, const std::string& id) {
    const std::string statement = WhereEquals(KEY_id, id) + " LIMIT 1";
    LOG_DEBUG("GetItemById strsql={}", statement);
    if (ForEachRow(statement, [&](const SqlInfoPtr& row) { ReadInfo(info, row); }) == 0) {
        LOG_DEBUG("GetItemById MoveToFirst fail");
    }
}

void DBBase::GetItemByTitle(DBItemInfoBase& info, const std::string& title) {
    ForEachRow(WhereEquals(KEY_title, title) + " LIMIT 1",
               [&](const SqlInfoPtr& row) { ReadInfo(info, row); });
}

std::vector<DBItemInfoPtr> DBBase::GetItemByDate(const std::string& date) {
    std::vector<DBItemInfoPtr> list;
    if (!HasColumn(KEY_date)) return list;
    ForEachRow(WhereEquals(KEY_date, date) + NewestFirst(), [&](const SqlInfoPtr& row) {
        auto info = NewRecord();
        ReadInfo(*info, row);
        list.push_back(std::move(info));
    });
    return list;
}

std::vector<DBItemInfoPtr> DBBase::GetAllDate() {
    std::vector<DBItemInfoPtr> list;
    for (std::size_t i = DistinctNewestFirst(KEY_date).size(); i > 0; --i) {
        list.push_back(std::make_shared<DBItemInfoBase>());
    }
    return list;
}

std::vector<std::string> DBBase::DistinctNewestFirst(const std::string& column) {
    std::vector<std::string> values;
    if (!HasColumn(column)) return values;
    const std::string name = sql::Identifier(column);
    ForEachRow("SELECT " + name + " FROM " + sql::Identifier(TABLE_NAME) + " GROUP BY " + name +
                   NewestFirst(true),
               [&](const SqlInfoPtr& row) { values.push_back(dbTool->GetString(row, column)); });
    return values;
}

void DBBase::AddRowWithBookkeeping(const Texts& leading) {
    Texts values(static_cast<std::size_t>(std::max(colLength, 0)));
    for (std::size_t i = 0; i < leading.size() && i + 2 < values.size(); ++i)
        values[i] = leading[i];
    if (values.size() >= 2) {
        const auto now = Clock::main().localTime();
        values[values.size() - 2] = DateText(now);
        LOG_DEBUG("date:{}", values[values.size() - 2]);
        values.back() = std::to_string(Common::GetCurrentTimeMs());
    }
    Exec(sql::Insert(TABLE_NAME, values));
}

}  // namespace zilun
