#pragma once

#include <vector>

#include "engine/template/template.h"
#include "framework/ui/view/ui_view.h"
#include "game/board/answer/word_list_paging.h"
#include "game/cells/ui_cell_word.h"

namespace zilun {

class LayOutGrid;
class ScrollView;

/// Gives every cell of the rows one square size, as large as the longest row allows within
/// `rowWidth` (with `space` between cells and at the ends) and a little below `rowHeight`, so
/// that the columns of letters line up.
void FitCellsToRows(const std::vector<Handle<UICellWord>>& rows, float rowWidth, float rowHeight,
                    float space);

/// The scrolling list of answer rows: one row of locked cells per answer of the current level, in
/// one column or, when they do not fit a page, in two.
class UIWordList : public UIView {
public:
    /// Builds a locked row for every answer of the current level.
    void UpdateItem();
    /// Sizes the rows and their cells to the list, then places them on the content's grid.
    void LayOut() override;

    UICellWord& GetItem(int idx) const;
    int count() const { return static_cast<int>(listItem.size()); }
    /// No row is locked. A list with no cell to open is never finished: it has nothing to find.
    bool CheckAllAnswerFinish() const;
    /// The first row, in answer order, whose first cell is locked; null when there is none.
    UICellWord* GetFirstLockItem() const;
    void SetStatus(int idx, UILetterItem::Status st) const { GetItem(idx).SetStatus(st); }
    void SetContentHeight(float h) const;
    /// Scrolls by whole lines so that row `idx` shows, with the line before it at the top.
    void GotoListIndex(int idx);
    void SetScrollViewPage(int page);
    void Clear();

    Handle<ScrollView> scrollRect;
    Handle<Object> objScrollContent;
    Prefab<UICellWord> uiCellWordPrefab;
    std::vector<Handle<UICellWord>> listItem;
    int totalPage = 2;
    int cellOnePage = 1;
    int colTotal = 1;
    /// The gap between two cells of a row, and between a row's cells and its ends.
    float cellSpace = 12;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    float RowHeight() const;
    float ListHeight() const;
    /// Works the paging out again for the list's present size.
    void UpdatePaging();
    void AlignLinesToTop() const;
    /// Puts the scroll on the whole line nearest to where it is, within the present range.
    void SettleScroll();

    bool isWordList_ = false;
    WordListLines lines_;
};

}  // namespace zilun
