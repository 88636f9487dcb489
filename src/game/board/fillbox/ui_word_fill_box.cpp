/*
 * Runs a fill-in grid in which one selected blank at a time takes a word. UpdateItem builds the
 * cells and selects the first blank, clicks move the selection through UpdateSelItem, and
 * OnAddWord checks a word against the selected cell and moves on when it is right. Two shared
 * indices follow the selection: indexFillWord is a position in listWord, and indexAnswer is the
 * place of that number in listWordAnswer. OnTips goes through OnAddWord, so a tip is checked like
 * a typed word.
 */
#include "game/board/fillbox/ui_word_fill_box.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/records/word_item_info.h"

namespace zilun {

ZILUN_COMPONENT(UIWordFillBox, UIWordGridBase) {}

namespace {

using Status = UILetterItem::Status;

int AsInt(Status st) { return static_cast<int>(st); }

// A blank counts as right in both looks, so one that has taken the all-right look with its line
// stays solved.
bool IsRight(Status st) { return st == Status::RIGHT_ANSWER || st == Status::ALL_RIGHT_ANSWER; }

}  // namespace

void UIWordFillBox::UpdateItem() {
    ClearCells();
    const WordItemInfo* info = Level();
    if (!info || info->listWord.empty() || info->listWordAnswer.empty()) {
        LOG_WARNING("UIWordFillBox: the level has no grid or no blank; the board stays empty");
        return;
    }
    // The grid is square and at least 7 by 7.
    int cols = col, rows = row;
    // The search starts from the present size, so the grid can grow but not shrink: from 7 by 7, a
    // largest x of 8 gives 9 columns, and the side becomes 9.
    for (int x : info->listPosX) cols = std::max(cols, x + 1);
    for (int y : info->listPosY) rows = std::max(rows, y + 1);
    LOG_DEBUG("UpdateItem row = {} col={}", rows, cols);
    const int side = std::max(rows, cols);
    SetGridSize(side, side);
    if (uiLetterItemPrefab) {
        for (std::size_t k = 0; k < info->listWord.size(); ++k) {
            // A word whose position is missing from a list gets 0 on that axis.
            const int x = k < info->listPosX.size() ? info->listPosX[k] : 0;
            const int y = k < info->listPosY.size() ? info->listPosY[k] : 0;
            UILetterItem& cell = MakeCell(y, x, static_cast<int>(k), info->listWord[k]);
            cell.SetStatus(Status::NORMAL);
        }
    }
    indexAnswer = 0;
    indexFillWord = info->listWordAnswer.front();
    for (int blank : info->listWordAnswer) {
        if (UILetterItem* cell = GetItem(blank)) {
            // The mark outlasts the changes of status, and OnAddWord and OnReset use it to tell
            // blanks from given characters. With listWordAnswer {4, 9}, blank 4 starts selected
            // and blank 9 unselected.
            cell->isAnswerItem = true;
            cell->SetStatus(blank == indexFillWord ? Status::LOCK_SEL : Status::LOCK_UNSEL);
        }
    }
    LayOut();
}

void UIWordFillBox::OnUILetterItemDidClick(UILetterItem& ui) {
    LOG_DEBUG("OnUILetterItemDidClick status={}", AsInt(ui.GetStatus()));
    const WordItemInfo* info = Level();
    if (!info) return;
    if (ui.GetStatus() == Status::LOCK_UNSEL) {
        UpdateSelItem(ui, *info);
    } else if (ui.GetStatus() == Status::ERROR_ANSWER) {
        // The wrong word is copied before the selection changes the cell, so the delegate receives
        // the text as it stood when clicked.
        const std::string back = ui.wordDisplay;
        UpdateSelItem(ui, *info);
        if (iDelegate) iDelegate->UIWordContentBaseDidBackWord(*this, back);
    }
}

void UIWordFillBox::UpdateSelItem(UILetterItem& ui, const WordItemInfo& info) {
    for (const Handle<UILetterItem>& cell : listItem) {
        // The old selection is dropped before the new one is set, so that one blank at most is
        // LOCK_SEL. Wrong blanks keep their status here.
        if (!cell || cell->GetStatus() != Status::LOCK_SEL) continue;
        LOG_DEBUG("OnUILetterItemDidClick unsel word={}", cell->wordAnswer);
        cell->SetStatus(Status::LOCK_UNSEL);
    }
    ui.SetStatus(Status::LOCK_SEL);
    const int k = GetIndexAnswer(ui);
    LOG_DEBUG("OnUILetterItemDidClick idx_answer={}", k);
    // Both indices change together; a cell that is not among the answers leaves them as they were.
    if (k >= 0) {
        indexAnswer = k;
        indexFillWord = info.listWordAnswer[static_cast<std::size_t>(k)];
    }
}

void UIWordFillBox::OnAddWord(const std::string& word) {
    const WordItemInfo* info = Level();
    UILetterItem* cell = GetItem(indexFillWord);
    if (!info || !cell || !cell->isAnswerItem) return;
    // A wrong word leaves its blank the target of the next one. The old word has to go back before
    // UpdateItem writes over it.
    if (cell->GetStatus() == Status::ERROR_ANSWER && iDelegate) {
        iDelegate->UIWordContentBaseDidBackWord(*this, cell->wordDisplay);
    }
    cell->UpdateItem(word);
    if (cell->wordAnswer != word) {
        cell->SetStatus(Status::ERROR_ANSWER);
        // Both indices stay, so the next word goes into this same blank.
        return;
    }
    // The status must be set before the scan, which would otherwise still see this blank as
    // unsolved.
    cell->SetStatus(Status::RIGHT_ANSWER);
    ScanItem(cell->indexRow, cell->indexCol);
    const int k = GetNextFillWord(*info);
    indexAnswer = k;
    // The range test covers a result that names no blank; then nothing new is selected.
    if (k >= 0 && k < static_cast<int>(info->listWordAnswer.size())) {
        indexFillWord = info->listWordAnswer[static_cast<std::size_t>(k)];
        if (UILetterItem* next = GetItem(indexFillWord)) next->SetStatus(Status::LOCK_SEL);
    }
}

void UIWordFillBox::OnTips() {
    const WordItemInfo* info = Level();
    const int k = GetFirstUnFinishAnswer();
    if (!info || k < 0) return;
    // OnAddWord writes to the cell that indexFillWord names, so the target is moved to the
    // unfinished blank first.
    indexAnswer = k;
    indexFillWord = info->listWordAnswer[static_cast<std::size_t>(k)];
    if (indexFillWord < 0 || indexFillWord >= static_cast<int>(info->listWord.size())) return;
    const std::string word = info->listWord[static_cast<std::size_t>(indexFillWord)];
    OnAddWord(word);
    if (iDelegate) iDelegate->UIWordContentBaseDidTipsWord(*this, word);
}

void UIWordFillBox::OnReset() {
    const WordItemInfo* info = Level();
    if (!info || info->listWordAnswer.empty()) return;
    indexAnswer = 0;
    indexFillWord = info->listWordAnswer.front();
    bool first = true;
    for (const Handle<UILetterItem>& cell : listItem) {
        if (!cell) continue;
        if (!cell->isAnswerItem) {
            // A given character may have taken the all-right look with its line, and goes back to
            // plain.
            cell->SetStatus(Status::NORMAL);
            continue;
        }
        const Status st = cell->GetStatus();
        if (IsRight(st) || st == Status::ERROR_ANSWER) {
            cell->SetStatus(first ? Status::LOCK_SEL : Status::LOCK_UNSEL);
            first = false;
        }
    }
}

bool UIWordFillBox::CheckAllAnswerFinish() {
    const WordItemInfo* info = Level();
    if (!info || info->listWordAnswer.empty()) return false;
    for (std::size_t k = 0; k < info->listWordAnswer.size(); ++k) {
        const UILetterItem* cell = GetItem(info->listWordAnswer[k]);
        // A blank without a cell counts as locked and so keeps the level open, whereas
        // GetFirstUnFinishAnswer passes over it.
        const Status st = cell ? cell->GetStatus() : Status::LOCK;
        if (!IsRight(st)) {
            LOG_DEBUG("CheckAllAnswer Status={} i={}", AsInt(st), k);
            return false;
        }
    }
    return true;
}

bool UIWordFillBox::IsItemRightAnswer(const UILetterItem& ui) const {
    return IsRight(ui.GetStatus());
}

int UIWordFillBox::GetFirstUnFinishAnswer() const {
    const WordItemInfo* info = Level();
    if (!info) return -1;
    for (std::size_t k = 0; k < info->listWordAnswer.size(); ++k) {
        const UILetterItem* cell = GetItem(info->listWordAnswer[k]);
        if (cell && !IsRight(cell->GetStatus())) return static_cast<int>(k);
    }
    return -1;
}

void UIWordFillBox::ScanItem(int idxRow, int idxCol) {
    // Given characters are NORMAL and must pass, or a line that holds one could not be completed.
    // Cells already all-right pass too, since a finished row crosses columns that are scanned
    // later.
    ScanLines(idxRow, idxCol, [](Status st) { return IsRight(st) || st == Status::NORMAL; });
}

}  // namespace zilun
