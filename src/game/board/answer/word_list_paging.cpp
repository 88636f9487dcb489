/*
 * Does the arithmetic for the answer list and keeps no state between calls. PageWordList chooses
 * pages and columns from the heights; LayLines measures the lines that result, and the methods of
 * WordListLines turn a line or an offset into a scroll position from those measures.
 */
#include "game/board/answer/word_list_paging.h"

#include <algorithm>
#include <cmath>

namespace zilun {

namespace {

/// The pages that `total` units take at `page` units each, a part of a page counted whole.
int PagesFor(float total, float page) {
    int pages = static_cast<int>(std::floor(total / page));
    const int whole = static_cast<int>(total);
    const int wholePage = static_cast<int>(page);
    // The rest is taken on whole units, so a leftover below one unit adds no page: 1000 by 300
    // gives 4, while 900.4 by 300 stays at 3. The wholePage test prevents a modulo by zero for a
    // page smaller than one unit.
    if (wholePage > 0 && whole % wholePage != 0) ++pages;
    return pages;
}

}  // namespace

WordListPaging PageWordList(int count, float rowHeight, float listHeight, bool isWordList,
                            bool isPoemApp) {
    WordListPaging paging;
    count = std::max(count, 0);
    paging.gridRows = count;
    // A list not laid out yet, or rows without height, give one column of one page.
    if (rowHeight <= 0 || listHeight <= 0) {
        paging.cellOnePage = std::max(count, 1);
        return paging;
    }
    paging.totalPage = isWordList ? 1 : std::max(PagesFor(rowHeight * count, listHeight), 1);
    paging.cellOnePage = std::max(PagesFor(listHeight, rowHeight), 1);
    // A list of 550 with rows of 100 shows 6, the last in part, so 8 rows go into two columns. The
    // poem case must come after this, as it takes the second column back.
    if (paging.cellOnePage < count) {
        paging.colTotal = 2;
        paging.gridRows = paging.cellOnePage;
    }
    if (isPoemApp) {
        paging.colTotal = 1;
        paging.gridRows = count;
    }
    paging.gridCols = paging.colTotal;
    return paging;
}

WordListLines LayLines(int lines, float rowHeight, float gap, float listHeight) {
    WordListLines laid;
    laid.gap = std::max(gap, 0.0f);
    laid.rowHeight = std::max(rowHeight, 0.0f);
    laid.listHeight = std::max(listHeight, 0.0f);
    laid.pitch = laid.rowHeight + laid.gap;
    laid.lines = std::max(lines, 0);
    const float block = laid.LinesHeight();
    laid.contentHeight = laid.listHeight;
    if (laid.pitch <= 0 || block <= laid.listHeight) return laid;
    // A hair of rounding must not cost a line more.
    laid.lastTopLine = static_cast<int>(std::ceil((block - laid.listHeight) / laid.pitch - 1e-3f));
    // Ten lines of 100 with a gap of 20 make a block of 1220. In a list of 550, 670 / 120 = 5.58
    // rounds up to 6, and the content becomes 550 + 720 = 1270 high.
    laid.contentHeight = laid.listHeight + laid.pitch * static_cast<float>(laid.lastTopLine);
    return laid;
}

float WordListLines::LinesHeight() const { return gap + pitch * static_cast<float>(lines); }

float WordListLines::OffsetOfTopLine(int line) const {
    return pitch * static_cast<float>(std::clamp(line, 0, lastTopLine));
}

float WordListLines::Settled(float offset) const {
    if (pitch <= 0) return 0;
    return OffsetOfTopLine(static_cast<int>(std::lround(offset / pitch)));
}

float WordListLines::ShowLine(int line, float offset) const {
    if (pitch <= 0) return offset;
    const float top = gap + pitch * static_cast<float>(line);
    if (top >= offset - 0.5f && top + rowHeight <= offset + listHeight + 0.5f) return offset;
    const int fit = static_cast<int>(std::floor((listHeight - gap + 0.5f) / pitch));
    return OffsetOfTopLine(fit >= 2 ? line - 1 : line);
}

}  // namespace zilun
