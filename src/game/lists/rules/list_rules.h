#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/template/template.h"

namespace zilun {

/// Where a level stands for the player, from its index and the index of the place's level won last
/// (-1 while none is).
enum class LevelState {
    Locked,    ///< Beyond the next one: a tap is ignored.
    Playable,  ///< The next one to play.
    Unlocked,  ///< Won already.
};

LevelState LevelStateOf(int index, int finished);

/// The wanted side of a place item: the app types of picture games want smaller ones.
int PlaceCellBaseSize(std::string_view appType);
/// The wanted side of a level item: the cell template's own wish when it has one, else the app
/// type's.
int GuankaCellBaseSize(int cellHeight, std::string_view appType);

/// A numbered title: every "xxx" in `text` becomes `number`, or the number is appended when there
/// is no "xxx".
std::string NumberedTitle(std::string_view text, int number);

/// Where letter `k` of `n` stands on the ring of a poem item `itemSize` large, from its centre: the
/// first at the top, the others clockwise at equal angles, kept inside by half a letter.
Vec2 RingPosition(int k, int n, Vec2 itemSize, float letterWidth);

/// The template at `first`, or at `fallback` when there is none there.
Template::Ptr LoadPrefabOr(const std::string& first, const std::string& fallback);

}  // namespace zilun
