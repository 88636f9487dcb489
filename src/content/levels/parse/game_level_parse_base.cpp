/*
 * Turns the current place's level file into the level records in `listGuanka`. A `ParseGuanka`
 * first returns the held count if levels are there already; otherwise it describes its family's
 * wishes in a `LevelListReading` for `ReadLevelList`, or reads a chapter or crossword file in its
 * own way. The place comes from `LevelManager`, and the string table and letter pools from the
 * shared `LanguageManager` and `GameAnswer`, so the current place must be set before parsing.
 * `ParseItem` is the second step, which completes one level's detail record. A missing required
 * file ends in an `Error`, not in an empty list.
 */
#include "content/levels/parse/game_level_parse_base.h"

#include <filesystem>
#include <unordered_set>

#include "content/db/dictionary/db_idiom.h"
#include "content/levels/answer/game_answer.h"
#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/system/application.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {

namespace {

constexpr const char* kCommonCharactersFile = "GameData/words_3500.json";

// `what` serves the error text alone. Throwing here lets callers index the result without testing
// for a missing file, so optional files must be checked with `FileIsExistAsset` before the call.
Json ReadJsonAsset(const std::string& path, const char* what) {
    const auto text = FileUtil::ReadStringAsset(path);
    if (!text) throw Error("The {} {} is missing", what, path);
    return Json::Parse(*text, path);
}

// Callers dereference the result at once, which the throw for an unknown place index allows.
ItemInfoPtr CurrentPlace() {
    const int placeLevel = LevelManager::main().placeLevel;
    ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(placeLevel);
    if (!place) throw Error("No place {} in {}", placeLevel, LevelParseBase::PLACE_LIST_FILE);
    return place;
}

// Riddle and saying records copy the level's head and end, so the level's parts must have been
// read before this call. A plain `Idiom` record is left blank for `LevelParseIdiom::ParseItem` to
// fill, while `IdiomWithId` gets the level's id straight away.
DBItemInfoPtr MakeRecord(LevelListReading::Record kind, const WordItemInfo& level) {
    using Record = LevelListReading::Record;
    switch (kind) {
        case Record::Word: return std::make_shared<DBWordItemInfo>();
        case Record::Idiom: return std::make_shared<IdiomItemInfo>();
        case Record::IdiomWithId: {
            auto idiom = std::make_shared<IdiomItemInfo>();
            idiom->id = level.id;
            return idiom;
        }
        case Record::Riddle: {
            // The favourites find a riddle by its head and end, whichever key gave them.
            auto riddle = std::make_shared<DBInfoRiddle>();
            riddle->id = level.head;
            riddle->head = level.head;
            riddle->end = level.end;
            riddle->tips = level.tips;
            riddle->type = level.type;
            return riddle;
        }
        case Record::Xiehouyu: {
            auto saying = std::make_shared<DBInfoXiehouyu>();
            saying->id = level.head;
            saying->head = level.head;
            saying->end = level.end;
            return saying;
        }
    }
    // Reached just for a value outside the enum, since each enumerator returns above.
    return nullptr;
}

/// The thumbnails packed for a place, listed once rather than asked for level by level.
class Thumbnails {
public:
    // `folder` must end with a slash, because `Has` appends the bare file name to it. The names
    // found under the different asset roots go into one set, so a thumbnail counts as present
    // whichever root holds it.
    explicit Thumbnails(const std::string& folder) : folder_(folder) {
        if (folder.find("..") != std::string::npos) {
            listed_ = false;  // not a plain folder name: ask for each file
            return;
        }
        for (const Path& root : Application::main().options().assetFolders) {
            std::error_code error;
            // The `error_code` forms keep a root that lacks this folder from throwing: opening it
            // sets `error`, the loop does not run, and the next root is tried.
            for (std::filesystem::directory_iterator it(root / folder, error), end;
                 !error && it != end; it.increment(error)) {
                if (it->is_regular_file(error)) names_.insert(it->path().filename().string());
            }
        }
    }

    bool Has(const std::string& name) const {
        return listed_ ? names_.contains(name) : FileUtil::FileIsExistAsset(folder_ + name);
    }

private:
    std::string folder_;
    bool listed_ = true;
    std::unordered_set<std::string> names_;
};

// An element may hold both forms. "head" is read second and so replaces what "xiehouyu" gave. With
// a one-entry "xiehouyu" array just the head is set, and `end` keeps its earlier value.
void ReadParts(const Json& element, WordItemInfo& level) {
    if (const auto parts = element.Find("xiehouyu")) {
        const std::vector<Json> list = parts->Objects();
        if (!list.empty()) level.head = list[0]["content"].AsString();
        if (list.size() > 1) level.end = list[1]["content"].AsString();
    }
    if (element.Has("head")) {
        level.head = element["head"].AsString();
        level.end = element["end"].AsString();
        level.tips = element["tips"].AsString();
        level.type = element["type"].AsString();
    }
}

}  // namespace

