#pragma once

#include <string>

#include "game/board/grid/ui_word_grid_base.h"

namespace zilun {

/// The fill-in grid: given characters stand in their cells and the blanks are filled one at a
/// time into the selected blank. A filled blank shows right or wrong; a row or column whose
/// blanks are all right turns to the all-right look, given characters included.
class UIWordFillBox : public UIWordGridBase {
public:
    void UpdateGuankaLevel(int /*level*/) override { UpdateItem(); }
    void UpdateItem();
    void OnUILetterItemDidClick(UILetterItem& ui) override;
    /// Selects the blank `ui`.
    void UpdateSelItem(UILetterItem& ui, const WordItemInfo& info);
    /// Writes `word` into the selected blank, then selects the first blank still empty or wrong.
    void OnAddWord(const std::string& word) override;
    void OnTips() override;
    void OnReset() override;
    bool CheckAllAnswerFinish() override;
    bool IsItemRightAnswer(const UILetterItem& ui) const;
    /// The first blank, in answer order, not yet right; -1 when there is none.
    int GetFirstUnFinishAnswer() const;
    /// Turns a row and a column that hold nothing left to fill to the all-right look.
    void ScanItem(int idxRow, int idxCol);
};

}  // namespace zilun
