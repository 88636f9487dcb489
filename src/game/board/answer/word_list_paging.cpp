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

float ScrollOffsetForRow(int idx, int colTotal, float rowHeight, float listHeight) {
    if (rowHeight <= 0 || listHeight <= 0) return -1;
    const int line = idx / std::max(colTotal, 1);  // rows stand colTotal to a line
    const float top = rowHeight * static_cast<float>(line);
    const float pageEnd = listHeight * (std::floor(top / listHeight) + 1);
    if (top < pageEnd - rowHeight) return -1;
    return top - rowHeight;
}

}  // namespace zilun
