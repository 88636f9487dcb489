#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/word_item_info.h"

namespace zilun {

/// Whether a finger can draw `word` across a wheel of `letters`, as the wheel reads a path: each
/// letter crossed joins it, the letter before the last takes the last one back, and the path
/// never holds more entries than the wheel has letters. Letter case does not matter.
bool CanBeDrawn(std::string_view word, const std::vector<std::string>& letters);

/// The letters that an answer list gives the wheel once answer `answer` (1 or more) is next.
using NextLetters = std::function<std::vector<std::string>(int answer)>;

/// The most letters a wheel shows apart; with more, its tiles overlap and hide one another. The
/// letter pool fills a wheel up to this many, and the authors' check holds levels to it.
inline constexpr std::size_t kMostWheelLetters = 8;

/// Why a level can never be won on its wheel, its answers found in order; empty when it can. A
/// word list and a crossword need every answer, the other boards the first.
std::vector<std::string> WhyLevelCannotBeWon(const WordItemInfo& level,
                                             const NextLetters& nextLetters);

}  // namespace zilun
