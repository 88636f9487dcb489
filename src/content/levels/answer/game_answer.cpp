#include "content/levels/answer/game_answer.h"

#include <algorithm>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/utf8.h"
#include "framework/app/settings/common.h"

namespace zilun {

int RandomOtherIndex(int level, int count) {
    if (count < 2) return 0;
    // The r-th of the indexes other than `level`, without listing them.
    const int r = std::min(Random::main().Range(0, count - 1), count - 2);
    return level >= 0 && r >= level ? r + 1 : r;
}

std::string GameAnswer::GetGuankaAnswer(const WordItemInfo& info, bool isRandom, int idx) const {
    return Answer(info, isRandom, idx, Common::appKeyName());
}

namespace {

bool IsPicture(const WordItemInfo& info) {
    return info.gameType == "Image" || info.gameType == "ImageText";
}

/// The current place's string table, which names the children's pictures.
const Language& PlaceTable() {
    LanguageManager& languages = LanguageManager::main();
    if (!languages.languageGame) languages.UpdateLanguage(LevelManager::main().placeLevel);
    return *languages.languageGame;
}

}  // namespace

std::optional<std::string> GameAnswer::MissingAnswerKey(const WordItemInfo& info) const {
    const bool twoParts = !info.head.empty() && !info.end.empty();
    if (Common::appKeyName() != "Kids" || !IsPicture(info) || twoParts) return std::nullopt;
    if (!PlaceTable().GetString(info.id).starts_with(Language::NO_DEFINE)) return std::nullopt;
    return info.id;
}

std::string GameAnswer::Answer(const WordItemInfo& info, bool isRandom, int idx,
                               const std::string& appKey) const {
    std::string answer;
    if (IsPicture(info)) {
        answer = info.id;
        if (appKey == "Kids") answer = PlaceTable().GetString(info.id);
        LOG_DEBUG("GetGuankaAnswer info.head={} info.end={}", info.head, info.end);
        if (!info.head.empty() && !info.end.empty()) {
            LOG_DEBUG("GetGuankaAnswer info.end={}", info.end);
            return info.end;
        }
    }
    if (info.gameType == "Text") answer = info.end;
    if (info.gameType == "Connect") {
        std::vector<std::string> characters = utf8::Characters(answer);
        for (int k : info.listWordAnswer) {
            if (k < 0 || k >= static_cast<int>(info.listWord.size())) continue;
            const std::string& word = info.listWord[static_cast<std::size_t>(k)];
            int r = static_cast<int>(characters.size());
            if (isRandom) r = Random::main().Range(0, static_cast<int>(characters.size()));
            characters.insert(characters.begin() + r, word);
            LOG_DEBUG("GetGuankaAnswer rdm={} word={}", r, word);
        }
        answer.clear();
        for (const auto& character : characters) answer += character;
    }
    if (appKey == "Poem") {
        if (idx < 0 || idx >= static_cast<int>(info.listPoemContent.size())) return {};
        return info.listPoemContent[static_cast<std::size_t>(idx)]->content;
    }
    return answer;
}

int GameAnswer::GetOtherGuankaIndex() const {
    LevelManager& levels = LevelManager::main();
    return RandomOtherIndex(levels.gameLevel(), levels.maxGuankaNum());
}

std::string GameAnswer::GetInsertToBoardAnswer(const WordItemInfo& info) const {
    std::string answer = GetGuankaAnswer(info, true, 0);
    LOG_DEBUG("UIWordBoard GetGuankaAnswer:{}", answer);
    if (info.gameType != "Image" || LevelManager::main().maxGuankaNum() < 2) return answer;
    const auto other = std::dynamic_pointer_cast<WordItemInfo>(
        GameLevelParse::main().GetGuankaItemInfo(GetOtherGuankaIndex()));
    if (!other) return answer;
    const std::string otherAnswer = GetGuankaAnswer(*other, true, 0);
    const std::string extra = RemoveSameWord(answer, otherAnswer);
    LOG_DEBUG("UIWordBoard other strOther=:{} RemoveSameWord:{}", otherAnswer, extra);
    return answer + extra;
}

std::string GameAnswer::RemoveSameWord(std::string_view str1, std::string_view str2) {
    const std::vector<std::string> first = utf8::Characters(str1);
    std::string out;
    for (const std::string& character : utf8::Characters(str2)) {
        if (std::find(first.begin(), first.end(), character) == first.end()) out += character;
    }
    return out;
}

bool GameAnswer::IsWordInString(std::string_view word, std::string_view strAnswer) {
    for (const std::string& character : utf8::Characters(strAnswer)) {
        if (character == word) {
            LOG_DEBUG("word in answer:{}", word);
            return true;
        }
    }
    return false;
}

std::string GameAnswer::GetAllWordWithoutAnswer(std::string_view answer) const {
    const GameLevelParseBase* parser = GameLevelParse::main().levelParse;
    if (!parser) return {};
    return RemoveSameWord(answer, parser->strWord3500);
}

std::string GameAnswer::GetRandomWordFromAllWord(int count, std::string_view strAll) {
    const std::vector<std::string> characters = utf8::Characters(strAll);
    std::string out;
    for (int i : Common::RandomIndex(static_cast<int>(characters.size()), count)) {
        out += characters[static_cast<std::size_t>(i)];
    }
    return out;
}

void GameAnswer::FillLetterPools(const ItemList& levels, PoolFlavour flavour) const {
    const std::string appKey = Common::appKeyName();
    const bool poem = appKey == "Poem";
    const int count = static_cast<int>(levels.size());
    std::vector<std::string> answers(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        answers[i] = Answer(static_cast<const WordItemInfo&>(*levels[i]), false, 0, appKey);
    }
    for (int i = 0; i < count; ++i) {
        auto& level = static_cast<WordItemInfo&>(*levels[static_cast<std::size_t>(i)]);
        const std::string& answer = answers[static_cast<std::size_t>(i)];
        const std::string& other = answers[static_cast<std::size_t>(RandomOtherIndex(i, count))];
        std::string pool = answer;
        if (flavour == PoolFlavour::Idiom) {
            pool += utf8::Substring(other, 0, utf8::Length(other) / 2);
        } else if (!poem && utf8::Length(answer) + utf8::Length(other) < 8) {
            pool += other;
        }
        LOG_DEBUG("word = {}", pool);
        level.listLetter = utf8::Characters(pool);
        level.listAnswer.clear();
        if (poem) {
            for (const auto& line : level.listPoemContent) {
                LOG_DEBUG("word answer = {}", line->content);
                level.listAnswer.push_back(line->content);
            }
        } else {
            level.listAnswer.push_back(answer);
        }
    }
}

}  // namespace zilun
