#include "content/levels/parse/game_level_parse.h"

#include <algorithm>
#include <optional>

#include <fmt/ranges.h>

#include "content/levels/answer/game_answer.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {

namespace {

/// The parsed level file of a "Connect" place, to see whether it is a crossword. A place that
/// reads its chapter does not depend on that file: one that cannot be parsed is then passed over.
std::optional<Json> ReadCrosswordFile(const std::string& path, int placeLevel) {
    if (!FileUtil::FileIsExistAsset(path)) return std::nullopt;
    const auto text = FileUtil::ReadStringAsset(path);
    if (!text) return std::nullopt;
    try {
        return Json::Parse(*text, path);
    } catch (const Error& error) {
        const bool readsChapter =
            Common::appKeyName() == "ZezeRazizez" &&
            FileUtil::FileIsExistAsset(LevelParseZezeRazizez::ChapterPath(placeLevel));
        if (!readsChapter) throw;
        LOG_WARNING("{}; the place reads {} instead", error.what(),
                    LevelParseZezeRazizez::ChapterPath(placeLevel));
        return std::nullopt;
    }
}

}  // namespace

GameLevelParseBase& GameLevelParse::ChooseParser(const ItemInfo& place, int placeLevel) {
    const std::string& gameId = place.gameId;
    if (gameId == "ZezeRazizez") return LevelParseZezeRazizez::main();
    if (gameId == "Idiom") return LevelParseIdiom::main();
    if (gameId == "Riddle") return LevelParseRiddle::main();
    if (gameId == "Xiehouyu") return LevelParseXiehouyu::main();
    if (gameId == "Poem") {
        if (levelParse && Common::appKeyName() != "Poem") return *levelParse;
        return LevelParsePoem::main();
    }
    if (gameId == "Connect") {
        // Only a crossword file can give a "Connect" level its board.
        const std::string path = LevelListPath(place, placeLevel);
        auto known = std::find_if(crosswordFiles_.begin(), crosswordFiles_.end(),
                                  [&](const auto& entry) { return entry.first == path; });
        if (known == crosswordFiles_.end()) {
            bool isCrossword = false;
            if (const auto root = ReadCrosswordFile(path, placeLevel)) {
                isCrossword = root->isArray();
                if (isCrossword) {
                    LevelParseConnect::main().CleanGuankaList();
                    LevelParseConnect::main().ParseCrosswords(*root);
                }
            }
            known = crosswordFiles_.insert(crosswordFiles_.end(), {path, isCrossword});
        }
        if (known->second) return LevelParseConnect::main();
        return LevelParseZezeRazizez::main();
    }
    return LevelParseDefault::main();
}

int GameLevelParse::ParseGuanka() {
    const int placeLevel = LevelManager::main().placeLevel;
    const ItemInfoPtr place = GetPlaceItemInfo(placeLevel);
    if (!place) return 0;  // no place list, or no such place: no levels
    LOG_DEBUG("ParseGuanka infoPlace.gameType={} infoPlace.id={}", place->gameType, place->id);
    GameLevelParseBase& parser = ChooseParser(*place, placeLevel);
    levelParse = &parser;
    // The parser's own list: a failed read keeps the levels it had appended.
    struct ShareList {
        GameLevelParse& self;
        GameLevelParseBase& parser;
        ~ShareList() { self.listGuanka = parser.listGuanka; }
    } share{*this, parser};
    return parser.ParseGuanka();
}

int GameLevelParse::GetGuankaTotal() {
    ParseGuanka();
    return listGuanka ? static_cast<int>(listGuanka->size()) : 0;
}

void GameLevelParse::CleanGuankaList() {
    if (listGuanka) listGuanka->clear();
}

WordItemInfoPtr GameLevelParse::GetItemInfo() {
    return std::dynamic_pointer_cast<WordItemInfo>(
        GetGuankaItemInfo(LevelManager::main().gameLevel()));
}

void GameLevelParse::ParseItem(const WordItemInfoPtr& info) const {
    if (levelParse && info) levelParse->ParseItem(info);
}

bool GameLevelParse::IsPunctuation(std::string_view str) {
    return std::find(GameLevelParseBase::arrayPunctuation.begin(),
                     GameLevelParseBase::arrayPunctuation.end(),
                     str) != GameLevelParseBase::arrayPunctuation.end();
}

std::vector<int> GameLevelParse::IndexListNotPunctuation(std::string_view str) {
    std::vector<int> list;
    const std::vector<std::string> characters = utf8::Characters(str);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!IsPunctuation(characters[i])) list.push_back(static_cast<int>(i));
    }
    return list;
}

std::vector<std::string> GameLevelParse::LettersForAnswer(const WordItemInfo& level, int idx) {
    if (Common::appKeyName() == "ZezeRazizez") return level.listLetter;
    return utf8::Characters(GameAnswer::main().GetGuankaAnswer(level, false, idx));
}

void GameLevelParse::UpdateLetterString(int idx) {
    const WordItemInfoPtr level = GetItemInfo();
    if (!level) return;
    level->listLetter = LettersForAnswer(*level, idx);
    LOG_DEBUG("word = UpdateLetterString ={}", fmt::join(level->listLetter, ""));
}

int GameLevelParse::ParseGuanka2() {
    if (const ItemInfoPtr place = GetPlaceItemInfo(LevelManager::main().placeLevel)) {
        LOG_DEBUG("ParseGuanka2 gameType={}", place->gameType);
    }
    LevelParseZezeRazizez& parser = LevelParseZezeRazizez::main();
    levelParse = &parser;
    const int count = parser.ParseGuanka();
    listGuanka = parser.listGuanka;
    return count;
}

int GameLevelParse::ParseGuankaZezeRazizezList() {
    if (listGuanka && !listGuanka->empty()) return static_cast<int>(listGuanka->size());
    listGuanka = std::make_shared<ItemList>();
    LevelParseZezeRazizez::ReadChapter(*listGuanka);
    return static_cast<int>(listGuanka->size());
}

int GameLevelParse::GetRandomOtherLevelIndex(int level) const {
    return RandomOtherIndex(level, listGuanka ? static_cast<int>(listGuanka->size()) : 0);
}

}  // namespace zilun