// For place index 2 with id "animal" this gives "guanka_list_place2.json" when that file is
// packed, else "item_animal.json". The second path is returned unchecked; if it is missing too,
// the reader throws.
std::string LevelListPath(const ItemInfo& place, int placeLevel) {
    std::string path = "GameRes/guanka/guanka_list_place" + std::to_string(placeLevel) + ".json";
    if (FileUtil::FileIsExistAsset(path)) return path;
    return "GameRes/guanka/item_" + place.id + ".json";
}

// Families whose records are complete once the list is read, such as riddles and sayings, keep
// this empty version.
void GameLevelParseBase::ParseItem(const WordItemInfoPtr&) {}

// The struct's defaults apply: place table loaded, word records, default letter pool, poems under
// their app key.
int GameLevelParseBase::ParseGuankaDefault() { return ReadLevelList(LevelListReading{}); }

// The list is replaced before anything can fail, so when the place or its file is missing the list
// stays empty, `HasLevels` is false and the next `ParseGuanka` tries again.
int GameLevelParseBase::ReadLevelList(const LevelListReading& reading) {
    listGuanka = std::make_shared<ItemList>();
    const int placeLevel = LevelManager::main().placeLevel;
    const ItemInfoPtr place = CurrentPlace();
    // Must come before the loop, where the answer check and its warning rely on the place's table.
    if (reading.loadPlaceTable) LanguageManager::main().UpdateLanguage(placeLevel);

    const Json root = ReadJsonAsset(LevelListPath(*place, placeLevel), "level list");
    const std::string appKey = Common::appKeyName();
    std::string gameType = place->gameType;
    // The app key outranks the place's own type: a place of any `gameType` becomes "Image" under
    // "Idiom" and "Connect" under "Connect". Under other keys the place's type stands.
    if (reading.gameTypeByAppKey && appKey == "Idiom") gameType = "Image";
    if (reading.gameTypeByAppKey && appKey == "Connect") gameType = "Connect";
    const std::string picFolder = "GameRes/image/" + place->id + "/";
    const std::string thumbFolder = "GameRes/image_thumb/" + place->id + "/";
    const Thumbnails thumbnails(thumbFolder);

    const std::vector<Json> items = root["items"].Objects();
    listGuanka->reserve(items.size());
    for (const Json& element : items) {
        auto level = std::make_shared<WordItemInfo>();
        level->id = element.GetString("id");
        level->pic = picFolder + level->id + ".png";
        const std::string thumbName = level->id + ".png";
        // A level without a thumbnail shows its full picture as icon. The picture itself is not
        // checked for here.
        level->icon = thumbnails.Has(thumbName) ? thumbFolder + thumbName : level->pic;
        if (reading.readTexts) {
            level->title = element.GetString("title");
            level->pinyin = element.GetString("pronunciation");
            level->translation = element.GetString("translation");
            level->album = element.GetString("album");
        }
        // The parts go before `MakeRecord`, which copies them; in the other order riddle and
        // saying records would be blank.
        if (reading.readParts) ReadParts(element, *level);
        level->dbInfo = MakeRecord(reading.record, *level);
        level->gameType = gameType;
        if (reading.pool != LevelListReading::Pool::None) {
            // A picture whose name the table lacks would put the placeholder's letters on the
            // wheel: the level is left out, as if the list did not hold it.
            if (const auto key = GameAnswer::main().MissingAnswerKey(*level)) {
                // Passing a level over shifts those after it: a file of 10 items with one such
                // level gives a list of 9, so a list index is not a position in the file.
                LOG_WARNING("{}: no key {}; the level is passed over in place {}",
                            LanguageManager::main().languageGame->source(), *key, place->id);
                continue;
            }
        }
        // Runs after the texts are read, so a poem file's title, album and translation replace
        // those of the list.
        if (reading.readPoems && appKey == "Poem") ParsePoemItem(*level, appKey);
        listGuanka->push_back(level);
        if (reading.parseEachLevel) ParseItem(level);
    }

    // The pools are filled after the loop because `FillLetterPools` takes the finished list,
    // without the levels passed over.
    if (reading.pool != LevelListReading::Pool::None) {
        GameAnswer::main().FillLetterPools(*listGuanka,
                                           reading.pool == LevelListReading::Pool::Idiom
                                               ? GameAnswer::PoolFlavour::Idiom
                                               : GameAnswer::PoolFlavour::Default);
    }
    // The character list is optional: without the file `strWord3500` keeps its former value.
    if (reading.readCommonCharacters && FileUtil::FileIsExistAsset(kCommonCharactersFile)) {
        strWord3500 = ReadJsonAsset(kCommonCharactersFile, "character list")["words"].AsString();
        LOG_DEBUG("{}", strWord3500);
    }
    LOG_DEBUG("ParseGame::count={}", listGuanka->size());
    return static_cast<int>(listGuanka->size());
}

