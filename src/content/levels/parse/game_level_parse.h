#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/levels/parse/game_level_parse_base.h"
#include "engine/base/singleton.h"

namespace zilun {

/// Reads the current place's levels with the parser of its puzzle family, and holds the place list.
///
/// The family is the place's `gameId`: "ZezeRazizez" and "Connect" go to the word-collect parser
/// (a "Connect" place whose level file is a crossword array to the crossword parser), "Idiom",
/// "Riddle" and "Xiehouyu" to their own, and any other to the default one. A "Poem" place keeps the
/// parser used before; under the app key "Poem", or with none before, it is read as a level list.
class GameLevelParse : public LevelParseBase, public Singleton<GameLevelParse> {
public:
    int ParseGuanka() override;
    int GetGuankaTotal() override;
    void CleanGuankaList() override;

    /// The current level, or none.
    WordItemInfoPtr GetItemInfo();
    /// The chosen parser's detail look-up for a level.
    void ParseItem(const WordItemInfoPtr& info) const;

    static bool IsPunctuation(std::string_view str);
    /// The character positions of `str` that are not one of the seven marks.
    static std::vector<int> IndexListNotPunctuation(std::string_view str);
    /// The letters that the wheel offers once answer `idx` of the level is the one to find: that
    /// answer's alone, but for word-collect apps, whose wheel keeps the level's letters.
    static std::vector<std::string> LettersForAnswer(const WordItemInfo& level, int idx);
    /// Gives the current level the letters of answer `idx`.
    void UpdateLetterString(int idx);

    /// Reads the current place as word-collect chapters whatever its family.
    int ParseGuanka2();
    /// Reads the current place's chapter into this list.
    int ParseGuankaZezeRazizezList();
    int GetRandomOtherLevelIndex(int level) const;

    GameLevelParseBase* levelParse = nullptr;

private:
    GameLevelParseBase& ChooseParser(const ItemInfo& place, int placeLevel);
    /// Level files already found to be crossword arrays, or not.
    std::vector<std::pair<std::string, bool>> crosswordFiles_;
};

}  // namespace zilun
