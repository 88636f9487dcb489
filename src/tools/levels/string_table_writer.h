#pragma once

#include <span>
#include <string>

namespace zilun {

/// One line of a CSV string table, ending in a line feed, written so that the game's table reader
/// gives back exactly these fields: a field that holds a comma or a line break, or begins with
/// "#", is enclosed in double quotes. That reader never undoubles a quote and skips any line that
/// begins with "#", also inside a field, so some texts it cannot give back at all (a quote in a
/// field that is enclosed, or that begins with one; a line of a field beginning with "#"): such a
/// text throws an Error that names it, its key, and the reader's rule that it breaks.
std::string StringTableLine(std::span<const std::string> fields);

}  // namespace zilun
