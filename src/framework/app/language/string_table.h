#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zilun {

/// One record of a string table, with the physical line on which it starts.
struct StringTableRecord {
    int line = 0;
    std::vector<std::string> fields;
};

/// Cuts the text of a CSV string table into records. Lines beginning with "#" are skipped, also
/// inside a quoted field; the lines of a multi-line field are joined with CR LF. An unterminated
/// quote throws, naming `source` and the line where its record began.
std::vector<StringTableRecord> ReadStringTableRecords(std::string_view text,
                                                      std::string_view source);

/// Cuts one record into its fields. An empty field between commas is kept; one trailing empty
/// field is dropped.
std::vector<std::string> SplitStringTableFields(std::string_view record);

/// Whether the record text is whole, or a quoted field goes on on the next line.
bool IsStringTableRecordComplete(std::string_view record);

/// The column of a table that serves a system language: "CN" for the Chinese ones and every number
/// beyond the list, the code of French, German, Italian, Japanese, Korean, Russian and Spanish, and
/// "EN" for all others.
std::string_view LanguageCode(int language);

}  // namespace zilun
