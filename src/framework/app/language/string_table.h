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

/// The records of a string table as far as they could be cut, and why the cutting stopped early:
/// empty when it did not.
struct StringTableReading {
    std::vector<StringTableRecord> records;
    std::string error;
};

/// Cuts the text of a CSV string table into records. Lines beginning with "#" are skipped, also
/// inside a quoted field; the lines of a multi-line field are joined with CR LF. An unterminated
/// quote ends the reading: the records before it are kept, and the error names `source` and the
/// line where the open record began.
StringTableReading ReadStringTable(std::string_view text, std::string_view source);

/// The records of `ReadStringTable`; an unterminated quote throws its error.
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
