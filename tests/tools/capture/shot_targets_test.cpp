/*
 * Checks which pictures the capture tool has to make and where each one goes. The first group
 * reads the built-in target table and the size calculations without starting an engine. The second
 * starts the tools over a project folder, because the output paths are built from the configured
 * app type and app key. Its clearing tests set up files beside or outside the output folder first,
 * then check that they survive both a successful clearing and a refused one.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/singleton.h"
#include "tools/capture/shot_device.h"
#include "tools/capture/shot_paths.h"
#include "tools/capture/ui_screen_shot_controller.h"
#include "tools/tools_fixture.h"

namespace zilun {
namespace {

using L = SystemLanguage;

// Needs no engine: the table and the window size are worked out without one.
class ShotTargets : public ::testing::Test {
protected:
    // The table lives in a singleton, so it is torn down after each test and the next one starts
    // afresh.
    void TearDown() override { TearDownSingletons(); }
};

TEST_F(ShotTargets, TheTableGivesThirtyFourTargetsInOrder) {
    const ShotDeviceList& list = ScreenDeviceInfo::main().listDevice;
    ASSERT_EQ(list.size(), 34u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].index, static_cast<int>(i));
        // These two names are made by resizing other captures, so they are not main targets and
        // the tool never shows them for capture.
        const bool converted = list[i].name == "ipad" || list[i].name == "1080p";
        EXPECT_EQ(list[i].isMain, !converted) << list[i].name;
    }
    struct Row {
        int index;
        const char* name;
        int w, h;
        L lan;
        bool hd;
    };
    // Samples from across the table, since a shifted or swapped entry changes what stands at a
    // fixed index. Rows 28 and 29 agree in name, size and language, so only the hd flag tells the
    // two icons apart.
    for (const Row& row : {Row{0, "ipadpro", 2048, 2732, L::Chinese, false},
                           Row{3, "ipadpro", 2732, 2048, L::English, false},
                           Row{7, "iphone_6_5", 2688, 1242, L::English, false},
                           Row{12, "ipad", 1536, 2048, L::Chinese, false},
                           Row{21, "480p", 480, 800, L::English, false},
                           Row{25, "weibo", 450, 300, L::English, false},
                           Row{27, "copyright", 750, 1334, L::Chinese, true},
                           Row{28, "icon", 1024, 1024, L::Chinese, false},
                           Row{29, "icon", 1024, 1024, L::Chinese, true},
                           Row{31, "ad", 1024, 500, L::English, false},
                           Row{33, "ad", 1080, 480, L::English, false}}) {
        const ShotDeviceInfo& info = list[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(info.name, row.name) << row.index;
        EXPECT_EQ(Size(info.width, info.height), Size(row.w, row.h)) << row.index;
        EXPECT_EQ(info.lan, row.lan) << row.index;
        EXPECT_EQ(info.isIconHd, row.hd) << row.index;
    }
    // Before anything is chosen, the current target is the first of the table.
    EXPECT_EQ(ScreenDeviceInfo::main().deviceInfoNow.index, 0);
}

TEST_F(ShotTargets, StorePagesHaveOnePageAndScreensFive) {
    int pages = 0;
    for (const ShotDeviceInfo& info : ScreenDeviceInfo::main().listDevice) {
        // Resized targets are left out because their pages are not captured: 34 targets less 8
        // resized ones leave 26, which give 90 + 8 = 98 pages.
        if (info.isMain) pages += ShotPageCount(info);
    }
    // 18 captured screen targets of five pages, two copyright, two icon and four advert targets.
    EXPECT_EQ(pages, 18 * 5 + 8);
}

TEST_F(ShotTargets, OnWindowsTheWindowFitsTheDesktopScreen) {
    // The height becomes 1080 and the width follows, rounded down: 2732 * 1080 / 2048 = 1440.7
    // gives 1440. A small target is enlarged the same way, 450x300 by 3.6 to 1620x1080. With the
    // flag off the size passes through unchanged.
    EXPECT_EQ(UIScreenShotController::WindowSizeFor(2732, 2048, true), Size(1440, 1080));
    EXPECT_EQ(UIScreenShotController::WindowSizeFor(450, 300, true), Size(1620, 1080));
    EXPECT_EQ(UIScreenShotController::WindowSizeFor(2732, 2048, false), Size(2732, 2048));
}

class ShotFolders : public ToolsFixture {};

TEST_F(ShotFolders, EachTargetHasItsFolder) {
    StartTools();
    const Path out = root() / "ProjectOutPut/ZezeRazizez/Test";
    // Icons go below a different root from the other pictures, the one the icon conversion reads
    // its sources from.
    const Path icons = root() / "ResourceData/ZezeRazizez/Test";
    const auto target = [](const char* name, int w, int h, bool hd = false) {
        // The language stays unset here because SaveFile takes it as a separate argument.
        return ShotDeviceInfo{.name = name, .width = w, .height = h, .isIconHd = hd};
    };
    struct Case {
        ShotDeviceInfo info;
        const char* lan;
        int page;
        Path file;
    };
    // Pages count from 0 but files from 1, so page 4 is saved as 5.jpg. Store pages have fixed
    // file names without a page number.
    for (const Case& c : {
             Case{target("ipadpro", 2048, 2732), "cn", 0, out / "screenshot/shu/cn/ipadpro/1.jpg"},
             Case{target("iphone", 2208, 1242), "en", 4, out / "screenshot/heng/en/iphone/5.jpg"},
             // Only a wider picture counts as lying down.
             Case{target("square", 500, 500), "cn", 1, out / "screenshot/shu/cn/square/2.jpg"},
             Case{target("ad", 1080, 480), "en", 0, out / "ad/en/ad_home_1080x480.png"},
             Case{target("icon", 1024, 1024), "cn", 0, icons / "icon/icon.jpg"},
             Case{target("icon", 1024, 1024, true), "cn", 0, icons / "iconhd/icon.jpg"},
             Case{target("copyright", 750, 1334, true), "cn", 0, out / "copyrighthd/huawei.png"},
         }) {
        EXPECT_EQ(ShotPaths::SaveFile(c.info, c.lan, c.page), c.file) << c.info.name;
    }
    // The last argument selects the png subfolder and extension; page 2 again becomes file 3.
    const ShotDeviceInfo ipad = target("ipad", 1536, 2048);
    EXPECT_EQ(ShotPaths::ScreenShotFile(ipad, ipad, "en", 2, true),
              out / "screenshot/shu/en/ipad/png/3.png");
}

TEST_F(ShotFolders, ClearingDeletesTheOutputRootAndNothingBeside) {
    StartTools();
    const Path out = root() / "ProjectOutPut/ZezeRazizez/Test";
    std::filesystem::create_directories(out / "screenshot/shu");
    std::ofstream(out / "screenshot/shu/1.jpg") << "x";
    // A second app key under the same app type, which clearing one level too high would delete as
    // well.
    std::filesystem::create_directories(root() / "ProjectOutPut/ZezeRazizez/Other");
    std::ofstream(root() / "ProjectOutPut/ZezeRazizez/Other/keep.jpg") << "x";
    ShotPaths::ClearOutput();
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_TRUE(std::filesystem::exists(root() / "ProjectOutPut/ZezeRazizez/Other/keep.jpg"));
    // Clearing again, with nothing there, is no fault.
    EXPECT_NO_THROW(ShotPaths::ClearOutput());
}

TEST_F(ShotFolders, ClearingRefusesARootThatLeadsOutside) {
    const Path outside = dataFolder() / "elsewhere";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "precious.txt") << "x";
    std::filesystem::create_directories(root() / "ProjectOutPut/ZezeRazizez");
    // By its text the output path lies inside the project; only following the link shows that it
    // ends elsewhere. The refusal has to come before anything is deleted.
    std::filesystem::create_symlink(outside, root() / "ProjectOutPut/ZezeRazizez/Test");
    StartTools();
    EXPECT_THROW(ShotPaths::ClearOutput(), Error);
    EXPECT_TRUE(std::filesystem::exists(outside / "precious.txt"));
}

// A NUL or another control character would cut the path short or hide what it names: a key of
// "\0x" made clearing delete the pictures of every other app key of the app type.
TEST_F(ShotFolders, AnAppKeyThatIsNotOneFolderNameIsRefused) {
    struct Case {
        const char* json;   // the key as the configuration writes it
        const char* shown;  // as the message names it
    };
    for (const Case& c : {Case{"..", "\"..\""}, Case{"../..", "\"../..\""}, Case{"a/b", "\"a/b\""},
                          Case{"", "\"\""}, Case{".", "\".\""}, Case{R"(a\\b)", R"("a\b")"},
                          Case{R"(\u0000x)", R"("\x00x")"}, Case{R"(Test\u0000)", R"("Test\x00")"},
                          Case{R"(a\nb)", R"("a\x0ab")"}, Case{R"(\u007f)", R"("\x7f")"}}) {
        // Written before the tools start, so that this pass runs with its own key.
        WriteResource(
            "ConfigData/config/config_common.json",
            std::string(R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": ")") + c.json + "\"}");
        StartTools();
        // This file lies where a bad key would lead: an empty key or "." names the app type folder
        // itself, and ".." the folder above it, both of which contain it.
        const Path other = root() / "ProjectOutPut/ZezeRazizez/Other/keep.jpg";
        std::filesystem::create_directories(other.parent_path());
        std::ofstream(other) << "x";
        try {
            ShotPaths::ClearOutput();
            ADD_FAILURE() << "cleared with the key " << c.shown;
        } catch (const Error& error) {
            // The message must quote the key as well as refuse it, so the error is caught and its
            // text searched.
            EXPECT_NE(std::string(error.what()).find(std::string("app key name ") + c.shown),
                      std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(std::filesystem::exists(other)) << c.shown;
        // Stops the engine so that the next pass can start with the next key.
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
