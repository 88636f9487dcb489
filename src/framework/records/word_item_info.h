#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/records/db_item_info.h"
#include "framework/records/item_info.h"

namespace zilun {

/// One answer word of a level, with what the boards know about it.
struct AnswerInfo {
    int index = 0;  ///< Where the word's first blank stands in the level text.
    bool isFinish = false;
    std::string word;
    bool isFillWord = false;  ///< Its blanks are filled.
    std::string wordFill;     ///< What its blanks show.
    int row = 0;              ///< Crossword row of a row word; -1 for a column word.
    int col = 0;              ///< Crossword column of a column word; -1 for a row word.
};

/// One line of a poem, or half a line where the poem is asked clause by clause.
struct PoemContentInfo {
    std::string content;
    std::string pinyin;
    bool skip = false;  ///< Not asked; such lines are dropped when the poem is read.
};

/// One level.
class WordItemInfo final : public ItemInfo {
public:
    std::vector<std::string> listLetter;  ///< The wheel's letters, one character each.
    std::vector<std::string> listAnswer;
    std::vector<std::shared_ptr<AnswerInfo>> listAnswerInfo;
    std::vector<std::vector<std::string>> listBoard;  ///< Crossword cells; "" for an empty one.
    std::vector<std::string> listError;               ///< Extra words of a word-collect level.
    std::string author;
    std::string year;
    std::string style;
    std::string album;
    std::string intro;
    std::string translation;
    std::string appreciation;
    std::string pinyin;
    std::string head;  ///< The question of a riddle or saying.
    std::string end;   ///< Its answer.
    std::string tips;
    std::string change;
    std::vector<std::shared_ptr<PoemContentInfo>> listPoemContent;
    // A fill-in grid: its cells, their columns and rows, and which cells are to be found.
    std::vector<std::string> listWord;
    std::vector<int> listPosX;
    std::vector<int> listPosY;
    std::vector<int> listWordAnswer;
    DBItemInfoPtr dbInfo;  ///< The dictionary or favourites record behind the level.
};

using WordItemInfoPtr = std::shared_ptr<WordItemInfo>;

}  // namespace zilun
