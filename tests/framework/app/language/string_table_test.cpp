#include "framework/app/language/string_table.h"

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace zilun {
namespace {

using Fields = std::vector<std::string>;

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

TEST(StringTableRecords, AnUnclosedQuoteNamesTheFileAndLine) {
    try {
        ReadStringTableRecords("KEY,CN\nA,\"open\nB,b\n", "ConfigData/language/language.csv");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(),
                     "ConfigData/language/language.csv: line 2: a quoted text is never closed");
    }
}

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
