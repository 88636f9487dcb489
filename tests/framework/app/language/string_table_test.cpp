/*
 * Checks how a string table is cut into records and fields, and which column each system language
 * reads. SplitStringTableFields takes the text of one record, while ReadStringTableRecords takes a
 * whole table plus the file name that its errors carry. Both halves matter to a translator's file:
 * quotes decide where a record ends, and the line number says where to look.
 */
#include "framework/app/language/string_table.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace zilun {
namespace {

using Fields = std::vector<std::string>;

// A comma ends a field, so nothing follows the last one unless more text does: "k,a," gives two
// fields and "k,a,," three, the third empty.
TEST(StringTableFields, CutsRecordsAsTheTablesWriteThem) {
    const struct {
        const char* record;
        Fields fields;
    } cases[] = {
        {"KEY,CN,EN", {"KEY", "CN", "EN"}},
        {"k,a,,b", {"k", "a", "", "b"}},
        {"k,a,", {"k", "a"}},
        {"k,a,,", {"k", "a", ""}},
        {"k,\"one, two\",x", {"k", "one, two", "x"}},
        {"k,\"\",x", {"k", "", "x"}},
        {"k,\"line\r\nbreak\"", {"k", "line\r\nbreak"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitStringTableFields(c.record), c.fields) << c.record;
    }
}

TEST(StringTableRecords, JoinsAQuotedTextOverLinesWithCrLfAndSkipsComments) {
    const auto records = ReadStringTableRecords(
        "KEY,CN\n# a comment\nPOEM,\"床前明月光\n# inside the quote too\n疑是地上霜\"\r\nNEXT,下\r",
        "t.csv");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].fields, (Fields{"POEM", "床前明月光\r\n疑是地上霜"}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(records[2].fields, (Fields{"NEXT", "下"}));
    EXPECT_EQ(records[2].line, 6);
}

TEST(StringTableRecords, AQuoteInTheKeyIsClosedByTheFirstCommaOnALaterLine) {
    const auto records = ReadStringTableRecords("ab\"\ncontinued\n,c\nNEXT,n\n", "t.csv");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (Fields{"ab\"\r\ncontinued\r\n", "c"}));
    EXPECT_EQ(records[1].line, 4);
}

TEST(StringTableRecords, AnUnclosedQuoteNamesTheFileAndLine) {
    // One stray quote near the top of a table of thousands of rows, as a translator's slip leaves
    // it: every row after it belongs to the open record.
    std::string longTable = "KEY,CN\nA,\"open\n";
    for (int i = 0; i < 3000; ++i) longTable += fmt::format("STR_{},文字{}\n", i, i);
    for (const std::string& table : {std::string("KEY,CN\nA,\"open\nB,b\n"), longTable}) {
        try {
            ReadStringTableRecords(table, "ConfigData/language/language.csv");
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(),
                         "ConfigData/language/language.csv: line 2: a quoted text is never closed");
        }
    }
}

// Several numbers share a column, and 0, -1 and 42 fall back to EN.
TEST(LanguageCode, ChoosesTheColumnOfEachSystemLanguage) {
    const struct {
        int language;
        std::string_view code;
    } cases[] = {{10, "EN"}, {6, "CN"},  {40, "CN"}, {41, "CN"}, {18, "CN"}, {42, "EN"},
                 {43, "CN"}, {14, "FR"}, {15, "GE"}, {21, "IT"}, {22, "JP"}, {23, "KR"},
                 {30, "RU"}, {34, "SP"}, {0, "EN"},  {-1, "EN"}};
    for (const auto& c : cases) EXPECT_EQ(LanguageCode(c.language), c.code) << c.language;
}

}  // namespace
}  // namespace zilun
