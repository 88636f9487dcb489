/*
 * Works out how many characters of a poem line to blank, cuts the line at those characters and
 * puts it together again with fills in the gaps. Splitting and joining mirror each other: n blanks
 * give n + 1 parts, and fill i goes between parts i and i + 1.
 */
#include "game/board/imagetext/poem_blanks.h"

#include <array>

#include "engine/base/utf8.h"

namespace zilun {

int PoemBlankCount(int level) {
    static constexpr std::array<int, 5> kCycle = {1, 1, 2, 2, 3};
    const int step = static_cast<int>(kCycle.size());
    // The second remainder keeps negative levels in range, as % takes the sign of its left side:
    // level 7 gives step 2 and two blanks, level -1 gives step 4 and three.
    return kCycle[static_cast<std::size_t>(((level % step) + step) % step)];
}

std::vector<std::string> SplitAroundBlanks(std::string_view line, const std::vector<int>& blanks) {
    const std::vector<std::string> characters = utf8::Characters(line);
    const int length = static_cast<int>(characters.size());
    std::vector<std::string> parts;
    std::string part;
    std::size_t next = 0;
    for (int i = 0; i < length; ++i) {
        // `next` moves on only at a match, which is why the positions must ascend without repeats.
        // "abcd" with blanks 0 and 2 gives "", "b" and "d".
        if (next < blanks.size() && blanks[next] == i) {
            parts.push_back(std::move(part));
            part.clear();
            ++next;
            continue;
        }
        part += characters[static_cast<std::size_t>(i)];
    }
    parts.push_back(std::move(part));
    return parts;
}

std::string JoinAroundBlanks(const std::vector<std::string>& parts,
                             const std::vector<std::string>& fills) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        out += parts[i];
        // Nothing follows the last part; surplus fills are ignored and a missing one leaves its
        // gap empty.
        if (i < fills.size() && i + 1 < parts.size()) out += fills[i];
    }
    return out;
}

std::string SeparateBlanks(std::string text, std::string_view blank) {
    static constexpr std::string_view kGap = "\u2005";  // a four-per-em space
    // An empty blank would match everywhere without moving `at` on, and the loop would never end.
    if (blank.empty()) return text;
    const std::string pair = std::string(blank) + std::string(blank);
    for (std::size_t at = text.find(pair); at != std::string::npos; at = text.find(pair, at)) {
        // The search resumes at the inserted gap, so the second blank of a pair can be the first
        // of the next: three blanks in a row get two gaps.
        at += blank.size();
        text.insert(at, kGap);
    }
    return text;
}

}  // namespace zilun
