#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/singleton.h"
#include "framework/app/language/language.h"
#include "framework/records/item_info.h"

namespace zilun {

/// The string tables that follow the place: the current place's game table and the place names.
class LanguageManager : public Singleton<LanguageManager> {
public:
    static constexpr const char* FILE_PLACE = "GameRes/place/language/language.csv";
    /// The main table's numbered place ("第xxx章"), which stands in for a name the table lacks.
    static constexpr const char* PLACE_NUMBERED = "PLACE_LEVEL";

    /// Loads "GameRes/language/" + the place's `language` + ".csv" in the main table's language.
    /// A table already loaded from that file in that language is kept as it is.
    void UpdateLanguage(int indexPlace);
    /// The place-name table: its own file when packed, else the main table.
    void UpdateLanguagePlace();

    /// The key that names the place in the place-name table: a place from the place list holds it
    /// as its title (`PlaceTitleKey`).
    static std::string LanguageKeyOfPlaceItem(const ItemInfo& info);
    /// The place's name: every screen that names a place asks here, after UpdateLanguagePlace.
    /// A key found in no table gives the place's number in the main table's "PLACE_LEVEL" (its id
    /// when that is missing too) and one warning that names the table and the key.
    std::string LanguageOfPlaceItem(const ItemInfo& info);
    /// The item's id ("KEY_ID" when blank) in the place's game table.
    std::string LanguageOfGameItem(const ItemInfo& info);
    /// The main table's "not started", "playing" or "finished" for the item's status.
    static std::string StringOfGameStatusItem(const ItemInfo& info);

    std::unique_ptr<Language> languageGame;
    Language* languagePlace = nullptr;

private:
    std::string gamePath_;
    std::unique_ptr<Language> placeTable_;
    std::set<std::string> warnedPlaceKeys_;
};

}  // namespace zilun
