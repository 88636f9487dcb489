#pragma once

#include "content/levels/place/level_manager.h"
#include "fuzz_support.h"

namespace zilun::fuzz {

/// Reads the levels of place `place` afresh, as the game does on entering it.
inline void ReadPlace(int place) {
    Refusable([&] {
        LevelManager& levels = LevelManager::main();
        levels.placeLevel = place;
        levels.ParseGuanka();
    });
}

}  // namespace zilun::fuzz
