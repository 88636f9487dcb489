/*
 * Creates the letter cells of a word board, sizes and places them, finds them again and recolours
 * finished lines. The shared state is `listItem`: MakeCell appends to it, ClearCells empties it,
 * and the look-ups, the line scans and LayOut walk it in creation order, passing over handles
 * whose cell is gone. `row` and `col` must fit the cells before LayOut runs, since the cell size
 * and the vertical flip come from them. A blank is reached in two steps, from a position in the
 * level's `listWordAnswer` to a cell index, and from there to the cell.
 */
#include "game/board/grid/ui_word_grid_base.h"

#include <algorithm>

#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UIWordGridBase, UIWordContentBase) {
    schema.Field("imageBg", &UIWordGridBase::imageBg);
    schema.Field("textTitle", &UIWordGridBase::textTitle);
    schema.Field("uiLetterItemPrefab", &UIWordGridBase::uiLetterItemPrefab);
}

void UIWordGridBase::OnCreate() {
    lygrid = GridArea().Get<LayOutGrid>();
    listItem.clear();
    row = col = 7;
    if (LayOutGrid* grid = lygrid.get()) {
        grid->row = row;
        grid->col = col;
        // Cells are positioned one by one in LayOut, so the grid must not arrange its children by
        // itself.
        grid->enableLayout = false;
        grid->dispLayVertical = LayOutBase::DispLayVertical::TOP_TO_BOTTOM;
    }
}

// Null both when no item is set and when the item is of another type, so callers have to check.
WordItemInfo* UIWordGridBase::Level() const { return dynamic_cast<WordItemInfo*>(infoItem.get()); }

// The size is held twice, here and in the grid component, and both must agree because LayOut mixes
// its own row flip with the grid's cell centres. Existing cells stay where they are until the next
// LayOut.
void UIWordGridBase::SetGridSize(int rows, int cols) {
    row = rows;
    col = cols;
    if (LayOutGrid* grid = lygrid.get()) {
        grid->row = rows;
        grid->col = cols;
    }
}

void UIWordGridBase::ClearCells() {
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell) cell->object().Destroy();
    }
    listItem.clear();
}

// The place is not checked for a cell already there; of two cells with the same index or place,
// GetItem finds the one made first.
UILetterItem& UIWordGridBase::MakeCell(int idxRow, int idxCol, int idx, const std::string& letter) {
    UILetterItem& cell = uiLetterItemPrefab.Instantiate(&GridArea());
    cell.transform().scale = Vec2(1);
    cell.iDelegate = this;
    cell.indexRow = idxRow;
    cell.indexCol = idxCol;
    cell.index = idx;
    cell.isAnswerItem = false;
    cell.wordAnswer = letter;
    cell.UpdateItem(letter);
    listItem.emplace_back(&cell);
    return cell;
}

void UIWordGridBase::LayOut() {
    LayOutGrid* grid = lygrid.get();
    // A zero row or column count would divide by zero below.
    if (!grid || row <= 0 || col <= 0) return;
    grid->LayOut();
    // Square cells, as large as the area allows both ways, so that no grid runs off the board.
    const Vec2 area = GridArea().transform().size();
    const Vec2 gap = grid->space;
    // There is one gap more than there are cells, as the outer edges get one too. An area of 780
    // by 920 with gaps of 10 and 7 by 7 cells gives (780 - 80) / 7 = 100 across and (920 - 80) / 7
    // = 120 down, so the side is 100. The floor of 1 keeps the side positive when the gaps use up
    // the area.
    const float byWidth = (area.x - gap.x * static_cast<float>(col + 1)) / static_cast<float>(col);
    const float byHeight = (area.y - gap.y * static_cast<float>(row + 1)) / static_cast<float>(row);
    const float side = std::max(std::min(byWidth, byHeight), 1.0f);
    for (const Handle<UILetterItem>& handle : listItem) {
        UILetterItem* cell = handle.get();
        if (!cell) continue;
        Transform& rect = cell->transform();
        rect.SetSize({side, side});
        // The grid counts its rows from the bottom.
        rect.anchoredPosition =
            grid->GetItemPostion(cell->object(), row - 1 - cell->indexRow, cell->indexCol);
        cell->LayOut();
    }
}

UILetterItem* UIWordGridBase::GetItem(int idx) const {
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell && cell->index == idx) return cell.get();
    }
    return nullptr;
}

UILetterItem* UIWordGridBase::GetItem(int idxRow, int idxCol) const {
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell && cell->indexRow == idxRow && cell->indexCol == idxCol) return cell.get();
    }
    return nullptr;
}

UILetterItem* UIWordGridBase::GetFistUnSelItem() const {
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell && cell->GetStatus() == UILetterItem::Status::LOCK_UNSEL) return cell.get();
    }
    return nullptr;
}

// Compares by cell index, not by address, and needs a level, since the order of the blanks is the
// level's own.
int UIWordGridBase::GetIndexAnswer(const UILetterItem& uiSel) const {
    const WordItemInfo* info = Level();
    if (!info) return -1;
    for (std::size_t k = 0; k < info->listWordAnswer.size(); ++k) {
        const UILetterItem* cell = GetItem(info->listWordAnswer[k]);
        LOG_DEBUG("GetIndexAnswer idx = {} listItem={} level={}", cell ? cell->index : -1,
                  listItem.size(), LevelManager::main().gameLevel());
        if (cell && cell->index == uiSel.index) return static_cast<int>(k);
    }
    return -1;
}

int UIWordGridBase::GetNextFillWord(const WordItemInfo& info) const {
    for (std::size_t k = 0; k < info.listWordAnswer.size(); ++k) {
        const UILetterItem* cell = GetItem(info.listWordAnswer[k]);
        if (!cell) continue;
        const UILetterItem::Status st = cell->GetStatus();
        // Any other status is passed over, so a wrongly filled blank is offered again while a
        // correct one is not.
        if (st == UILetterItem::Status::LOCK_UNSEL || st == UILetterItem::Status::ERROR_ANSWER) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

std::vector<UILetterItem*> UIWordGridBase::RowCells(int idxRow) const {
    std::vector<UILetterItem*> cells;
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell && cell->indexRow == idxRow) cells.push_back(cell.get());
    }
    return cells;
}

std::vector<UILetterItem*> UIWordGridBase::ColCells(int idxCol) const {
    std::vector<UILetterItem*> cells;
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell && cell->indexCol == idxCol) cells.push_back(cell.get());
    }
    return cells;
}

// Both lists are gathered first, but statuses are read live: once the row is recoloured, the
// crossing cell already has ALL_RIGHT_ANSWER when the column is tested. `done` must therefore
// accept that status too, or a column finished by the same letter is missed.
void UIWordGridBase::ScanLines(int idxRow, int idxCol, bool (*done)(UILetterItem::Status)) const {
    for (const std::vector<UILetterItem*>& cells : {RowCells(idxRow), ColCells(idxCol)}) {
        const bool complete =
            std::all_of(cells.begin(), cells.end(),
                        [done](const UILetterItem* c) { return done(c->GetStatus()); });
        if (!complete) continue;
        for (UILetterItem* cell : cells) cell->SetStatus(UILetterItem::Status::ALL_RIGHT_ANSWER);
    }
}

}  // namespace zilun
