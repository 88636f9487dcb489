#include "content/db/favourites/db_love.h"

#include "content/db/access/sql_text.h"
#include "engine/base/log.h"
#include "framework/app/settings/common.h"

namespace zilun {

void DBLoveBase::DeleteItem(const DBItemInfoBase&) {}
bool DBLoveBase::IsItemExist(const DBItemInfoBase&) { return false; }

void DBLoveBase::Open(const char* logLine, std::string fileName, const Texts& columns) {
    LOG_DEBUG("{}", logLine);
    TABLE_NAME = "table_items";
    dbFileName = std::move(fileName);
    isNeedCopyFromAsset = false;
    CreateDb();
    CreateTable(columns);
}

void DBLoveIdiom::Init() {
    Open("DBLoveIdiom main init", "LoveIdiom.db", {KEY_id, KEY_pinyin, KEY_date, KEY_addtime});
}

void DBLoveIdiom::AddItem(const DBItemInfoPtr& info) {
    const auto* idiom = dynamic_cast<const IdiomItemInfo*>(info.get());
    if (!idiom) return;
    LOG_DEBUG("Love AddItem id={}", idiom->id);
    AddRowWithBookkeeping({idiom->id, ""});
}

void DBLoveIdiom::ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) {
    if (auto* idiom = dynamic_cast<IdiomItemInfo*>(&info))
        idiom->id = dbTool->GetString(row, KEY_id);
}

void DBLoveIdiom::DeleteItem(const DBItemInfoBase& info) {
    if (const auto* idiom = dynamic_cast<const IdiomItemInfo*>(&info)) DeleteItemId(idiom->id);
}

bool DBLoveIdiom::IsItemExist(const DBItemInfoBase& info) {
    const auto* idiom = dynamic_cast<const IdiomItemInfo*>(&info);
    return idiom && IsItemExistId(idiom->id);
}

std::vector<std::shared_ptr<IdiomItemInfo>> DBLoveIdiom::GetItemListById(const std::string& id) {
    return ReadRows<IdiomItemInfo>(WhereEquals(KEY_id, id) + NewestFirst());
}

void DBLoveIdiom::GetItemByTitle(DBItemInfoBase& info, const std::string& title) {
    GetItemById(info, title);
}

template <class Record>
void DBLoveTwoPart<Record>::AddItem(const DBItemInfoPtr& info) {
    const auto* record = dynamic_cast<const Record*>(info.get());
    if (!record) return;
    if (withTips()) {
        AddRowWithBookkeeping({record->id, record->head, record->end, record->tips, record->type});
    } else {
        AddRowWithBookkeeping({record->id, record->head, record->end});
    }
}

template <class Record>
void DBLoveTwoPart<Record>::ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) {
    auto* record = dynamic_cast<Record*>(&info);
    if (!record) return;
    record->id = dbTool->GetString(row, KEY_id);
    record->head = dbTool->GetString(row, KEY_head);
    record->end = dbTool->GetString(row, KEY_end);
    if (withTips()) {
        record->tips = dbTool->GetString(row, KEY_tips);
        record->type = dbTool->GetString(row, KEY_type);
    }
}

template <class Record>
std::string DBLoveTwoPart<Record>::WhereHeadAndEnd(const Record& record) const {
    return " WHERE " + sql::Identifier(KEY_head) + " = " + sql::Literal(record.head) + " AND " +
           sql::Identifier(KEY_end) + " = " + sql::Literal(record.end);
}

template <class Record>
void DBLoveTwoPart<Record>::DeleteItem(const DBItemInfoBase& info) {
    const auto* record = dynamic_cast<const Record*>(&info);
    if (!record) return;
    Exec("DELETE FROM " + sql::Identifier(TABLE_NAME) + WhereHeadAndEnd(*record));
}

template <class Record>
bool DBLoveTwoPart<Record>::IsItemExist(const DBItemInfoBase& info) {
    const auto* record = dynamic_cast<const Record*>(&info);
    if (!record) return false;
    const int count =
        ForEachRow(sql::SelectAll(TABLE_NAME) + WhereHeadAndEnd(*record), [](const SqlInfoPtr&) {});
    LOG_DEBUG("IsItemExist count={}", count);
    return count > 0;
}

template class DBLoveTwoPart<DBInfoRiddle>;
template class DBLoveTwoPart<DBInfoXiehouyu>;

void DBLoveRiddle::Init() {
    Open("DBLoveRiddle main init", "LoveRiddle.db",
         {KEY_id, KEY_head, KEY_end, KEY_tips, KEY_type, KEY_date, KEY_addtime});
}

void DBLoveXiehouyu::Init() {
    Open("DBLoveXiehouyu main init", "LoveXiehouyu.db",
         {KEY_id, KEY_head, KEY_end, KEY_date, KEY_addtime});
}

void DBLoveold::Init() {
    LOG_DEBUG("DBLoveold main init");
    TABLE_NAME = "TableWord";
    dbFileName = "LoveDB_" + Common::appKeyName() + ".db";
    isNeedCopyFromAsset = false;
    CreateDb();
    CreateTable({KEY_id, KEY_date, KEY_addtime});
}

void DBLoveold::AddItem(const std::string& id) { Exec(sql::Insert(TABLE_NAME, {id, "", ""})); }

void DBLove::GetDB(const std::string& id) {
    gameId = id;
    if (id == "Idiom") {
        dBLove = &DBLoveIdiom::main();
    } else if (id == "Riddle") {
        dBLove = &DBLoveRiddle::main();
    } else if (id == "Xiehouyu") {
        dBLove = &DBLoveXiehouyu::main();
    }
}

void DBLove::AddItem(const DBItemInfoPtr& info) const {
    if (dBLove) dBLove->AddItem(info);
}

void DBLove::ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) const {
    if (dBLove) dBLove->ReadInfo(info, row);
}

void DBLove::DeleteItem(const DBItemInfoBase& info) const {
    if (dBLove) dBLove->DeleteItem(info);
}

void DBLove::ClearDB() const {
    if (dBLove) dBLove->ClearDB();
}

bool DBLove::IsItemExist(const DBItemInfoBase& info) const {
    return dBLove && dBLove->IsItemExist(info);
}

bool DBLove::DBEmpty() const { return dBLove && dBLove->DBEmpty(); }

void DBLove::GetAllItem(std::vector<ItemInfoPtr>& list) const {
    if (!dBLove) return;
    if (gameId == "Idiom") {
        for (auto& record : dBLove->GetAllItem<IdiomItemInfo>()) {
            auto level = std::make_shared<WordItemInfo>();
            level->title = record->title;
            level->id = record->id;
            LOG_DEBUG("UpdateList info.id={} info.title={}", level->id, level->title);
            level->dbInfo = std::move(record);
            list.push_back(std::move(level));
        }
        return;
    }
    auto appendAll = [&](auto records) {
        for (auto& record : records) {
            auto level = std::make_shared<WordItemInfo>();
            level->dbInfo = std::move(record);
            list.push_back(std::move(level));
        }
    };
    if (gameId == "Riddle") appendAll(dBLove->GetAllItem<DBInfoRiddle>());
    if (gameId == "Xiehouyu") appendAll(dBLove->GetAllItem<DBInfoXiehouyu>());
}

}  // namespace zilun
