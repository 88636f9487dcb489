#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/template/template.h"
#include "framework/records/word_item_info.h"
#include "game/board/base/ui_word_content_base.h"

namespace zilun {

class Image;
class RawImage;
class UICellWord;
class UIImage;
class UIText;

/// The board of picture, riddle, saying and poem levels. It shows the level's picture, the first
/// part of a riddle or saying, or a poem line with some characters blanked out, and beneath a
/// picture or a riddle a locked row of the answer's characters. The level is solved when every
/// entry of `listAnswerInfo` is found.
///
/// Drawing a poem line with blanks finishes all of its blanks at once and shows their characters.
class UIWordImageText : public UIWordContentBase {
public:
    static constexpr int GUANKA_GROUP_ITEM_NUM = 5;
    static constexpr const char* STR_UNKNOWN_WORD = "__";

    void LayOut() override;
    void UpdateGuankaLevel(int /*level*/) override { UpdateItem(); }
    void UpdateItem();
    void UpdateWord() override;
    void OnRightAnswer(int idx) override;
    bool CheckAllAnswerFinish() override;
    bool CheckAllFill() override;
    void OnTips() override;
    void OnAddWord(const std::string& word) override;

    int GetFirstUnFinishAnswer() const;
    int GetFirstUnFillAnswer() const;
    /// The text of the level: a riddle's or saying's first part, or the poem line with its blanks.
    /// With `isAnswr` a found blank shows its character and blank `indexAnswer` is filled, in red,
    /// with its own character when `isSucces`, else with `word`.
    std::string GetDisplayText(bool isAnswr, bool isSucces, int indexAnswer,
                               const std::string& word);
    /// The parts of the poem line around the blanks; `listIndex` names entries of
    /// `listIndexGuanka`, the line's character positions that are not punctuation.
    std::vector<std::string> GetSplitStringByAnswerIndex(const std::vector<int>& listIndex,
                                                         const std::vector<int>& listIndexGuanka);
    void UpdateGameWordString(const std::string& str) const;
    void SetWordColor(Color color) const;
    void SetFontSize(int size) const;
    /// Whether the level is a poem line with blanks.
    bool isPoemLine() const { return !listIndexAnswer.empty(); }

    Handle<Image> imageBg;
    Handle<RawImage> imagePic;
    Handle<Image> imagePicBoard;
    Handle<UIImage> imageBar;
    Handle<UIText> textTitle;
    Handle<Object> objText;
    Handle<UIText> textLine0;
    Handle<UIText> textXieHouYu;
    /// The place of the answer's row beneath a picture or a riddle.
    Handle<Object> objAnswer;
    Prefab<UICellWord> uiCellWordPrefab;
    Handle<UICellWord> uiAnswerRow;
    /// The gap between two cells of the answer's row.
    float cellSpace = 12;
    /// The height of the card's lower band that holds the answer's row.
    float answerBand = 196;

    std::vector<int> listIndexAnswer;
    std::vector<std::shared_ptr<AnswerInfo>> listAnswerInfo;

protected:
    void OnCreate() override;

private:
    WordItemInfoPtr Level() const;
    std::string PoemLine() const;
    /// Shows the parts that suit the level's type.
    void ShowPartsFor(const WordItemInfo& level) const;
    void BuildAnswerRow(const WordItemInfo& level);
    /// Opens the answer's row and shows the found characters once the level is solved.
    void ShowFound();
    /// Puts `text` on the main line, each blank apart from the next.
    void ShowLine(const std::string& text) const;
    void HugPicture(Transform& frame) const;
};

}  // namespace zilun
