/*
 * Checks how texts are looked up in CSV tables by key and language, and what is reported when a
 * table is bad. A table is given as bytes or read from the resources, and SetLanguage then reads
 * the column of the chosen language. A key that is not in the table is sought in the family table,
 * if there is one, and then in the common table; failing that, a marked form of the key comes
 * back. A missing column or header is logged, while a bad row throws.
 */
#include "framework/app/language/language.h"

#include "engine/base/error.h"
#include "engine/system/application.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

constexpr int kEnglish = static_cast<int>(SystemLanguage::English);
constexpr int kJapanese = static_cast<int>(SystemLanguage::Japanese);

class LanguageTest : public AppFixture {};

TEST_F(LanguageTest, LooksAKeyUpInItsOwnTableThenTheCommonOne) {
    StartApp();
    Language& main = Language::main();
    main.SetLanguage(kEnglish, false);
    EXPECT_EQ(main.GetString("STR_SHARED"), "main table");
    EXPECT_EQ(main.GetString("STR_COMMON_ONLY"), "Common");
    EXPECT_EQ(main.GetString("STR_NOWHERE"), "[NoDefine]STR_NOWHERE");
    // The search goes one way: the common table does not fall back on the main one.
    EXPECT_EQ(Language::common().GetString("STR_MAIN_ONLY"), "[NoDefine]STR_MAIN_ONLY");
    // The language was set on the main table alone, and the common table and the application have
    // followed it.
    EXPECT_EQ(Language::common().GetLanguage(), kEnglish);
    EXPECT_EQ(Application::main().language(), SystemLanguage::English)
        << "the plug-in's own views follow the app's language";
}

TEST_F(LanguageTest, StartsInChineseAndReplacesTheMarker) {
    // EN stands before CN here, so the column must be found by its header and not by its position.
    // No language is set, which leaves the Chinese default.
    WriteResource("ConfigData/language/language.csv", "KEY,EN,CN\nSTR_GOLD,xxx coins,xxx金币\n");
    StartApp();
    EXPECT_EQ(Language::main().GetReplaceString("STR_GOLD", "xxx", "12"), "12金币");
}

TEST_F(LanguageTest, AFamilyTableStandsBetweenATableAndTheCommonOne) {
    WriteResource("AppCommon/language/language.csv", "KEY,CN,EN\nSTR_SHARED,家族,family\n");
    StartApp();
    Language place;
    place.Init(ToBytes("KEY,CN,EN\nSTR_LEVEL,一,One\n"), "GameRes/language/place.csv");
    place.SetLanguage(kEnglish, false);
    EXPECT_EQ(place.GetString("STR_LEVEL"), "One");
    EXPECT_EQ(place.GetString("STR_SHARED"), "family");
    // The main table is no part of this chain, so a key found only there stays undefined for a
    // table made separately.
    EXPECT_EQ(place.GetString("STR_MAIN_ONLY"), "[NoDefine]STR_MAIN_ONLY");
}

TEST_F(LanguageTest, ALanguageWithoutAColumnLeavesTheTableEmpty) {
    StartApp();
    LogCapture log;
    Language::main().SetLanguage(kJapanese, false);
    log.Stop();
    EXPECT_EQ(log.LinesOf(LogLevel::Error).size(), 2u);  // The main table and the common one.
    EXPECT_FALSE(Language::main().HasColumnFor(kJapanese));
    EXPECT_EQ(Language::main().GetString("STR_SHARED"), "[NoDefine]STR_SHARED");
}

// The line of the table's own log is in Chinese; what follows it says, in English, which file
// and what in it is wrong.
TEST_F(LanguageTest, ATableWithoutItsColumnOrItsHeaderRowSaysSoInEnglishToo) {
    StartApp();
    LogCapture log;
    // Neither table makes SetLanguage throw; each logs one error. In the first, the row of STR_A
    // stands where the header should be, and in the second only the EN column is missing.
    for (const char* table : {"STR_A,甲,A\nSTR_B,乙,B\n", "KEY,CN\nSTR_A,甲\n"}) {
        Language place;
        place.Init(ToBytes(table), "place.csv");
        place.SetLanguage(kEnglish, false);
    }
    log.Stop();
    const std::vector<std::string> errors = log.LinesOf(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "未读取到English任何数据，请检查配置表 (place.csv: its first row, \"STR_A,甲,A\", is "
              "not the header row of KEY and the language codes)");
    EXPECT_EQ(errors[1],
              "未读取到English任何数据，请检查配置表 (place.csv: its header row has no \"EN\" "
              "column)");
}

TEST_F(LanguageTest, BadTablesNameTheFileAndLineAndKeepWhatWasRead) {
    const struct {
        const char* table;
        const char* message;
        const char* textOfA;
    } cases[] = {
        {"KEY,CN,EN\nA,a\n", "place.csv: line 2: the row has no \"EN\" text", "[NoDefine]A"},
        {"KEY,CN,EN\nA,a,b\n\nB,c,d\n", "place.csv: line 3: the row has no \"EN\" text", "b"},
        {"KEY,CN,EN\nA,a,b\nA,c,d\n", "place.csv: line 3: the key \"A\" occurs twice", "b"},
        {"KEY,CN,EN\nA,a,b\nB,\"open,c\nC,d,e\n",
         "place.csv: line 3: a quoted text is never closed", "b"},
    };
    StartApp();
    for (const auto& c : cases) {
        Language broken;
        // Init takes the broken table without complaint, as it stands outside the try; the error
        // comes from SetLanguage, where the rows are read.
        broken.Init(ToBytes(c.table), "place.csv");
        try {
            broken.SetLanguage(kEnglish, false);
            ADD_FAILURE() << "no error for " << c.table;
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // The object stays usable after the throw, with the rows read before the bad one.
        EXPECT_EQ(broken.GetString("A"), c.textOfA) << c.table;
    }
}

TEST_F(LanguageTest, AMissingCommonTableIsAnErrorNamingIt) {
    // An empty common table is enough to make the first use of the main one throw.
    WriteResource("ConfigDataCommon/language/language.csv", "");
    StartApp();
    try {
        Language::main();
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("ConfigDataCommon/language/language.csv"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace zilun