// Without a poem file the level is left untouched. With one, its texts and lines are replaced as a
// whole.
void GameLevelParseBase::ParsePoemItem(WordItemInfo& info, const std::string& appKey) {
    const std::string path = "GameRes/guanka/poem/" + info.id + ".json";
    if (!FileUtil::FileIsExistAsset(path)) return;
    const Json root = ReadJsonAsset(path, "poem");
    info.title = root["title"].AsString();
    info.author = root["author"].AsString();
    info.year = root["year"].AsString();
    info.style = root["style"].AsString();
    info.album = root["album"].AsString();
    info.url = WebLink(root["url"].AsString());
    info.intro = root["intro"].AsString();
    info.translation = root["translation"].AsString();
    info.appreciation = root["appreciation"].AsString();
    // Emptied first, so that parsing the same level twice does not double its lines.
    info.listPoemContent.clear();
    // Under "Poem" each clause becomes a line of its own without marks: "床前明月光，疑是地上霜。" gives
    // "床前明月光" and "疑是地上霜". Under another key the line stays whole, marks included.
    const bool byClause = appKey == "Poem";
    for (const Json& line : root["poem"].Objects()) {
        const std::string& content = line["content"].AsString();
        const std::string& pinyin = line["pinyin"].AsString();
        const bool skip = line.GetBool("skip", false);
        const std::vector<std::string> parts =
            byClause ? Split(content, "，") : std::vector<std::string>{content};
        for (const std::string& part : parts) {
            // The flag belongs to the whole source line, so all its clauses are dropped together.
            if (skip) continue;
            auto poemLine = std::make_shared<PoemContentInfo>();
            poemLine->content = byClause ? FilterPunctuation(part) : part;
            // Clauses split from one line each carry the pinyin of the full line, which is not
            // split with them.
            poemLine->pinyin = pinyin;
            info.listPoemContent.push_back(std::move(poemLine));
        }
    }
}

// A list not yet read counts as one of size 0.
int GameLevelParseBase::GetRandomOtherLevelIndex(int level) const {
    return RandomOtherIndex(level, listGuanka ? static_cast<int>(listGuanka->size()) : 0);
}

// Removes each mark as a whole string, so the bytes of other characters stay intact: "春眠，不觉晓。"
// becomes "春眠不觉晓". Half-width punctuation is kept.
std::string GameLevelParseBase::FilterPunctuation(std::string_view str) {
    std::string out(str);
    for (std::string_view mark : arrayPunctuation) out = ReplaceAll(out, mark, "");
    return out;
}

// No letter pool is asked for, so no level is passed over and the count equals the number of items
// in the file.
int LevelParseDefault::ParseGuanka() {
    if (HasLevels()) return static_cast<int>(listGuanka->size());
    LevelListReading reading;
    // `ParseItem`, run for each level through `parseEachLevel`, loads the table itself.
    reading.loadPlaceTable = false;
    reading.record = LevelListReading::Record::IdiomWithId;
    reading.readParts = false;
    reading.gameTypeByAppKey = false;
    reading.readPoems = false;
    reading.pool = LevelListReading::Pool::None;
    reading.readCommonCharacters = false;
    reading.parseEachLevel = true;
    return ReadLevelList(reading);
}

// `UpdateLanguage` returns early while file and language are unchanged, so asking per level costs
// little, and a call made after a place change still reads the right table.
void LevelParseDefault::ParseItem(const WordItemInfoPtr& info) {
    LanguageManager::main().UpdateLanguage(LevelManager::main().placeLevel);
    info->title = LanguageManager::main().languageGame->GetString(info->id);
}

