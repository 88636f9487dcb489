#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/levels/place/level_parse_base.h"
#include "engine/base/singleton.h"
#include "framework/records/word_item_info.h"

namespace zilun {

/// What a level's answer is, and which letters the wheel offers for it.
///
/// The answer follows the level's `gameType`: a picture level answers with its id (or the end of
/// its riddle), a text level with its `end`, a fill-in level with its blank cells; under the app
/// key "Poem" every level answers with a line of its poem.
class GameAnswer : public Singleton<GameAnswer> {
public:
    static constexpr int MAX_WORD = 7;

    /// How a parser pads each answer with another level's.
    enum class PoolFlavour { Default, Idiom };

    std::string GetGuankaAnswer(const WordItemInfo& info, bool isRandom, int idx) const;
    /// The key of the place's string table that the level's answer is the text of, when the table
    /// lacks it: the answer would be the table's placeholder. Only the children's pictures answer
    /// with a table's text.
    std::optional<std::string> MissingAnswerKey(const WordItemInfo& info) const;
    /// A random level of the current place other than the current one.
    int GetOtherGuankaIndex() const;
    /// The answer followed by the characters of another level's answer that it lacks.
    std::string GetInsertToBoardAnswer(const WordItemInfo& info) const;
    /// The characters of str2, in order, that occur nowhere in str1.
    static std::string RemoveSameWord(std::string_view str1, std::string_view str2);
    /// Whether one character of strAnswer is `word`.
    static bool IsWordInString(std::string_view word, std::string_view strAnswer);
    /// The common characters that the answer lacks.
    std::string GetAllWordWithoutAnswer(std::string_view answer) const;
    /// `count` characters of strAll at distinct random positions.
    static std::string GetRandomWordFromAllWord(int count, std::string_view strAll);

    /// Gives every level of the list its letters and answers: its own answer padded with that of a
    /// random other level.
    void FillLetterPools(const ItemList& levels, PoolFlavour flavour) const;

private:
    std::string Answer(const WordItemInfo& info, bool isRandom, int idx,
                       const std::string& appKey) const;
};

/// A uniform random index below `count` other than `level`; 0 when there are fewer than two.
int RandomOtherIndex(int level, int count);

}  // namespace zilun
