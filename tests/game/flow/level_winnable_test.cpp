#include <gtest/gtest.h>

#include "game/flow/level_winnable.h"

namespace zilun {
namespace {

TEST(CanBeDrawn, FollowsThePathTheWheelReads) {
    const std::vector<std::string> act = {"A", "C", "T"};
    const struct {
        const char* word;
        std::vector<std::string> letters;
        bool drawn;
    } cases[] = {
        {"CAT", act, true},
        {"cat", act, true},    // case does not matter
        {"ACTA", act, false},  // the path never holds more entries than there are letters
        {"ACTA", {"A", "C", "T", "E"}, true},  // a letter may come back, two others between
        {"ACA", {"A", "C", "T", "E"}, false},  // going back to A takes C off the path
        {"AA", {"A"}, false},                  // crossing a letter twice in a row adds it once
        {"AA", {"A", "A"}, true},
        {"THE", {"E", "TH"}, true},
        {"DOG", act, false},
        {"", act, false},
        {"A", {}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CanBeDrawn(c.word, c.letters), c.drawn) << c.word;
    }
    // Many equal letters: the search must not try every order.
    EXPECT_FALSE(CanBeDrawn(std::string(30, 'A') + "B", std::vector<std::string>(30, "A")));
}

TEST(WhyLevelCannotBeWon, NamesEachAnswerThatCanNeverBeFound) {
    const auto level = [](const char* gameType, std::vector<std::string> answers,
                          std::vector<std::string> letters) {
        WordItemInfo info;
        info.gameType = gameType;
        info.listAnswer = std::move(answers);
        info.listLetter = std::move(letters);
        return info;
    };
    const std::vector<std::string> act = {"A", "C", "T"};
    const struct {
        const char* what;
        WordItemInfo level;
        std::vector<std::string> why;
    } cases[] = {
        {"a word list", level("WordList", {"ACT", "CAT"}, act), {}},
        {"a word twice", level("WordList", {"ACT", "cat", "act"}, act), {"act is listed twice"}},
        {"an empty word", level("WordList", {"ACT", ""}, act), {"answer 2 is empty"}},
        {"a crossword without words", level("Connect", {}, act), {"it has no answer"}},
        {"letters that lack one",
         level("Connect", {"CAT", "TAP"}, act),
         {"TAP cannot be drawn on the letters ACT"}},
        // A picture or a poem needs its first answer only; a poem may repeat a line.
        {"a poem", level("Text", {"春风", "春风", "秋月"}, {"春", "风"}), {}},
        {"a picture", level("Image", {"春风"}, {"春"}), {"春风 cannot be drawn on the letters 春"}},
        // Past eight letters the wheel's tiles overlap and hide one another.
        {"an answer longer than the wheel holds",
         level("Image", {"ABCDEFGHI"}, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}),
         {"its wheel would hold 9 letters, more than the 8 that fit on it"}},
    };
    // Each word after the first on the letters of the first.
    const NextLetters sameLetters = [](int) { return std::vector<std::string>{"A", "C", "T"}; };
    for (const auto& c : cases) {
        EXPECT_EQ(WhyLevelCannotBeWon(c.level, sameLetters), c.why) << c.what;
    }
    // An answer list that gives the wheel the next answer's letters.
    const WordItemInfo lines = level("WordList", {"春风", "秋月"}, {"春", "风"});
    EXPECT_EQ(WhyLevelCannotBeWon(lines,
                                  [](int) {
                                      return std::vector<std::string>{"秋", "月"};
                                  }),
              std::vector<std::string>{});
    EXPECT_EQ(WhyLevelCannotBeWon(lines, sameLetters),
              std::vector<std::string>{"秋月 cannot be drawn on the letters ACT"});
}

}  // namespace
}  // namespace zilun
