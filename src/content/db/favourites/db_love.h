#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/db/base/db_base.h"
#include "engine/base/singleton.h"
#include "framework/records/word_item_info.h"

namespace zilun {

/// A favourites store: a small database of its own, made empty on first use and kept.
/// A record of another type than the store's is neither stored nor found.
class DBLoveBase : public DBBase {
public:
    virtual void DeleteItem(const DBItemInfoBase& info);
    virtual bool IsItemExist(const DBItemInfoBase& info);

protected:
    /// Sets the file and table and makes them when missing.
    void Open(const char* logLine, std::string fileName, const Texts& columns);
};

/// Favourite idioms, keyed by id.
class DBLoveIdiom : public DBLoveBase, public Singleton<DBLoveIdiom> {
public:
    void Init();
    /// Keeps the id alone; the dictionary holds the rest.
    void AddItem(const DBItemInfoPtr& info) override;
    void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) override;
    DBItemInfoPtr NewRecord() const override { return std::make_shared<IdiomItemInfo>(); }
    void DeleteItem(const DBItemInfoBase& info) override;
    bool IsItemExist(const DBItemInfoBase& info) override;

    std::vector<std::shared_ptr<IdiomItemInfo>> GetItemListById(const std::string& id);
    /// The store keeps no title: an idiom's title is its id.
    void GetItemByTitle(DBItemInfoBase& info, const std::string& title);
};

/// Favourite riddles or sayings, keyed by head and end together.
template <class Record>
class DBLoveTwoPart : public DBLoveBase {
public:
    static constexpr const char* KEY_head = "head";
    static constexpr const char* KEY_end = "end";
    static constexpr const char* KEY_tips = "tips";
    static constexpr const char* KEY_type = "type";

    void AddItem(const DBItemInfoPtr& info) override;
    void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) override;
    DBItemInfoPtr NewRecord() const override { return std::make_shared<Record>(); }
    void DeleteItem(const DBItemInfoBase& info) override;
    bool IsItemExist(const DBItemInfoBase& info) override;

protected:
    /// Riddles also keep their hint and category.
    bool withTips() const { return HasColumn(KEY_tips); }
    std::string WhereHeadAndEnd(const Record& record) const;
};

class DBLoveRiddle : public DBLoveTwoPart<DBInfoRiddle>, public Singleton<DBLoveRiddle> {
public:
    void Init();
};

class DBLoveXiehouyu : public DBLoveTwoPart<DBInfoXiehouyu>, public Singleton<DBLoveXiehouyu> {
public:
    void Init();
};

/// An older favourites table of words, by id alone.
class DBLoveold : public DBBaseWord, public Singleton<DBLoveold> {
public:
    using DBBaseWord::AddItem;

    void Init();
    /// A row holding the id alone.
    void AddItem(const std::string& id);
};

/// The favourites store of one puzzle family, chosen by a place's game id and kept until another
/// family is chosen.
class DBLove : public Singleton<DBLove> {
public:
    /// "Idiom", "Riddle" or "Xiehouyu" selects that store; any other id keeps the one before.
    void GetDB(const std::string& id);

    // The rest act on the selected store, and do nothing without one; the selection stays.
    void AddItem(const DBItemInfoPtr& info) const;
    void ReadInfo(DBItemInfoBase& info, const SqlInfoPtr& row) const;
    void DeleteItem(const DBItemInfoBase& info) const;
    void ClearDB() const;
    bool IsItemExist(const DBItemInfoBase& info) const;
    bool DBEmpty() const;
    /// Appends the favourites, newest first, as level records; nothing unless `gameId` names the
    /// family of a store.
    void GetAllItem(std::vector<ItemInfoPtr>& list) const;

    template <class T>
    std::vector<std::shared_ptr<T>> GetAllItem() const {
        if (!dBLove) return {};
        return dBLove->GetAllItem<T>();
    }

    DBLoveBase* dBLove = nullptr;
    std::string gameId;
};

}  // namespace zilun
