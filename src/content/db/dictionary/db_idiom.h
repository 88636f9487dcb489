#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/db/base/db_base.h"
#include "engine/base/singleton.h"
#include "framework/records/word_item_info.h"

namespace zilun {

/// The idiom dictionary packed with the app.
class DBIdiom : public DBBase, public Singleton<DBIdiom> {
public:
    static Texts Columns();

    void Init();
    /// All 14 columns, in table order.
    void AddItem(const DBItemInfoPtr& info) override;
    void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) override;
    DBItemInfoPtr NewRecord() const override { return std::make_shared<IdiomItemInfo>(); }

    std::vector<std::shared_ptr<IdiomItemInfo>> GetItemListById(const std::string& id);
    /// The idioms whose title or id contains `word`; none for a blank word.
    std::vector<std::shared_ptr<IdiomItemInfo>> Search(const std::string& word);
};

/// The table of a word dictionary: `id`, `title`, `translation`, `change`.
class DBWordTable : public DBBaseWord {
public:
    static Texts Columns();

    void AddItem(const DBItemInfoPtr& info) override;
    void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) override;

    /// One level record per distinct word, newest first.
    std::vector<WordItemInfoPtr> GetAllWord();
    /// One record per distinct date, newest first, its `dbInfo` holding the date.
    std::vector<WordItemInfoPtr> GetAllDate();
    std::vector<WordItemInfoPtr> GetItemsOfDate(const std::string& date);
    std::vector<WordItemInfoPtr> GetItemsOfWord(const std::string& word);
    std::vector<std::shared_ptr<DBWordItemInfo>> Search(const std::string& word);

protected:
    /// "Word_" + the app key + ".db".
    static std::string FileNameOfAppKey();
    std::vector<WordItemInfoPtr> ItemsWhere(const std::string& column, const std::string& value);
};

/// The word dictionary of the app key. Android opens the packed file by its bare name.
class DBWord : public DBWordTable, public Singleton<DBWord> {
public:
    void Init();
};

/// A second word dictionary, kept as a file of its own in the player's folder on every platform.
class WordDB : public DBWordTable, public Singleton<WordDB> {
public:
    void Init();

    std::string fileName;

protected:
    bool usesHost() const override { return false; }
};

/// A history of idioms.
class DBHistory : public DBBaseIdiom, public Singleton<DBHistory> {
public:
    void Init();
};

}  // namespace zilun