// The idiom records stay blank here; the dictionary is asked when `ParseItem` is called for a
// level.
int LevelParseIdiom::ParseGuanka() {
    if (HasLevels()) return static_cast<int>(listGuanka->size());
    LevelListReading reading;
    reading.record = LevelListReading::Record::Idiom;
    reading.pool = LevelListReading::Pool::Idiom;
    return ReadLevelList(reading);
}

// The level's id is tried as a dictionary id first and as a title next, the latter just when the
// first look-up left no title. A level with another kind of record is left as it is.
void LevelParseIdiom::ParseItem(const WordItemInfoPtr& info) {
    auto* idiom = dynamic_cast<IdiomItemInfo*>(info->dbInfo.get());
    if (!idiom) return;
    DBIdiom::main().GetItemById(*idiom, info->id);
    if (idiom->title.empty()) DBIdiom::main().GetItemByTitle(*idiom, info->id);
    // An idiom the dictionary lacks (or a dictionary that could not be read) is still kept,
    // found and shown by its level's id, which is the idiom itself.
    if (idiom->id.empty()) idiom->id = info->id;
    if (idiom->title.empty()) idiom->title = info->id;
}

// The riddle record is filled from the "head" or "xiehouyu" parts, whose reading stays on by
// default, so no later `ParseItem` is needed.
int LevelParseRiddle::ParseGuanka() {
    if (HasLevels()) return static_cast<int>(listGuanka->size());
    LevelListReading reading;
    reading.loadPlaceTable = false;
    reading.record = LevelListReading::Record::Riddle;
    reading.readTexts = true;
    reading.gameTypeByAppKey = false;
    reading.readPoems = false;
    reading.readCommonCharacters = false;
    return ReadLevelList(reading);
}

LevelParseXiehouyu::LevelParseXiehouyu() { LOG_DEBUG("LevelParseXiehouyu new"); }

int LevelParseXiehouyu::ParseGuanka() {
    LOG_DEBUG("LevelParseXiehouyu ParseGuanka");
    if (HasLevels()) {
        LOG_DEBUG("LevelParseXiehouyu ParseGuanka  not null");
        return static_cast<int>(listGuanka->size());
    }
    // The same settings as for riddles but for the record kind, which holds just id, head and end.
    LevelListReading reading;
    reading.loadPlaceTable = false;
    reading.record = LevelListReading::Record::Xiehouyu;
    reading.readTexts = true;
    reading.gameTypeByAppKey = false;
    reading.readPoems = false;
    reading.readCommonCharacters = false;
    const int count = ReadLevelList(reading);
    LOG_DEBUG("LevelParseXiehouyu::count={}", count);
    return count;
}

// Place indexes start at 0 and chapter files at 1: index 0 gives "Chapter_1.txt". The content is
// JSON despite the extension.
std::string LevelParseZezeRazizez::ChapterPath(int placeLevel) {
    return "GameRes/guanka/Chapter_" + std::to_string(placeLevel + 1) + ".txt";
}

int LevelParseZezeRazizez::ParseGuanka() {
    if (HasLevels()) return static_cast<int>(listGuanka->size());
    if (Common::appKeyName() != "ZezeRazizez") return ParseGuankaDefault();
    listGuanka = std::make_shared<ItemList>();
    ReadChapter(*listGuanka);
    LOG_DEBUG("ParseGame::count={}", listGuanka->size());
    return static_cast<int>(listGuanka->size());
}

// Appends to `list` without clearing it, so a caller that wants one chapter must pass an empty
// list.
void LevelParseZezeRazizez::ReadChapter(ItemList& list) {
    const Json root = ReadJsonAsset(ChapterPath(LevelManager::main().placeLevel), "chapter");
    for (const Json& element : root["levels"].Objects()) {
        auto level = std::make_shared<WordItemInfo>();
        level->dbInfo = std::make_shared<DBWordItemInfo>();
        level->listLetter = Split(element["l"].AsString(), "|");
        level->listAnswer = Split(element["r"].AsString(), "|");
        // `listAnswerInfo` runs parallel to `listAnswer`: for "cat|act" index 1 is "act" in both.
        for (const std::string& word : level->listAnswer) {
            auto answer = std::make_shared<AnswerInfo>();
            answer->word = word;
            level->listAnswerInfo.push_back(std::move(answer));
        }
        level->listError = Split(element["e"].AsString(), "|");
        level->gameType = "WordList";
        list.push_back(std::move(level));
    }
}

