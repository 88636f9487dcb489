#include "tools/levels/string_table_writer.h"

#include <exception>
#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "framework/app/language/string_table.h"

namespace zilun {
namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

bool NeedsQuotes(const std::string& field) {
    return field.find(',') != std::string::npos || HasLineBreak(field) || field.starts_with('#');
}

/// The reader takes a quoted field's text as it stands: it does not undouble quotes, so none are
/// doubled here.
std::string Field(const std::string& text) { return NeedsQuotes(text) ? '"' + text + '"' : text; }

/// The text as the reader gives it back: it joins the lines of a field with CR LF.
std::string AsRead(const std::string& text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n", "\r\n");
}

/// Which of the reader's rules keeps it from giving `text` back; none when it breaks none.
std::optional<std::string> BrokenRule(const std::string& text) {
    if (Contains(text, "\"") && (NeedsQuotes(text) || text.starts_with('"'))) {
        return "the game's reader gives a double quote back only in a text that neither begins "
               "with one nor holds a comma or a line break";
    }
    if (Contains(AsRead(text), "\r\n#")) {
        return "the game's reader skips every line that begins with \"#\", also inside a text";
    }
    return std::nullopt;
}

}  // namespace

std::string StringTableLine(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += Field(fields[i]);
    }
    line += '\n';
    // The reader's rules are its own, so the line is read back as the game will read it.
    std::vector<std::string> expected;
    for (const std::string& field : fields) expected.push_back(AsRead(field));
    // The reader drops one empty field at the end.
    if (!expected.empty() && expected.back().empty()) expected.pop_back();
    std::vector<std::string> read;
    try {
        const auto records = ReadStringTableRecords(line, "a string table line");
        if (records.size() == 1) read = records[0].fields;
    } catch (const std::exception&) {
        read.clear();
    }
    if (read == expected) return line;
    const std::string key = fields.empty() ? "" : fields.front();
    for (const std::string& field : fields) {
        if (auto rule = BrokenRule(field)) {
            throw Error("the string table cannot hold the text {} of the key {}: {}", field, key,
                        *rule);
        }
    }
    throw Error("the line {} would not be read back as written in a string table",
                line.substr(0, line.size() - 1));
}

}  // namespace zilun
