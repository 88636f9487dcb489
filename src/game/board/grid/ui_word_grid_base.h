#pragma once

#include <vector>

#include "engine/template/template.h"
#include "game/board/base/ui_word_content_base.h"
#include "game/cells/ui_letter_item.h"

namespace zilun {

class Image;
class LayOutGrid;
struct AnswerInfo;
class UIText;
class WordItemInfo;

/// What the crossword and the fill-in grid share: letter cells placed by their own row and column
/// on a square grid, and the look-ups of cells and blanks.
///
/// The grid component only gives the spacing and the cell centres; its own layout stays off, since
/// every cell knows where it belongs. Row 0 is the top row.
class UIWordGridBase : public UIWordContentBase, public IUILetterItemDelegate {
public:
    void LayOut() override;

    /// The first cell whose `index` is `idx`, or null.
    UILetterItem* GetItem(int idx) const;
    /// The cell at that place of the grid, or null.
    UILetterItem* GetItem(int idxRow, int idxCol) const;
    UILetterItem* GetSelItem() const { return GetItem(indexFillWord); }
    /// The first blank that is neither selected nor filled, or null.
    UILetterItem* GetFistUnSelItem() const;
    /// The position in `listWordAnswer` of the blank `uiSel`; -1 when it is none.
    int GetIndexAnswer(const UILetterItem& uiSel) const;
    /// The first blank, in answer order, still empty or wrong; -1 when there is none.
    int GetNextFillWord(const WordItemInfo& info) const;
    void OnClickItem() {}

    Handle<Image> imageBg;
    Handle<UIText> textTitle;
    Prefab<UILetterItem> uiLetterItemPrefab;
    int row = 7;
    int col = 7;
    std::vector<Handle<UILetterItem>> listItem;
    Handle<LayOutGrid> lygrid;
    int indexFillWord = 0;
    int indexAnswer = 0;

protected:
    void OnCreate() override;
    /// The object whose rectangle the cells share, and which carries the grid.
    virtual Object& GridArea() { return object(); }

    WordItemInfo* Level() const;
    /// A new cell of the grid, listening to this board.
    UILetterItem& MakeCell(int idxRow, int idxCol, int idx, const std::string& letter);
    void ClearCells();
    void SetGridSize(int rows, int cols);
    /// Every cell of a row, or of a column.
    std::vector<UILetterItem*> RowCells(int idxRow) const;
    std::vector<UILetterItem*> ColCells(int idxCol) const;
    /// Turns row `idxRow` to the all-right look when every one of its cells is `done`; then the
    /// same for column `idxCol`.
    void ScanLines(int idxRow, int idxCol, bool (*done)(UILetterItem::Status)) const;
};

}  // namespace zilun
