#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zilun {

/// How many characters a poem line of level `level` blanks: one on the first two levels of each
/// group of five, two on the next two, three on the fifth.
int PoemBlankCount(int level);

/// The parts of `line` between the characters at `blanks` (ascending character positions), the
/// blanked characters left out. There is always one part more than blanks, so a blank on the
/// first or the last character still stands between two parts, one of them empty. Positions
/// outside the line are no blanks.
std::vector<std::string> SplitAroundBlanks(std::string_view line, const std::vector<int>& blanks);

/// The parts joined with `fills[i]` after part i.
std::string JoinAroundBlanks(const std::vector<std::string>& parts,
                             const std::vector<std::string>& fills);

/// `text` with a narrow space between two blanks that follow each other, so that each shows as a
/// blank of its own rather than as one long line.
std::string SeparateBlanks(std::string text, std::string_view blank);

}  // namespace zilun
