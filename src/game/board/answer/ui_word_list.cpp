/*
 * Builds the answer rows of the current level and scrolls them by line. UpdateItem replaces the
 * rows and ends in LayOut, which works the paging out again, sizes rows and cells, lets the grid
 * place them and settles the scroll. UpdatePaging turns the list's size into colTotal and lines_;
 * the alignment and scroll methods read lines_, so the paging has to be fresh before they run. The
 * arithmetic itself is in PageWordList and LayLines. CheckAllAnswerFinish and GetFirstLockItem
 * judge a row by its first cell.
 */
#include "game/board/answer/ui_word_list.h"

#include <algorithm>
#include <cmath>

#include "content/levels/parse/game_level_parse.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/canvas/scroll_view.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"
#include "framework/layout/layouts/lay_out_grid.h"

namespace zilun {

ZILUN_COMPONENT(UIWordList, UIView) {
    schema.Field("scrollRect", &UIWordList::scrollRect);
    schema.Field("objScrollContent", &UIWordList::objScrollContent);
    schema.Field("uiCellWordPrefab", &UIWordList::uiCellWordPrefab);
    schema.Field("cellSpace", &UIWordList::cellSpace);
}

void FitCellsToRows(const std::vector<Handle<UICellWord>>& rows, float rowWidth, float rowHeight,
                    float space) {
    // Starting from 1 keeps the division below valid when there are no rows or none has a cell.
    int longest = 1;
    for (const Handle<UICellWord>& row : rows) {
        if (row) longest = std::max(longest, row->count());
    }
    // A row of n cells has n + 1 spaces, its two ends included. With rowWidth 270, space 12 and a
    // longest row of 5, byWidth is (270 - 72) / 5 = 39.6; a rowHeight of 100 would allow 86, so
    // the side is 39.6. The floor of 1 keeps the side positive while the list has no width yet.
    const float byWidth =
        (rowWidth - space * static_cast<float>(longest + 1)) / static_cast<float>(longest);
    const float side = std::max(std::min(byWidth, rowHeight * 0.86f), 1.0f);
    for (const Handle<UICellWord>& row : rows) {
        if (!row) continue;
        for (const Handle<UILetterItem>& cell : row->listItem) {
            if (cell) cell->transform().SetSize({side, side});
        }
    }
}

void UIWordList::OnCreate() {
    totalPage = 2;
    listItem.clear();
    colTotal = 1;
    LayOut();
}

void UIWordList::OnFirstFrame() {
    // The sizes of the board and the list settle during the first frames of the screen.
    CallAfter(0.5f, [this] { LayOut(); });
}

float UIWordList::RowHeight() const {
    // LayOut writes row heights back unchanged, so repeated layouts read the same value here.
    // Before UpdateItem has made a row, the prefab's height stands in; with neither, 0 sends
    // PageWordList to its one-page case.
    for (const Handle<UICellWord>& row : listItem) {
        if (row) return row->transform().height();
    }
    return uiCellWordPrefab ? uiCellWordPrefab.placement().sizeDelta.y : 0;
}

float UIWordList::ListHeight() const { return transform().height(); }

void UIWordList::Clear() {
    for (const Handle<UICellWord>& row : listItem) {
        if (row) row->object().Destroy();
    }
    listItem.clear();
}

void UIWordList::UpdateItem() {
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    Clear();
    isWordList_ = level && level->gameType == "WordList";
    const int n = level ? static_cast<int>(level->listAnswer.size()) : 0;
    if (n == 0) LOG_WARNING("UIWordList: the level has no answers; the list stays empty");
    // This must follow isWordList_, which the paging reads. For a level without answers it is the
    // only paging run, since LayOut skips it on an empty list; without it lines_ would still
    // describe the previous level.
    UpdatePaging();
    LOG_DEBUG(" totalPage={} len={}", totalPage, n);
    if (uiCellWordPrefab && objScrollContent) {
        for (int i = 0; i < n; ++i) {
            UICellWord& row = uiCellWordPrefab.Instantiate(objScrollContent.get());
            row.index = i;
            row.transform().scale = Vec2(1);
            row.UpdateItem(false);
            listItem.emplace_back(&row);
        }
    }
    LayOut();
}

void UIWordList::UpdatePaging() {
    const int n = static_cast<int>(listItem.empty() ? 0 : listItem.size());
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    // Counted from the level and not from the rows, because UpdateItem calls this before any row
    // exists.
    const int answers = level ? static_cast<int>(level->listAnswer.size()) : n;
    const float h = RowHeight();
    const float H = ListHeight();
    const WordListPaging paging =
        PageWordList(answers, h, H, isWordList_, Common::appKeyName() == "Poem");
    totalPage = paging.totalPage;
    cellOnePage = paging.cellOnePage;
    colTotal = paging.colTotal;
    LOG_DEBUG("len = {} row_display={} rctran.rect.height={} h_item={}", answers, cellOnePage, H,
              h);
    if (!objScrollContent) return;
    // The rows stand in lines of colTotal. The content is never shorter than the list, in whose
    // middle a short list then stands; a long one is longer by whole lines.
    const int lines = (answers + colTotal - 1) / colTotal;
    LayOutGrid* grid = objScrollContent->Get<LayOutGrid>();
    lines_ = LayLines(lines, h, grid ? grid->space.y : 0, H);
    SetContentHeight(lines_.contentHeight);
    if (grid) {
        // The line count was rounded up: 7 answers in 2 columns make (7 + 1) / 2 = 4 lines, the
        // last half filled. The grid still gets one row when there are no answers.
        grid->row = std::max(lines, 1);
        grid->col = colTotal;
    }
}

void UIWordList::AlignLinesToTop() const {
    // The grid centres its lines in the content; a content longer than they are keeps its spare
    // below them, so that each whole-line offset starts a line at the top.
    const float spare = lines_.contentHeight - lines_.LinesHeight();
    if (spare <= 0) return;
    for (const Handle<UICellWord>& row : listItem) {
        if (row) row->transform().anchoredPosition.y += spare / 2;
    }
}

void UIWordList::SettleScroll() {
    // A new size (a turn of the screen, the banner) changes the lines and the range: the line at
    // the top stays there, as far as the new range allows.
    if (!scrollRect || !scrollRect->content) return;
    const auto now = static_cast<float>(scrollRect->offset().y);
    const float settled = lines_.Settled(now);
    if (std::abs(settled - now) > 0.01f) scrollRect->ScrollTo({0, settled});
}

void UIWordList::LayOut() {
    // This comes first because the row width below depends on the new colTotal.
    if (!listItem.empty()) UpdatePaging();
    const LayOutGrid* grid = objScrollContent ? objScrollContent->Get<LayOutGrid>() : nullptr;
    const float gap = grid ? grid->space.x : 0;
    const float cols = static_cast<float>(std::max(colTotal, 1));
    // Two columns in a width of 600 with a gap of 20 have three gaps, so each row gets (600 - 60)
    // / 2 = 270.
    const float rowWidth = std::max((transform().width() - gap * (cols + 1)) / cols, 0.0f);
    const float rowHeight = RowHeight();
    for (const Handle<UICellWord>& row : listItem) {
        if (row) row->transform().SetSize({rowWidth, row->transform().height()});
    }
    FitCellsToRows(listItem, rowWidth, rowHeight, cellSpace);
    // Rows lay themselves out only now that their cells have the final size; the grid then places
    // the rows, and the alignment corrects what the grid did.
    for (const Handle<UICellWord>& row : listItem) {
        if (row) row->LayOut();
    }
    if (objScrollContent) {
        if (LayOutGrid* layout = objScrollContent->Get<LayOutGrid>()) layout->LayOut();
        if (!listItem.empty()) AlignLinesToTop();
    }
    SettleScroll();
}

UICellWord& UIWordList::GetItem(int idx) const {
    if (idx < 0 || idx >= count() || !listItem[static_cast<std::size_t>(idx)]) {
        throw Error("UIWordList: there is no row {} among {}", idx, count());
    }
    return *listItem[static_cast<std::size_t>(idx)];
}

namespace {

bool IsLocked(const UICellWord& row) {
    // The first cell speaks for the whole row. The count is tested first, so a row without cells
    // is not asked for cell 0 and counts as not locked.
    return row.count() > 0 && row.GetItem(0).GetStatus() == UILetterItem::Status::LOCK;
}

}  // namespace

bool UIWordList::CheckAllAnswerFinish() const {
    bool anyCell = false;
    for (const Handle<UICellWord>& row : listItem) {
        if (!row) continue;
        if (IsLocked(*row)) return false;
        anyCell = anyCell || row->count() > 0;
    }
    return anyCell;
}

UICellWord* UIWordList::GetFirstLockItem() const {
    for (const Handle<UICellWord>& row : listItem) {
        if (row && IsLocked(*row)) return row.get();
    }
    return nullptr;
}

void UIWordList::SetContentHeight(float h) const {
    if (objScrollContent) {
        Transform& content = objScrollContent->transform();
        content.SetSize({content.width(), h});
    }
}

void UIWordList::GotoListIndex(int idx) {
    if (lines_.lines <= 0) return;
    const int line = std::clamp(idx / std::max(colTotal, 1), 0, lines_.lines - 1);
    if (scrollRect && scrollRect->content) {
        const auto now = static_cast<float>(scrollRect->offset().y);
        scrollRect->ScrollTo({0, lines_.ShowLine(line, now)});
    } else if (objScrollContent) {
        // Without a usable scroll view the content is moved directly, and its own y serves as the
        // present offset.
        Transform& content = objScrollContent->transform();
        content.anchoredPosition = {0, lines_.ShowLine(line, content.anchoredPosition.y)};
    }
    if (objScrollContent) {
        LOG_DEBUG("GotoListIndex y={} h={}", objScrollContent->transform().anchoredPosition.y,
                  lines_.rowHeight);
    }
}

void UIWordList::SetScrollViewPage(int page) {
    if (objScrollContent) {
        objScrollContent->transform().anchoredPosition = {0,
                                                          ListHeight() * static_cast<float>(page)};
    }
}

}  // namespace zilun
