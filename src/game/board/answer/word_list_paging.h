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

/// How the lines of rows stand in the scrolling content: from the top, a gap before each line and
/// one after the last. The content scrolls by whole lines, so that no line is ever cut at the top.
struct WordListLines {
    int lines = 0;
    float pitch = 0;  ///< From one line's top to the next one's: a row and a gap.
    float gap = 0;    ///< Above the first line, and between lines.
    float rowHeight = 0;
    float listHeight = 0;
    /// As high as the list, or higher by as many whole lines as the rows need, so that the last
    /// line can stand in view with whole lines above it.
    float contentHeight = 0;
    int lastTopLine = 0;  ///< The last line that can stand at the top.

    /// The lines with their gaps, as the grid lays them out.
    float LinesHeight() const;
    /// The scroll offset, from the content's top, that puts `line` at the top.
    float OffsetOfTopLine(int line) const;
    /// The whole-line offset nearest to `offset`, within the scroll's range.
    float Settled(float offset) const;
    /// The offset from `offset` that brings line `line` wholly into view: unchanged when it shows
    /// already, else with the line before it at the top (or it alone, where only one fits).
    float ShowLine(int line, float offset) const;
};

/// The lines of `lines` rows of height `rowHeight`, `gap` apart, in a list of height `listHeight`.
WordListLines LayLines(int lines, float rowHeight, float gap, float listHeight);

}  // namespace zilun
