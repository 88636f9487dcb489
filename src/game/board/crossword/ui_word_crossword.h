#pragma once

#include "game/board/grid/ui_word_grid_base.h"

namespace zilun {

/// The crossword: the level's board as locked cells, empty squares hidden. A right word opens
/// the cells of its row or column; cells where a row word and a column word cross open with
/// either. The level is solved when no answer's row or column holds a locked cell.
class UIWordCrossword : public UIWordGridBase {
public:
    void LayOut() override;
    void UpdateGuankaLevel(int /*level*/) override { UpdateItem(); }
    void UpdateItem();
    void OnRightAnswer(int idx) override;
    bool CheckAllAnswerFinish() override;
    /// The first answer whose row or column still holds a locked cell; -1 when there is none.
    int GetFirstUnFinishAnswer() const;
    void OnTips() override;
    void OnReset() override;
    void OnUILetterItemDidClick(UILetterItem& ui) override;
    /// The cell is open.
    bool IsItemRightAnswer(const UILetterItem& ui) const;
    /// Turns a row and a column with no locked cell to the all-right look.
    void ScanItem(int idxRow, int idxCol);

    Handle<Object> objContent;

protected:
    Object& GridArea() override { return objContent ? *objContent : object(); }

private:
    /// The cells of answer `a`: its row for a row word, its column for a column word.
    std::vector<UILetterItem*> CellsOf(const AnswerInfo& a) const;
};

}  // namespace zilun
