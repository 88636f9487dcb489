#pragma once

namespace zilun {

/// How the answer rows of a level share the list: how many pages the content spans, how many rows
/// one page shows (a partly visible row counted) and in how many columns they stand.
struct WordListPaging {
    int totalPage = 1;
    int cellOnePage = 1;
    int colTotal = 1;
    int gridRows = 0;  ///< Rows of the content's grid.
    int gridCols = 1;  ///< Columns of the content's grid.
};

/// The paging of `count` rows of height `rowHeight` in a list of height `listHeight`. Rows that do
/// not fit one page go into two columns, except in a poem app, whose lines stay in one. A word
/// list is one page long.
WordListPaging PageWordList(int count, float rowHeight, float listHeight, bool isWordList,
                            bool isPoemApp);

/// The scroll offset from the top that brings the line of row `idx` into view, or a negative value
/// when that line's bottom stays within the page that its top lies on. Rows stand `colTotal` to a
/// line.
float ScrollOffsetForRow(int idx, int colTotal, float rowHeight, float listHeight);

}  // namespace zilun
