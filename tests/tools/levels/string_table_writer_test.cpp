#include "tools/levels/string_table_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "framework/app/language/string_table.h"

namespace zilun {
namespace {

// Whatever the writer writes, the game's own reader gives back field for field.
TEST(StringTableLine, WritesWhatTheGamesReaderGivesBack) {
    const std::vector<std::vector<std::string>> rows = {
        {"KEY", "CN", "EN"},       {"a", "甲, 乙", "one, two"}, {"b", "say \"hi\"", "5\" wide"},
        {"#key", "text", "#text"}, {"c", "", "after two"},      {"d", "two\r\nlines", ""}};
    for (const std::vector<std::string>& row : rows) {
        const std::string line = StringTableLine(row);
        const auto records = ReadStringTableRecords(line, "test");
        ASSERT_EQ(records.size(), 1u) << line;
        std::vector<std::string> expected = row;
        if (expected.back().empty()) expected.pop_back();  // The reader drops one at the end.
        EXPECT_EQ(records[0].fields, expected) << line;
    }
}

// The reader never undoubles a quote, and skips a line that begins with "#" even inside a field:
// such a text is refused, saying why, rather than written to come back changed.
TEST(StringTableLine, ATextTheReaderCannotGiveBackIsRefusedSayingWhy) {
    struct Case {
        std::string text;
        const char* why;
    };
    for (const Case& c :
         {Case{"say \"hi\", ok", "double quote"}, Case{"\"quoted\"", "double quote"},
          Case{"one\n\"two\"", "double quote"}, Case{"one\n#two", "\"#\""}}) {
        const std::vector<std::string> row = {"key", c.text};
        try {
            StringTableLine(row);
            ADD_FAILURE() << c.text << ": written";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.why)) << c.text;
            EXPECT_THAT(error.what(), ::testing::HasSubstr("key")) << c.text;
        }
    }
}

}  // namespace
}  // namespace zilun