void LevelParseZezeRazizez::ParseItem(const WordItemInfoPtr& info) {
    LOG_DEBUG("ParseItem info.id={}", info->id);
}

// Testing for held levels here spares reading the file; `ParseCrosswords` tests again for callers
// that come with a parsed root.
int LevelParseConnect::ParseGuanka() {
    if (HasLevels()) return static_cast<int>(listGuanka->size());
    const ItemInfoPtr place = CurrentPlace();
    return ParseCrosswords(
        ReadJsonAsset(LevelListPath(*place, LevelManager::main().placeLevel), "crossword file"));
}

namespace {

/// The first run of filled cells along a line of the board, joined.
std::string FirstWord(const std::vector<std::vector<std::string>>& board, int row, int col,
                      int rowStep, int colStep) {
    // A step of (0, 1) walks along a row and (1, 0) down a column. The cells "", "C", "A", "T",
    // "", "S" give "CAT": leading blanks are skipped, the next blank ends the word, and later runs
    // on that line are not returned. A line without letters gives "".
    std::string word;
    for (; row < static_cast<int>(board.size()) &&
           col < static_cast<int>(board[static_cast<std::size_t>(row)].size());
         row += rowStep, col += colStep) {
        const std::string& cell =
            board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        if (cell.empty()) {
            if (!word.empty()) break;
            continue;
        }
        word += cell;
    }
    return word;
}

}  // namespace

int LevelParseConnect::ParseCrosswords(const Json& root) {
    if (HasLevels()) return static_cast<int>(listGuanka->size());
    listGuanka = std::make_shared<ItemList>();
    for (const Json& element : root.Objects()) {
        const Json data = element["data"];
        auto level = std::make_shared<WordItemInfo>();
        level->dbInfo = std::make_shared<DBWordItemInfo>();
        for (const Json& letter : data["letters"].Elements()) {
            level->listLetter.push_back(letter.AsString());
        }
        for (const Json& row : data["board"].Elements()) {
            std::vector<std::string> cells;
            for (const Json& cell : row.Elements()) cells.push_back(cell.AsString());
            // The column count is taken from the first row, and a shorter row would cut off the
            // words running down through it. The list size in the message is the crossword's
            // index, counted from 0.
            if (!level->listBoard.empty() && cells.size() != level->listBoard.front().size()) {
                throw Error("{}: crossword {} has rows of different lengths", root.source(),
                            listGuanka->size());
            }
            level->listBoard.push_back(std::move(cells));
        }
        // Must precede the calls of `front()` below, which are undefined on an empty board.
        if (level->listBoard.empty()) {
            throw Error("{}: crossword {} has no rows", root.source(), listGuanka->size());
        }
        // Length is counted in characters, not bytes, so "中" counts as 1 and is dropped: a lone
        // cell is no word on its line, though it may belong to one that crosses it.
        const auto addWord = [&](std::string word, int row, int col) {
            if (utf8::Length(word) <= 1) return;
            auto answer = std::make_shared<AnswerInfo>();
            answer->word = std::move(word);
            answer->row = row;
            answer->col = col;
            level->listAnswerInfo.push_back(std::move(answer));
        };
        const int rows = static_cast<int>(level->listBoard.size());
        const int cols = static_cast<int>(level->listBoard.front().size());
        // Rows go first, so across answers precede down answers. The -1 marks the direction: "CAT"
        // in the top row is stored as row 0, col -1, and "COW" in the left column as row -1, col
        // 0.
        for (int r = 0; r < rows; ++r) addWord(FirstWord(level->listBoard, r, 0, 0, 1), r, -1);
        for (int c = 0; c < cols; ++c) addWord(FirstWord(level->listBoard, 0, c, 1, 0), -1, c);
        // Copied from the finished answers, so both lists share order and indexes.
        for (const auto& answer : level->listAnswerInfo) level->listAnswer.push_back(answer->word);
        level->gameType = "Connect";
        listGuanka->push_back(std::move(level));
    }
    LOG_DEBUG("ParseGame::count={}", listGuanka->size());
    return static_cast<int>(listGuanka->size());
}

void LevelParseConnect::ParseItem(const WordItemInfoPtr& info) {
    // Crossword levels carry a word record, which the idiom dictionary cannot fill.
    if (auto* idiom = dynamic_cast<IdiomItemInfo*>(info->dbInfo.get())) {
        DBIdiom::main().GetItemById(*idiom, info->id);
    }
}

}  // namespace zilun
