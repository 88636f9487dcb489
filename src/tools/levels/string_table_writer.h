#pragma once

#include <span>
#include <string>

namespace zilun {

/// One line of a CSV string table, ending in a line feed, written so that the game's table reader
/// gives back exactly these fields: a field that holds a comma or a line break, or begins with a
/// quote or "#", is enclosed in double quotes. A text the reader cannot give back whole (a quote
/// inside a quoted field, a line of it beginning with "#") throws an Error that shows the line.
std::string StringTableLine(std::span<const std::string> fields);

}  // namespace zilun
