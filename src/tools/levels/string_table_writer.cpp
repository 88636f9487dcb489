#include "tools/levels/string_table_writer.h"

#include <exception>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "framework/app/language/string_table.h"

namespace zilun {
namespace {

bool NeedsQuotes(const std::string& field) {
    return field.find_first_of(",\r\n") != std::string::npos || field.starts_with('"') ||
           field.starts_with('#');
}

std::string Field(const std::string& text) {
    if (!NeedsQuotes(text)) return text;
    return "\"" + ReplaceAll(text, "\"", "\"\"") + "\"";
}

/// The text as the reader gives it back: it joins the lines of a field with CR LF.
std::string AsRead(const std::string& text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n", "\r\n");
}

}  // namespace

std::string StringTableLine(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += Field(fields[i]);
    }
    line += '\n';
    // The reader's rules are its own (it does not undouble quotes, and skips any line beginning
    // with "#", also inside a field), so the line is read back as the game will read it.
    std::vector<std::string> expected;
    for (const std::string& field : fields) expected.push_back(AsRead(field));
    // The reader drops one empty field at the end.
    if (!expected.empty() && expected.back().empty()) expected.pop_back();
    bool same = false;
    try {
        const auto records = ReadStringTableRecords(line, "a string table line");
        same = records.size() == 1 && records[0].fields == expected;
    } catch (const std::exception&) {
        same = false;
    }
    if (!same) {
        throw Error("the line {} would not be read back as written in a string table",
                    line.substr(0, line.size() - 1));
    }
    return line;
}

}  // namespace zilun
