/*
 * Keeps the progress of a crossword in the status of its cells. UpdateItem builds them from the
 * level's board, OnRightAnswer opens the cells of one answer, and both the finish check and the
 * search for a tip look for LOCK among the cells that CellsOf returns. OnTips passes the first
 * unfinished answer to OnRightAnswer, so a tip and a found word open cells in the same way.
 */
#include "game/board/crossword/ui_word_crossword.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/records/word_item_info.h"

namespace zilun {

ZILUN_COMPONENT(UIWordCrossword, UIWordGridBase) {
    schema.Field("objContent", &UIWordCrossword::objContent);
}

namespace {

using Status = UILetterItem::Status;

int AsInt(Status st) { return static_cast<int>(st); }

}  // namespace

void UIWordCrossword::LayOut() {
    LayOutInternal();
    UIWordGridBase::LayOut();
}

void UIWordCrossword::UpdateItem() {
    ClearCells();
    indexAnswer = 0;
    const WordItemInfo* info = Level();
    // The conditional yields a temporary, which this reference keeps alive to the end of the
    // method. A missing level gives an empty board and so takes the warning path below.
    const auto& board = info ? info->listBoard : std::vector<std::vector<std::string>>{};
    if (board.empty()) {
        // Nothing to lay out; the level stays open until a board comes with it.
        LOG_WARNING("UIWordCrossword: level {} has no board", info ? info->id : std::string());
        SetGridSize(0, 0);
        return;
    }
    std::size_t width = 0;
    // Lines may differ in length: the longest sets the grid's width, and a shorter one gets no
    // cells past its end.
    for (const auto& line : board) width = std::max(width, line.size());
    SetGridSize(static_cast<int>(board.size()), static_cast<int>(width));
    LOG_DEBUG("UpdateItem row = {} col={}", row, col);
    if (uiLetterItemPrefab) {
        for (std::size_t i = 0; i < board.size(); ++i) {
            for (std::size_t j = 0; j < board[i].size(); ++j) {
                const std::string& letter = board[i][j];
                UILetterItem& cell =
                    MakeCell(static_cast<int>(i), static_cast<int>(j), static_cast<int>(i), letter);
                // An empty square still gets a cell, but one that is not LOCK, so it cannot keep
                // an answer unfinished.
                cell.SetStatus(letter.empty() ? Status::HIDE : Status::LOCK);
            }
        }
    }
    LayOut();
}

std::vector<UILetterItem*> UIWordCrossword::CellsOf(const AnswerInfo& a) const {
    std::vector<UILetterItem*> cells;
    for (const Handle<UILetterItem>& cell : listItem) {
        // Either match is enough, so the axis that an answer does not use has to hold a number
        // that no cell has, such as -1. With row 2 and col -1, the whole of row 2 is taken.
        if (cell && (cell->indexRow == a.row || cell->indexCol == a.col))
            cells.push_back(cell.get());
    }
    return cells;
}

void UIWordCrossword::OnRightAnswer(int idx) {
    const WordItemInfo* info = Level();
    if (!info || idx < 0 || idx >= static_cast<int>(info->listAnswerInfo.size()) ||
        !info->listAnswerInfo[static_cast<std::size_t>(idx)]) {
        LOG_WARNING("UIWordCrossword: no answer {}", idx);
        return;
    }
    for (UILetterItem* cell : CellsOf(*info->listAnswerInfo[static_cast<std::size_t>(idx)])) {
        switch (cell->GetStatus()) {
            case Status::LOCK: cell->SetStatus(Status::UNLOCK); break;
            // Reached by a cell that was opened earlier, through a crossing word or the same word
            // found again.
            case Status::UNLOCK: cell->SetStatus(Status::DUPLICATE); break;
            default: break;  // Empty squares, and cells still shaking.
        }
    }
}

bool UIWordCrossword::CheckAllAnswerFinish() {
    const WordItemInfo* info = Level();
    // A crossword without cells or words has nothing to find, and is not won.
    if (!info || listItem.empty() || info->listAnswerInfo.empty()) return false;
    for (const auto& answer : info->listAnswerInfo) {
        if (!answer) continue;
        for (UILetterItem* cell : CellsOf(*answer)) {
            if (cell->GetStatus() != Status::LOCK) continue;
            LOG_DEBUG("isAllAnswer false row={} col={} answerInfo={} status={}", answer->row,
                      answer->col, answer->word, AsInt(cell->GetStatus()));
            return false;
        }
    }
    return true;
}

int UIWordCrossword::GetFirstUnFinishAnswer() const {
    const WordItemInfo* info = Level();
    if (!info) return -1;
    for (std::size_t k = 0; k < info->listAnswerInfo.size(); ++k) {
        if (!info->listAnswerInfo[k]) continue;
        const auto cells = CellsOf(*info->listAnswerInfo[k]);
        if (std::any_of(cells.begin(), cells.end(),
                        [](const UILetterItem* c) { return c->GetStatus() == Status::LOCK; })) {
            // The index counts null entries too, so OnRightAnswer can take it unchanged.
            return static_cast<int>(k);
        }
    }
    return -1;
}

void UIWordCrossword::OnTips() {
    const int k = GetFirstUnFinishAnswer();
    if (k >= 0) OnRightAnswer(k);
}

void UIWordCrossword::OnReset() {
    indexAnswer = 0;
    for (const Handle<UILetterItem>& cell : listItem) {
        if (cell) cell->SetStatus(Status::UNLOCK);
    }
}

void UIWordCrossword::OnUILetterItemDidClick(UILetterItem& ui) {
    LOG_DEBUG("OnUILetterItemDidClick status={}", AsInt(ui.GetStatus()));
}

bool UIWordCrossword::IsItemRightAnswer(const UILetterItem& ui) const {
    // This accepts whatever is not LOCK, hidden squares and DUPLICATE cells included.
    return ui.GetStatus() != Status::LOCK;
}

void UIWordCrossword::ScanItem(int idxRow, int idxCol) {
    // Hidden squares pass the test as well; otherwise a line with an empty square could not count
    // as open.
    ScanLines(idxRow, idxCol, [](Status st) { return st != Status::LOCK; });
}

}  // namespace zilun
