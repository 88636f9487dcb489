#pragma once

#include <memory>
#include <string>

namespace zilun {

/// The base of every database row record. Each field mirrors the column of the same name.
class DBItemInfoBase {
public:
    virtual ~DBItemInfoBase() = default;
};

using DBItemInfoPtr = std::shared_ptr<DBItemInfoBase>;

/// A row of the idiom dictionary or of the idiom favourites.
class IdiomItemInfo : public DBItemInfoBase {
public:
    std::string title;  ///< The idiom.
    std::string album;  ///< Its source.
    std::string url;
    std::string translation;  ///< Its meaning.
    std::string pronunciation;
    std::string id;
    std::string year;
    std::string usage;
    std::string common_use;
    std::string emotional;
    std::string structure;
    std::string near_synonym;
    std::string antonym;
    std::string example;
    std::string correct_pronunciation;
    std::string date;
};

/// A row of a word dictionary.
class DBWordItemInfo : public DBItemInfoBase {
public:
    std::string id;
    std::string filesave;
    std::string addtime;
    std::string date;
    std::string translation;
    std::string change;
    std::string title;
    std::string imagetitle;
    std::string pinyin;
    std::string zuci;
    std::string bushou;
    std::string bihua;
    std::string audio;
    std::string gif;
    std::string mean;
};

/// A riddle or a two-part saying: the question and its answer.
class DBInfoTwoPart : public DBItemInfoBase {
public:
    std::string id;
    std::string head;
    std::string end;
    std::string type;
    std::string tips;
};

class DBInfoRiddle final : public DBInfoTwoPart {};
class DBInfoXiehouyu final : public DBInfoTwoPart {};

}  // namespace zilun
