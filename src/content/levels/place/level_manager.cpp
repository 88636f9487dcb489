/*
 * Moves the player between levels and places and stores how far each place has got. The preference
 * keys are built from placeLevel at the moment of the call, so placeLevel must change before the
 * level of a new place is set. A change of place therefore keeps a fixed order: placeLevel, level
 * 0, the new place's levels, then the game screen. The lists are held by GameLevelParse and asked
 * for again on each use.
 */
#include "content/levels/place/level_manager.h"

#include <algorithm>

#include "content/levels/parse/game_level_parse.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace zilun {

namespace {

std::string KeyOfPlace(const char* key, int place) { return key + std::to_string(place); }

}  // namespace

int LevelManager::placeTotal() { return static_cast<int>(ParsePlaceList().size()); }

int LevelManager::gameLevel() const {
    return Preferences::main().GetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE, placeLevel), 0);
}

// NOLINTNEXTLINE(readability-make-member-function-const): progress is kept in the preferences
void LevelManager::SetGameLevel(int level) {
    Preferences::main().SetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE, placeLevel), level);
}

int LevelManager::gameLevelFinish() const {
    // -1 is "none won yet"; anything lower (an older or edited file) would lock the first level.
    return std::max(
        -1, Preferences::main().GetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE_FINISH, placeLevel), -1));
}

// NOLINTNEXTLINE(readability-make-member-function-const): progress is kept in the preferences
void LevelManager::SetGameLevelFinish(int level) {
    Preferences::main().SetInt(KeyOfPlace(KEY_GAME_LEVEL_PLACE_FINISH, placeLevel), level);
}

int LevelManager::maxGuankaNum() { return GameLevelParse::main().GetGuankaTotal(); }

const ItemList& LevelManager::ParsePlaceList() { return GameLevelParse::main().listPlace(); }

ItemInfoPtr LevelManager::GetPlaceItemInfo(int idx) {
    return GameLevelParse::main().GetPlaceItemInfo(idx);
}

void LevelManager::CleanGuankaList() { GameLevelParse::main().CleanGuankaList(); }

void LevelManager::ParseGuanka() {
    CleanGuankaList();
    GameLevelParse::main().ParseGuanka();
}

void LevelManager::ParseGuankaItemId(int idxPlace) {
    const ItemInfoPtr place = GetPlaceItemInfo(idxPlace);
    if (!place) throw Error("No place {} in {}", idxPlace, LevelParseBase::PLACE_LIST_FILE);
    // Assigned only once the file has been read, so a failed read throws and leaves the former
    // list. Neither placeLevel nor the current levels change.
    listGuankaItemId = ReadGuankaItemIds(*place);
}

void LevelManager::TellGameScreen() const {
    if (GameLevelDelegate* screen = gameScreen.get()) screen->UpdateGuankaLevel(gameLevel());
}

void LevelManager::GotoNextLevel() {
    const int total = maxGuankaNum();
    LOG_DEBUG("gameLevel={} maxGuankaNum={}", gameLevel(), total);
    SetGameLevel(gameLevel() + 1);
    // With 10 levels, level 9 becomes 10, which is past the end, so the next place opens at level
    // 0. GotoNextPlace tells the screen itself, hence the return.
    if (gameLevel() >= total) {
        GotoNextPlace();
        return;
    }
    TellGameScreen();
}

void LevelManager::GotoNextPlace() {
    // With 3 places, 2 + 1 reaches the total and wraps to 0.
    placeLevel = placeLevel + 1 >= placeTotal() ? 0 : placeLevel + 1;
    SetGameLevel(0);
    ParseGuanka();
    TellGameScreen();
}

void LevelManager::GotoPreLevel() {
    SetGameLevel(gameLevel() - 1);
    if (gameLevel() < 0) {
        GotoPrePlace();
        return;
    }
    TellGameScreen();
}

void LevelManager::GotoPrePlace() {
    // Place 0 wraps to the last place, which opens at its first level, not its last.
    placeLevel = placeLevel - 1 < 0 ? placeTotal() - 1 : placeLevel - 1;
    SetGameLevel(0);
    ParseGuanka();
    TellGameScreen();
}

void LevelManager::GotoNextLevelWithoutPlace() {
    const int next = gameLevel() + 1;
    // Wrapped before it is stored: of 10 levels, 9 is followed by 0. The place stays the same, so
    // its levels need no new parse.
    SetGameLevel(next >= maxGuankaNum() ? 0 : next);
    TellGameScreen();
}

ItemList LevelManager::GetGuankaListOfPlace(int idx) {
    placeLevel = idx;
    SetGameLevel(0);
    ParseGuanka();
    const ItemListPtr& levels = GameLevelParse::main().listGuanka;
    if (!levels) {
        LOG_DEBUG("listGuanka is null");
        return {};
    }
    // A copy, so that the caller's list stays as it is when the parser's own is emptied or
    // refilled.
    return *levels;
}

ItemList LevelManager::GetGuankaListOfAllPlace() {
    const int total = placeTotal();
    LOG_DEBUG("GetGuankaListOfAllPlace placeTotal={}", total);
    ItemList all;
    for (int i = 0; i < total; ++i) {
        const ItemList levels = GetGuankaListOfPlace(i);
        all.insert(all.end(), levels.begin(), levels.end());
    }
    return all;
}

}  // namespace zilun
