#include "content/db/dictionary/db_idiom.h"

#include "content/db/access/sql_text.h"
#include "engine/base/log.h"
#include "framework/app/settings/common.h"

namespace zilun {

Texts DBIdiom::Columns() {
    return {KEY_id,           KEY_title,
            KEY_pinyin,       KEY_album,
            KEY_translation,  KEY_year,
            KEY_usage,        KEY_common_use,
            KEY_emotional,    KEY_structure,
            KEY_near_synonym, KEY_antonym,
            KEY_example,      KEY_correct_pronunciation};
}

void DBIdiom::Init() {
    LOG_DEBUG("DBIdiom main init");
    TABLE_NAME = "TableIdiom";
    dbFileName = "Idiom.db";
    isNeedCopyFromAsset = true;
    copyOut = CopyOut::WhenMissing;
    CreateDb();
    CreateTable(Columns());
}

void DBIdiom::AddItem(const DBItemInfoPtr& info) {
    const auto* idiom = dynamic_cast<const IdiomItemInfo*>(info.get());
    if (!idiom) return;
    Exec(sql::Insert(TABLE_NAME, {idiom->id, idiom->title, idiom->pronunciation, idiom->album,
                                  idiom->translation, idiom->year, idiom->usage, idiom->common_use,
                                  idiom->emotional, idiom->structure, idiom->near_synonym,
                                  idiom->antonym, idiom->example, idiom->correct_pronunciation}));
}

void DBIdiom::ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) {
    auto* idiom = dynamic_cast<IdiomItemInfo*>(&info);
    if (!idiom) return;
    idiom->id = dbTool->GetString(row, KEY_id);
    idiom->title = dbTool->GetString(row, KEY_title);
    idiom->pronunciation = dbTool->GetString(row, KEY_pinyin);
    idiom->album = dbTool->GetString(row, KEY_album);
    idiom->translation = dbTool->GetString(row, KEY_translation);
    idiom->year = dbTool->GetString(row, KEY_year);
    idiom->usage = dbTool->GetString(row, KEY_usage);
    idiom->common_use = dbTool->GetString(row, KEY_common_use);
    idiom->emotional = dbTool->GetString(row, KEY_emotional);
    idiom->structure = dbTool->GetString(row, KEY_structure);
    idiom->near_synonym = dbTool->GetString(row, KEY_near_synonym);
    idiom->antonym = dbTool->GetString(row, KEY_antonym);
    idiom->example = dbTool->GetString(row, KEY_example);
    idiom->correct_pronunciation = dbTool->GetString(row, KEY_correct_pronunciation);
    LOG_DEBUG("DBIdiom ReadInfo   dbinfo.id={}", idiom->id);
}

std::vector<std::shared_ptr<IdiomItemInfo>> DBIdiom::GetItemListById(const std::string& id) {
    return ReadRows<IdiomItemInfo>(WhereEquals(KEY_id, id) + NewestFirst());
}

std::vector<std::shared_ptr<IdiomItemInfo>> DBIdiom::Search(const std::string& word) {
    return SearchRows<IdiomItemInfo>(word);
}

Texts DBWordTable::Columns() { return {KEY_id, KEY_title, KEY_translation, KEY_change}; }

std::string DBWordTable::FileNameOfAppKey() { return "Word_" + Common::appKeyName() + ".db"; }

void DBWordTable::AddItem(const DBItemInfoPtr& info) {
    const auto* word = dynamic_cast<const DBWordItemInfo*>(info.get());
    if (!word) return;
    Exec(sql::Insert(TABLE_NAME, {word->id, word->title, word->translation, word->change}));
}

void DBWordTable::ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) {
    auto* word = dynamic_cast<DBWordItemInfo*>(&info);
    if (!word) return;
    word->id = dbTool->GetString(row, KEY_id);
    word->title = dbTool->GetString(row, KEY_title);
    word->translation = dbTool->GetString(row, KEY_translation);
    word->change = dbTool->GetString(row, KEY_change);
}

std::vector<WordItemInfoPtr> DBWordTable::GetAllWord() {
    std::vector<WordItemInfoPtr> list;
    LOG_DEBUG("GetAllItem start read");
    for (auto& id : DistinctNewestFirst(KEY_id)) {
        LOG_DEBUG("GetAllItem reading");
        auto level = std::make_shared<WordItemInfo>();
        auto word = std::make_shared<DBWordItemInfo>();
        word->id = id;
        level->id = std::move(id);
        level->dbInfo = std::move(word);
        list.push_back(std::move(level));
    }
    LOG_DEBUG("GetAllItem:{}", list.size());
    return list;
}

std::vector<WordItemInfoPtr> DBWordTable::GetAllDate() {
    std::vector<WordItemInfoPtr> list;
    for (auto& date : DistinctNewestFirst(KEY_date)) {
        auto level = std::make_shared<WordItemInfo>();
        auto word = std::make_shared<DBWordItemInfo>();
        word->date = std::move(date);
        level->dbInfo = std::move(word);
        list.push_back(std::move(level));
    }
    LOG_DEBUG("GetAllDate:{}", list.size());
    return list;
}

std::vector<WordItemInfoPtr> DBWordTable::ItemsWhere(const std::string& column,
                                                     const std::string& value) {
    std::vector<WordItemInfoPtr> list;
    if (!HasColumn(column)) return list;
    ForEachRow(WhereEquals(column, value) + NewestFirst(), [&](const SqlInfoPtr& row) {
        auto word = std::make_shared<DBWordItemInfo>();
        ReadInfo(*word, row);
        auto level = std::make_shared<WordItemInfo>();
        level->id = word->id;
        level->dbInfo = std::move(word);
        list.push_back(std::move(level));
    });
    LOG_DEBUG("GetItemsOfDate:{}", list.size());
    return list;
}

std::vector<WordItemInfoPtr> DBWordTable::GetItemsOfDate(const std::string& date) {
    return ItemsWhere(KEY_date, date);
}

std::vector<WordItemInfoPtr> DBWordTable::GetItemsOfWord(const std::string& word) {
    return ItemsWhere(KEY_id, word);
}

std::vector<std::shared_ptr<DBWordItemInfo>> DBWordTable::Search(const std::string& word) {
    return SearchRows<DBWordItemInfo>(word);
}

void DBWord::Init() {
    LOG_DEBUG("DBWord main init");
    TABLE_NAME = "TableWord";
    dbFileName = FileNameOfAppKey();
    isNeedCopyFromAsset = false;
    copyOut = CopyOut::Always;
    CreateDb();
    CreateTable(Columns());
}

void WordDB::Init() {
    LOG_DEBUG("DBWord main init");
    TABLE_NAME = "TableWord";
    fileName = FileNameOfAppKey();
    dbFileName = fileName;
    isNeedCopyFromAsset = false;
    copyOut = CopyOut::Always;
    CreateDb();
    CreateTable(Columns());
}

void DBHistory::Init() {
    LOG_DEBUG("DBHistory main init");
    TABLE_NAME = "table_items";
    dbFileName = "DBHistory222.db";
    isNeedCopyFromAsset = false;
    CreateDb();
    CreateTable({KEY_id, KEY_pinyin, KEY_date, KEY_addtime});
}

}  // namespace zilun
