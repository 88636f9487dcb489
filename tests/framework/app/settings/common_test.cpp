/*
 * Checks the shared helpers of Common: days of use, stored switches, unit conversions, fitting,
 * text and colour parsing, random draws and the cache folder. The CommonTest cases start the app
 * first because they lean on its preferences, screen, language table or data folder; the
 * CommonRules cases are plain arithmetic and text and need no engine. The cache cases use real
 * files and symbolic links, to show that cleaning does not reach through a link.
 */
#include "framework/app/settings/common.h"

#include <algorithm>
#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/utf8.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "engine/system/screen.h"
#include "engine/world/camera.h"
#include "framework/app/language/language.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class CommonTest : public AppFixture {};

TEST_F(CommonTest, CountsTheDaysOfUseOfThisVersionFromOne) {
    StartApp();
    Clock& clock = Clock::main();
    const Clock::LocalTime start = std::chrono::hours(24 * 365 * 50);
    clock.SetLocalTime(start);
    // This first call stores the moment of first use under keys ending in the version. The cases
    // below count from it, so it has to come before the clock moves.
    EXPECT_EQ(Common::GetDayIndexOfUse(), 1);
    EXPECT_EQ(Preferences::main().GetInt("key_app_first_use_1.0.0"), 1);
    EXPECT_EQ(Preferences::main().GetString("key_app_first_use_second_1.0.0"),
              std::to_string(Common::GetCurrentTimeSecond()));

    // A day is 86'400 seconds from the first use and counting starts at 1: one second less is
    // still day 1, and ten days and five seconds make day 11. A clock set back three days gives 1,
    // not a negative index.
    const struct {
        std::chrono::seconds later;
        int day;
    } cases[] = {{std::chrono::seconds(86'399), 1},
                 {std::chrono::seconds(86'400), 2},
                 {std::chrono::seconds(10 * 86'400 + 5), 11},
                 {std::chrono::seconds(-86'400 * 3), 1}};
    for (const auto& c : cases) {
        clock.SetLocalTime(start + c.later);
        EXPECT_EQ(Common::GetDayIndexOfUse(), c.day) << c.later.count();
    }
}

TEST_F(CommonTest, KeepsBooleansAsOneAndZero) {
    StartApp();
    EXPECT_FALSE(Common::GetBool("KEY_X"));
    EXPECT_TRUE(Common::GetBool("KEY_X", true));
    Common::SetBool("KEY_X", true);
    EXPECT_EQ(Preferences::main().GetInt("KEY_X"), 1);
    // Any stored number other than 0 should read as true, though SetBool itself writes 1.
    Preferences::main().SetInt("KEY_X", 7);
    EXPECT_TRUE(Common::GetBool("KEY_X"));
    Common::SetGold(-3);
    EXPECT_EQ(Common::gold(), -3);
}

TEST_F(CommonTest, ConvertsBetweenScreenWorldAndCanvas) {
    StartApp();
    Screen::main().Resize({1080, 1920});
    auto& camera = Object::Create("Main Camera").Add<Camera>();
    camera.orthographicSize = 5;
    EXPECT_EQ(Common::GetMainCamera(), &camera);
    // The camera sees 2 * 5 = 10 units over 1920 pixels of height, so 960 pixels are 5 units. The
    // width is 10 * 1080 / 1920 = 5.625.
    EXPECT_FLOAT_EQ(Common::ScreenToWorldWidth(&camera, 960), 5);
    EXPECT_FLOAT_EQ(Common::GetWorldSize(&camera).x, 5.625f);
    EXPECT_FLOAT_EQ(Common::GetWorldSize(&camera).y, 10);
    EXPECT_FLOAT_EQ(Common::WorldToScreenWidth(&camera, 5), 960);
    const Vec2 canvas{1536, 2730.6667f};
    // Half of the 1080 pixel width is half of the 1536 unit canvas, 768.
    EXPECT_FLOAT_EQ(Common::ScreenToCanvasWidth(canvas, 540), 768);
    EXPECT_FLOAT_EQ(Common::CanvasToScreenHeight(canvas, canvas.y), 1920);
    EXPECT_FLOAT_EQ(Common::CanvasToScreenWidth({0, 0}, 10), 0) << "no division by zero";
    EXPECT_FLOAT_EQ(Common::ScreenToWorldWidth(nullptr, 960), 0);
}

TEST(CommonRules, FitScalesAndBlankTexts) {
    // A target side of 0 gives the neutral scale 1, as an empty source does below. Otherwise the
    // two ratios are 200 / 100 = 2 and 200 / 50 = 4; the best fit takes the smaller, the maximum
    // fit the larger.
    EXPECT_FLOAT_EQ(Common::GetBestFitScale(100, 50, 0, 10), 1);
    EXPECT_FLOAT_EQ(Common::GetBestFitScale(100, 50, 200, 200), 2);
    EXPECT_FLOAT_EQ(Common::GetMaxFitScale(100, 50, 200, 200), 4);
    EXPECT_FLOAT_EQ(Common::GetBestFitScale(0, 0, 200, 200), 1);
    EXPECT_TRUE(Common::isBlankString(""));
    EXPECT_TRUE(Common::isBlankString(" "));
    // Only the empty text and a single space count as blank; two spaces do not.
    EXPECT_FALSE(Common::isBlankString("  "));
    EXPECT_EQ(Common::String2Int(" 42 "), 42);
    EXPECT_EQ(Common::String2Int("4x"), 0);
    EXPECT_FLOAT_EQ(Common::String2Float("2.5"), 2.5f);
}

TEST(CommonRules, ReadsColoursFromText) {
    EXPECT_EQ(Common::RGBString2ColorA("255,0,0"), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(Common::RGBString2ColorA("0,0,0,128"), Color::FromBytes(0, 0, 0, 128));
    EXPECT_EQ(Common::RGBString2ColorA("12,x,3"), Color::FromBytes(12, 0, 3));
    EXPECT_EQ(Common::Color2RGBString(Color::FromBytes(89, 45, 6, 10)), "89,45,6");
    EXPECT_EQ(Common::RGBString2Color("1,2"), Color::FromBytes(1, 2, 0));
    // Everything after the second comma is read as blue. Here that is "3,4", which is no number
    // and gives 0.
    EXPECT_EQ(Common::RGBString2Color("1,2,3,4"), Color::FromBytes(1, 2, 0)) << "blue is the rest";
}

TEST_F(CommonTest, DrawsDistinctIndicesAndKeepsWideCharactersWhole) {
    StartApp();
    // Drawing ten out of ten leaves no room for a repeat, so after sorting each index must appear
    // exactly once.
    auto drawn = Common::RandomIndex(10, 10);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Common::RandomIndex(5, 2).size(), 2u);
    EXPECT_TRUE(Common::RandomIndex(0, 0).empty());

    // The text mixes three-byte and four-byte UTF-8 characters. A shuffle by bytes would tear
    // them, and the sorted lists of characters would then differ.
    const std::string text = "字😀轮𠀀";
    std::string shuffled = Common::RandomString(text);
    auto characters = utf8::Characters(shuffled);
    auto expected = utf8::Characters(text);
    std::ranges::sort(characters);
    std::ranges::sort(expected);
    EXPECT_EQ(characters, expected);
}

TEST_F(CommonTest, ShowsTheAppNameWithoutItsTabletSuffix) {
    WriteResource("ConfigData/language/language.csv",
                  "KEY,CN\nAPP_NAME,字轮 HD版,\nAPP_NAME_HD,HD字轮\n");
    StartApp();
    Screen::main().Resize({1080, 1920});
    // Upright, the name loses its "HD版" but keeps the blank before it. In landscape the separate
    // APP_NAME_HD entry is shown as it stands.
    EXPECT_EQ(Common::GetAppNameDisplay(), "字轮 ");
    Screen::main().Resize({1920, 1080});
    EXPECT_EQ(Common::GetAppNameDisplay(), "HD字轮");
}

TEST_F(CommonTest, CleaningTheCacheKeepsItsFolders) {
    StartApp();
    const std::filesystem::path cache = Common::GetCachePath();
    std::filesystem::create_directories(cache / "keep");
    std::ofstream(cache / "answer") << "x";
    std::ofstream(cache / "keep" / "inner") << "x";
    // Only files lying directly in the cache go; the folder and the file inside it both stay.
    Common::CleanCache();
    EXPECT_FALSE(std::filesystem::exists(cache / "answer"));
    EXPECT_TRUE(std::filesystem::exists(cache / "keep" / "inner"));
}

TEST_F(CommonTest, ACacheFolderThatIsALinkIsReplacedAndWhatItLedToIsKept) {
    // The player's own files, and the cache folder made a link to them before the start.
    const std::filesystem::path own = dataFolder() / "own";
    std::filesystem::create_directories(own);
    std::ofstream(own / "letter.txt") << "mine";
    std::filesystem::create_directories(dataFolder() / "cache");
    std::filesystem::create_directory_symlink(own, dataFolder() / "cache" / "AppCache");
    StartApp();

    const std::filesystem::path cache = Common::GetCachePath();
    Common::CleanCache();
    std::ofstream(cache / "answer") << "downloaded";

    // is_directory follows links and would also hold for the old link, so is_symlink, which looks
    // at the entry itself, is needed beside it.
    EXPECT_FALSE(std::filesystem::is_symlink(cache));
    EXPECT_TRUE(std::filesystem::is_directory(cache));
    EXPECT_TRUE(std::filesystem::exists(own / "letter.txt"));
    EXPECT_FALSE(std::filesystem::exists(own / "answer")) << "a cached answer went into the link";
}

TEST_F(CommonTest, CleaningTheCacheTakesLinksInItAsLinks) {
    const std::filesystem::path own = dataFolder() / "own";
    std::filesystem::create_directories(own);
    std::ofstream(own / "letter.txt") << "mine";
    StartApp();
    const std::filesystem::path cache = Common::GetCachePath();
    std::filesystem::create_directory_symlink(own, cache / "folder-link");
    std::filesystem::create_symlink(own / "letter.txt", cache / "file-link");

    Common::CleanCache();

    // symlink_status looks at the link and not at its target, so the check fails while the link is
    // there, whatever it leads to. The folder link has to go although a real folder would stay.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(cache / "folder-link")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(cache / "file-link")));
    EXPECT_TRUE(std::filesystem::exists(own / "letter.txt"));
}

}  // namespace
}  // namespace zilun
