#pragma once

#include <string>

#include "content/levels/place/level_parse_base.h"
#include "engine/base/handle.h"
#include "engine/base/singleton.h"

namespace zilun {

/// What the live game screen does when the level changes under it.
class GameLevelDelegate {
public:
    virtual ~GameLevelDelegate() = default;
    /// Rebuilds the screen for that level of the current place.
    virtual void UpdateGuankaLevel(int level) = 0;
};

/// The current place, each place's progress, and the moves to the next level or place.
///
/// Progress lives in the preferences under "KEY_GAME_LEVEL_PLACE" + place (the current level,
/// 0 at first) and "KEY_GAME_LEVEL_PLACE_FINISH" + place (the level last won, -1 at first); each
/// read and write goes straight there.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* KEY_GAME_LEVEL_PLACE = "KEY_GAME_LEVEL_PLACE";
    static constexpr const char* KEY_GAME_LEVEL_PLACE_FINISH = "KEY_GAME_LEVEL_PLACE_FINISH";

    int placeTotal();
    int gameLevel() const;
    void SetGameLevel(int level);
    /// The level last won; a stored value below -1 reads as -1, so the first level stays open.
    int gameLevelFinish() const;
    void SetGameLevelFinish(int level);
    /// The number of levels of the current place, read when needed.
    int maxGuankaNum();

    const ItemList& ParsePlaceList();
    ItemInfoPtr GetPlaceItemInfo(int idx);
    void CleanGuankaList();
    /// Reads the current place's levels afresh.
    void ParseGuanka();

    /// The ids and pictures of a place's levels, for the learning progress.
    void ParseGuankaItemId(int idxPlace);
    /// After the last level comes the next place; after the last place, the first.
    void GotoNextLevel();
    void GotoNextPlace();
    void GotoPreLevel();
    void GotoPrePlace();
    /// Wraps to the first level of the same place.
    void GotoNextLevelWithoutPlace();
    /// Makes every place current in turn, starting each at its first level; the last stays current.
    ItemList GetGuankaListOfAllPlace();
    /// Makes place `idx` current at its first level, and gives its levels.
    ItemList GetGuankaListOfPlace(int idx);

    /// Index of the current place; memory only, 0 at every start.
    int placeLevel = 0;
    ItemList listGuankaItemId;
    /// Set by the live game screen, which it then hears from.
    Handle<GameLevelDelegate> gameScreen;

private:
    void TellGameScreen() const;
};

}  // namespace zilun
