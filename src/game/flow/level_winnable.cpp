/*
 * Finds out whether a level's answers can be drawn on its letter wheel, and puts each obstacle
 * into words. WhyLevelCannotBeWon walks the answers that the game type requires and hands each
 * one, with the letters in play at that point, to CanBeDrawn. That function searches the possible
 * finger paths and leaves the rules of a path to WheelPath. Neither function keeps any state
 * between calls.
 */
#include "game/flow/level_winnable.h"

#include <functional>
#include <set>
#include <tuple>

#include <fmt/ranges.h>

#include "engine/base/strings.h"
#include "game/wheel/wheel_rules.h"

namespace zilun {

bool CanBeDrawn(std::string_view word, const std::vector<std::string>& letters) {
    const std::string wanted = ToLower(word);
    if (wanted.empty()) return false;
    std::vector<std::string> texts;
    texts.reserve(letters.size());
    for (const std::string& letter : letters) texts.push_back(ToLower(letter));
    const int count = static_cast<int>(texts.size());
    const auto matchesAt = [&](int letter, std::size_t at) {
        const std::string& text = texts[static_cast<std::size_t>(letter)];
        // An empty tile would match anywhere and use up a path entry without spelling anything, so
        // it is refused. A tile longer than what is left of the word compares unequal.
        return !text.empty() && wanted.compare(at, text.size(), text) == 0;
    };
    // What the path may do next depends only on its last two letters and its length.
    std::set<std::tuple<std::size_t, int, int, std::size_t>> deadEnds;
    // Tries each tile that spells the word from byte `at`, then goes on behind it. For "cat" on a,
    // c, t it goes c (0 to 1), a (1 to 2), t (2 to 3), and 3 is the word's size. A tile of several
    // bytes moves `at` by its whole length.
    std::function<bool(const WheelPath&, std::size_t)> extend = [&](const WheelPath& path,
                                                                    std::size_t at) {
        if (at == wanted.size()) return true;
        const std::vector<int>& crossed = path.letters();
        const std::size_t n = crossed.size();
        // -1 stands for a letter not there yet, as tile indices start at 0.
        const auto state =
            std::make_tuple(at, n > 0 ? crossed[n - 1] : -1, n > 1 ? crossed[n - 2] : -1, n);
        if (deadEnds.contains(state)) return false;
        for (int letter = 0; letter < count; ++letter) {
            if (!matchesAt(letter, at)) continue;
            // Each try works on a copy, so a failed one leaves the path unchanged for the next
            // tile.
            WheelPath next = path;
            // Only an added letter spells on. On a, b, c the word "aba" fails, because going back
            // to a takes b off the path.
            if (next.Enter(letter, count) != WheelPath::Step::Added) continue;
            if (extend(next, at + texts[static_cast<std::size_t>(letter)].size())) return true;
        }
        deadEnds.insert(state);
        return false;
    };
    return extend(WheelPath(), 0);
}

std::vector<std::string> WhyLevelCannotBeWon(const WordItemInfo& level,
                                             const NextLetters& nextLetters) {
    const std::vector<std::string>& answers = level.listAnswer;
    if (answers.empty()) return {"it has no answer"};
    // Other boards are won with the first answer, so later ones are not checked and cannot make
    // the level fail.
    const bool needsAll = level.gameType == "WordList" || level.gameType == "Connect";
    const std::size_t needed = needsAll ? answers.size() : 1;
    const auto lettersFor = [&](std::size_t i) {
        // Only a word list changes its wheel between answers; its first answer, and every answer
        // of the other types, uses the level's own letters.
        return i > 0 && level.gameType == "WordList" ? nextLetters(static_cast<int>(i))
                                                     : level.listLetter;
    };
    std::vector<std::string> why;
    // Does not end the check, so one call can report this together with faults in the answers.
    if (level.listLetter.size() > kMostWheelLetters) {
        why.push_back(
            fmt::format("its wheel would hold {} letters, more than the {} that fit on it",
                        level.listLetter.size(), kMostWheelLetters));
    }
    for (std::size_t i = 0; i < needed; ++i) {
        const std::string& answer = answers[i];
        // The tests run from blank to repeated to undrawable, so an answer gets one reason at
        // most. In cat, dog, cat the third has index 2 but is found at 0, and is reported as
        // listed twice.
        if (Trim(answer).empty()) {
            why.push_back(fmt::format("answer {} is empty", i + 1));
        } else if (IndexOfAnswer(answer, answers) != static_cast<int>(i)) {
            // The wheel takes the first equal answer, so the second one never opens.
            why.push_back(fmt::format("{} is listed twice", answer));
        } else if (const auto letters = lettersFor(i); !CanBeDrawn(answer, letters)) {
            why.push_back(fmt::format("{} cannot be drawn on the letters {}", answer,
                                      fmt::join(letters, "")));
        }
    }
    return why;
}

}  // namespace zilun
