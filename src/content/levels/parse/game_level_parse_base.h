#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/levels/place/level_parse_base.h"
#include "engine/base/json.h"
#include "engine/base/singleton.h"
#include "framework/records/word_item_info.h"

namespace zilun {

/// How a family reads the level list file ("GameRes/guanka/item_" + place id + ".json").
struct LevelListReading {
    enum class Record { Word, Idiom, IdiomWithId, Riddle, Xiehouyu };
    enum class Pool { None, Default, Idiom };

    bool loadPlaceTable = true;  ///< Load the place's string table first.
    Record record = Record::Word;
    bool readTexts = false;        ///< "title", "pronunciation", "translation", "album".
    bool readParts = true;         ///< "xiehouyu" and "head".
    bool gameTypeByAppKey = true;  ///< "Image" under "Idiom", "Connect" under "Connect".
    bool readPoems = true;         ///< Under the app key "Poem".
    Pool pool = Pool::Default;
    bool readCommonCharacters = true;
    /// Fill each level's detail record (`ParseItem`) as soon as it is read.
    bool parseEachLevel = false;
};

/// The base of the family parsers: each turns one place's level file into level records.
class GameLevelParseBase : public LevelParseBase {
public:
    /// The seven full-width marks that are not asked.
    static constexpr std::array<std::string_view, 7> arrayPunctuation = {"。", "？", "！", "，",
                                                                         "、", "；", "："};

    /// Fills the level's detail record.
    virtual void ParseItem(const WordItemInfoPtr& info);

    /// The level-list reading, as most families do it.
    int ParseGuankaDefault();
    /// Reads the level's poem file, when there is one.
    void ParsePoemItem(WordItemInfo& info, const std::string& appKey);
    /// A random index of this list other than `level`; 0 for fewer than two levels.
    int GetRandomOtherLevelIndex(int level) const;
    static std::string FilterPunctuation(std::string_view str);

    std::string strWord3500;

protected:
    int ReadLevelList(const LevelListReading& reading);
    /// The list's count when it holds levels already.
    bool HasLevels() const { return listGuanka && !listGuanka->empty(); }
};

/// Levels whose title is their id in the place's string table; no letters or answers.
class LevelParseDefault : public GameLevelParseBase, public Singleton<LevelParseDefault> {
public:
    int ParseGuanka() override;
    void ParseItem(const WordItemInfoPtr& info) override;
};

/// Picture idioms, looked up in the idiom dictionary.
class LevelParseIdiom : public GameLevelParseBase, public Singleton<LevelParseIdiom> {
public:
    int ParseGuanka() override;
    void ParseItem(const WordItemInfoPtr& info) override;
};

class LevelParseRiddle : public GameLevelParseBase, public Singleton<LevelParseRiddle> {
public:
    int ParseGuanka() override;
};

/// Two-part allegorical sayings.
class LevelParseXiehouyu : public GameLevelParseBase, public Singleton<LevelParseXiehouyu> {
public:
    LevelParseXiehouyu();
    int ParseGuanka() override;
};

/// Poems: the level-list reading, whatever parser came before.
class LevelParsePoem : public GameLevelParseBase, public Singleton<LevelParsePoem> {
public:
    int ParseGuanka() override {
        if (HasLevels()) return static_cast<int>(listGuanka->size());
        return ParseGuankaDefault();
    }
};

/// Word-collect chapters under the app key "ZezeRazizez"; the level-list reading under any other.
class LevelParseZezeRazizez : public GameLevelParseBase, public Singleton<LevelParseZezeRazizez> {
public:
    static std::string ChapterPath(int placeLevel);

    int ParseGuanka() override;
    void ParseItem(const WordItemInfoPtr& info) override;
    /// Reads the current place's chapter into `list`.
    static void ReadChapter(ItemList& list);
};

/// Crosswords: a root array of {"data": {"letters": [...], "board": [[...], ...]}}.
class LevelParseConnect : public GameLevelParseBase, public Singleton<LevelParseConnect> {
public:
    int ParseGuanka() override;
    void ParseItem(const WordItemInfoPtr& info) override;
    /// Reads an already parsed crossword file, unless levels are held.
    int ParseCrosswords(const Json& root);
};

/// The path of the current place's level file: "guanka_list_place" + place index when packed,
/// else "item_" + place id.
std::string LevelListPath(const ItemInfo& place, int placeLevel);

}  // namespace zilun
