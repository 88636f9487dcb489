/*
 * Keeps two string tables in step with the main table's language: the current place's game table
 * and the table of place names. `UpdateLanguage` and `UpdateLanguagePlace` load them, and the
 * look-ups load a table themselves when none is there yet. A look-up does not notice a change of
 * place or language, so the update calls come first after one.
 */
#include "content/levels/place/language_manager.h"

#include "content/levels/place/level_manager.h"
#include "content/levels/place/level_parse_base.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "framework/app/files/file_util.h"

namespace zilun {

void LanguageManager::UpdateLanguage(int indexPlace) {
    const ItemInfoPtr place = LevelManager::main().GetPlaceItemInfo(indexPlace);
    if (!place) throw Error("No place {} in {}", indexPlace, LevelParseBase::PLACE_LIST_FILE);
    const std::string path = "GameRes/language/" + place->language + ".csv";
    LOG_DEBUG("UpdateLanguage filepath={}", path);
    const int language = Language::main().GetLanguage();
    // Level parsers ask once per level; a table is read only when its file or language changes.
    if (languageGame && gamePath_ == path && languageGame->GetLanguage() == language) return;
    if (!languageGame) languageGame = std::make_unique<Language>();
    // Cleared before the read and set again after it, so a load that throws is not taken for a
    // finished one and the next call reads again.
    gamePath_.clear();
    languageGame->Init(path);
    languageGame->SetLanguage(language, false);
    gamePath_ = path;
}

// The source is chosen on the first call; later calls just carry over the main table's language.
void LanguageManager::UpdateLanguagePlace() {
    if (!languagePlace) {
        if (FileUtil::FileIsExistAsset(FILE_PLACE)) {
            placeTable_ = std::make_unique<Language>();
            placeTable_->Init(FILE_PLACE);
            // `languagePlace` does not own its table: it points into `placeTable_` or at the main
            // table.
            languagePlace = placeTable_.get();
        } else {
            languagePlace = &Language::main();
        }
    }
    languagePlace->SetLanguage(Language::main().GetLanguage(), false);
}

std::string LanguageManager::LanguageKeyOfPlaceItem(const ItemInfo& info) { return info.title; }

std::string LanguageManager::LanguageOfPlaceItem(const ItemInfo& info) {
    if (!languagePlace) UpdateLanguagePlace();
    const std::string key = LanguageKeyOfPlaceItem(info);
    std::string name = languagePlace->GetString(key);
    // A missing row comes back as `NO_DEFINE` plus the key.
    if (name != Language::NO_DEFINE + key) return name;
    // A raw key would stand on every card and title that names the place: it is numbered as a
    // chapter instead, and the author hears of it once.
    if (warnedPlaceKeys_.insert(languagePlace->source() + '\n' + key).second) {
        LOG_WARNING("{} has no row {}: the place {} is shown by its number",
                    languagePlace->source(), key, info.id);
    }
    // Indexes start at 0, so the first place is shown as 1.
    const std::string number = std::to_string(info.index + 1);
    name = Language::main().GetReplaceString(PLACE_NUMBERED, "xxx", number);
    return name == Language::NO_DEFINE + std::string(PLACE_NUMBERED) ? info.id : name;
}

std::string LanguageManager::LanguageOfGameItem(const ItemInfo& info) {
    if (!languageGame) UpdateLanguage(LevelManager::main().placeLevel);
    return languageGame->GetString(info.id.empty() ? "KEY_ID" : info.id);
}

// An item with no stored status counts as 0, not started; a value outside 0 to 2 gives an empty
// text.
std::string LanguageManager::StringOfGameStatusItem(const ItemInfo& info) {
    switch (Preferences::main().GetInt("KEY_GAME_STATUS_ITEM_" + info.id, 0)) {
        case 0: return Language::main().GetString("STR_GAME_STATUS_UN_START");
        case 1: return Language::main().GetString("STR_GAME_STATUS_PLAY");
        case 2: return Language::main().GetString("STR_GAME_STATUS_FINISH");
        default: return "";
    }
}

}  // namespace zilun
