#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/driver.h"
#include "framework/app/language/language.h"
#include "framework/ui/widgets/ui_text.h"
#include "tools/capture/screen_shot_scene.h"
#include "tools/capture/shot_paths.h"
#include "tools/capture/tool_scene.h"
#include "tools/capture/ui_screen_shot_controller.h"
#include "tools/tools_fixture.h"

namespace zilun {
namespace {

using Kind = PictureFile::Kind;

/// Every file a whole run writes, by path below the project folder, with its size and kind.
std::map<std::string, std::pair<Size, Kind>> ExpectedFiles() {
    std::map<std::string, std::pair<Size, Kind>> files;
    const std::string out = "ProjectOutPut/ZezeRazizez/Idiom/";
    for (const ShotDeviceInfo& info : ScreenDeviceInfo::main().listDevice) {
        const std::string lan = info.lan == SystemLanguage::Chinese ? "cn" : "en";
        const Size size{info.width, info.height};
        if (info.name == "ad") {
            files[fmt::format("{}ad/{}/ad_home_{}x{}.png", out, lan, info.width, info.height)] = {
                size, Kind::Png};
        } else if (info.name == "icon") {
            files[std::string("ResourceData/ZezeRazizez/Idiom/") +
                  (info.isIconHd ? "iconhd" : "icon") + "/icon.jpg"] = {size, Kind::Jpeg};
        } else if (info.name == "copyright") {
            files[out + (info.isIconHd ? "copyrighthd" : "copyright") + "/huawei.png"] = {
                size, Kind::Png};
        } else {
            const std::string dir =
                fmt::format("{}screenshot/{}{}/{}/", out,
                            info.width > info.height ? "heng/" : "shu/", lan, info.name);
            for (int page = 1; page <= 5; ++page) {
                files[dir + std::to_string(page) + ".jpg"] = {size, Kind::Jpeg};
                if (!info.isMain) {
                    files[dir + "png/" + std::to_string(page) + ".png"] = {size, Kind::Png};
                }
            }
        }
    }
    return files;
}

std::map<std::string, PictureFile> WrittenFiles(const Path& root) {
    std::map<std::string, PictureFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        files[entry.path().lexically_relative(root).string()] = ReadPictureFile(entry.path());
    }
    return files;
}

class CaptureRun : public ToolsFixture {
protected:
    UIScreenShotController& StartTool() {
        BuildToolScene();
        for (int i = 0; i < 30 && !ScreenShotViewController::main().ui; ++i) RunFrames();
        EXPECT_TRUE(ScreenShotViewController::main().ui);
        RunFrames(2);
        return *ScreenShotViewController::main().ui;
    }

    /// Runs frames until the run ends; the failure, when there is one.
    std::optional<std::string> RunToEnd(UIScreenShotController& tool) {
        bool ended = false;
        std::optional<std::string> failure;
        tool.callbackRunEnd = [&](const std::optional<std::string>& message) {
            ended = true;
            failure = message;
        };
        for (int i = 0; i < 60 * 600 && !ended; ++i) RunFrames();
        EXPECT_TRUE(ended);
        return failure;
    }
};

// The whole automatic run of a real edition: every file at its exact size and format, each target
// shown in its own language however the tool started, and a second run over the same folder
// replaces no capture.
TEST_F(CaptureRun, WritesEveryPictureAtItsSizeInItsLanguage) {
    StartEdition("idiom", SystemLanguage::English);
    BuildToolScene();
    bool languagesRight = true;
    const auto failure = RunCaptureHeadless(engine(), [&](const std::string& step) {
        const UIScreenShotController* tool = ScreenShotViewController::main().ui.get();
        if (!tool || step.rfind("capture", 0) != 0) return;
        const bool chinese = tool->deviceInfoNow.lan == SystemLanguage::Chinese;
        if (Language::main().IsChinese() != chinese) {
            languagesRight = false;
            ADD_FAILURE() << step << " in the wrong language";
        }
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(languagesRight);

    const auto expected = ExpectedFiles();
    ASSERT_EQ(expected.size(), 178u);
    const auto written = WrittenFiles(root());
    EXPECT_EQ(written.size(), expected.size());
    for (const auto& [path, want] : expected) {
        const auto found = written.find(path);
        ASSERT_NE(found, written.end()) << path;
        EXPECT_EQ(found->second.kind, want.second) << path;
        EXPECT_EQ(found->second.size, want.first) << path;
        // Resized from the JPEG captures, which have no alpha.
        if (path.find("/png/") != std::string::npos) {
            EXPECT_EQ(found->second.colourType, 2) << path;
        }
    }
    // The advert goes out without transparency: Google Play takes only a 24-bit feature graphic.
    EXPECT_TRUE(AllOpaque(root() / "ProjectOutPut/ZezeRazizez/Idiom/ad/en/ad_home_1024x500.png"));
    for (const char* ad : {"ad/cn/ad_home_1024x500.png", "ad/en/ad_home_1080x480.png"}) {
        EXPECT_EQ(written.at(std::string("ProjectOutPut/ZezeRazizez/Idiom/") + ad).colourType, 2)
            << ad;
    }

    const Path captured = root() / "ProjectOutPut/ZezeRazizez/Idiom/screenshot/shu/cn/iphone/1.jpg";
    const Path resized = root() / "ProjectOutPut/ZezeRazizez/Idiom/screenshot/shu/cn/1080p/1.jpg";
    std::filesystem::last_write_time(captured, std::filesystem::file_time_type{});
    std::filesystem::last_write_time(resized, std::filesystem::file_time_type{});
    StopEngine();
    StartEdition("idiom", SystemLanguage::English);
    BuildToolScene();
    ASSERT_FALSE(RunCaptureHeadless(engine(), [](const std::string&) {}));
    EXPECT_EQ(std::filesystem::last_write_time(captured), std::filesystem::file_time_type{});
    EXPECT_NE(std::filesystem::last_write_time(resized), std::filesystem::file_time_type{});
}

// A page that never says it is laid out ends the run, naming itself, instead of stopping it for
// good.
TEST_F(CaptureRun, APageThatNeverReportsEndsTheRunNamingIt) {
    WriteResource("App/Prefab/ScreenShot/UIAdHomeController.xml",
                  R"(<Object margin="0"><UIShotBase/></Object>)");
    StartEdition("idiom", SystemLanguage::Chinese);
    UIScreenShotController& tool = StartTool();
    ScreenDeviceInfo& devices = ScreenDeviceInfo::main();
    devices.listDevice.clear();
    devices.CreateDevice("ad", 1024, 500, false, true);
    tool.GotoDevice(0);
    tool.OnClickSaveAuto();
    const auto failure = RunToEnd(tool);
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("the advert page"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("ad 1024x500 cn"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("10 s"), std::string::npos) << *failure;
    EXPECT_TRUE(tool.objContent->isActive());
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Driver::Entry& entry : Driver::Dump()) {
        if (entry.text) texts.push_back(*entry.text);
    }
    return texts;
}

// Stepping by hand to a target of the size already on screen still shows its page, in its
// language.
TEST_F(CaptureRun, SteppingToATargetOfTheSameSizeShowsItsPage) {
    StartEdition("idiom", SystemLanguage::Chinese);
    UIScreenShotController& tool = StartTool();
    RunFrames(30);
    const auto has = [](const std::string& text) {
        const auto texts = ShownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has("字轮成语"));
    tool.OnClickDeviceNext();  // ipadpro upright in English, of the same size
    RunFrames(30);
    EXPECT_EQ(tool.deviceInfoNow.index, 1);
    EXPECT_TRUE(has("Zilun Idioms"));
    EXPECT_FALSE(has("字轮成语"));
}

/// Taps the tool's button bound to `handler`, as the operator does.
void TapButton(Driver& driver, const std::string& handler) {
    for (const Driver::Entry& entry : Driver::Dump()) {
        if (entry.onClick != handler) continue;
        driver.Tap({entry.rect.x + entry.rect.width / 2, entry.rect.y + entry.rect.height / 2});
        return;
    }
    ADD_FAILURE() << "no button runs " << handler;
}

// "Save one" saves the page on screen and moves on to the next, so that each tap saves a page of
// its own; after the last page of a target it goes on to the next main target.
TEST_F(CaptureRun, SaveOneSavesThePageShownAndShowsTheNext) {
    StartEdition("idiom", SystemLanguage::Chinese);
    UIScreenShotController& tool = StartTool();
    RunFrames(30);
    const Path dir = root() / "ProjectOutPut/ZezeRazizez/Idiom/screenshot/shu/cn/ipadpro";
    const auto shown = [] { return ScreenShotViewController::main().rootController; };
    UIViewController* const home = shown();
    for (int page = 1; page <= 5; ++page) {
        TapButton(driver(), "OnClickSave");
        RunFrames(120);
        tool.FinishWrites();
        EXPECT_EQ(ReadPictureFile(dir / (std::to_string(page) + ".jpg")).size, Size(2048, 2732))
            << page;
        if (page < 5) {
            EXPECT_EQ(tool.indexScreenShot, page);
            EXPECT_NE(tool.textScreen->text().find("shot:" + std::to_string(page + 1)),
                      std::string::npos)
                << tool.textScreen->text();
        }
        if (page == 1) {
            EXPECT_NE(shown(), home) << "the home page is still shown";
        }
        EXPECT_TRUE(tool.objContent->isActive());
    }
    // The home page, then the level list: two different pictures.
    EXPECT_TRUE(ReadFile(dir / "1.jpg") != ReadFile(dir / "2.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dir / "6.jpg"));
    // The last page saved, the next target's first page is shown.
    EXPECT_EQ(tool.deviceInfoNow.index, 1);
    EXPECT_EQ(tool.indexScreenShot, 0);
    EXPECT_EQ(shown(), home);
    EXPECT_EQ(tool.runState(), UIScreenShotController::RunState::Idle);
}

// "Save one" moves on in every state, also once an automatic run has finished (which leaves
// every main target done): cleared and saved again by hand, each page gets its own picture.
TEST_F(CaptureRun, SaveOneAfterAFinishedRunStillShowsTheNextPage) {
    StartEdition("idiom", SystemLanguage::Chinese);
    UIScreenShotController& tool = StartTool();
    // One main target, and none to resize to, keeps the run short.
    ScreenDeviceInfo::main().listDevice.resize(1);
    RunFrames(30);
    TapButton(driver(), "OnClickSaveAuto");
    for (int i = 0; i < 60 * 120 && tool.runState() != UIScreenShotController::RunState::Finished;
         ++i) {
        RunFrames();
    }
    ASSERT_EQ(tool.runState(), UIScreenShotController::RunState::Finished);
    TapButton(driver(), "OnClickClearScreenShot");
    const Path dir = root() / "ProjectOutPut/ZezeRazizez/Idiom/screenshot/shu/cn/ipadpro";
    for (int page = 1; page <= 2; ++page) {
        TapButton(driver(), "OnClickSave");
        RunFrames(120);
        tool.FinishWrites();
        EXPECT_TRUE(std::filesystem::exists(dir / (std::to_string(page) + ".jpg"))) << page;
        EXPECT_EQ(tool.indexScreenShot, page);
        EXPECT_TRUE(tool.objContent->isActive());
    }
    EXPECT_TRUE(ReadFile(dir / "1.jpg") != ReadFile(dir / "2.jpg"));
}

// A hand save hides the controls while it takes the page; a next page that cannot be built (its
// view template cut short) must not leave the window without them. The status line names it.
TEST_F(CaptureRun, SaveOneBeforeAPageThatCannotBeBuiltGivesTheControlsBack) {
    TemporaryFolder copy;
    const Path stores = copy.path() / "idiom";
    std::filesystem::copy(EditionStores("idiom"), stores, std::filesystem::copy_options::recursive);
    std::ofstream(stores / "resources/Common/Prefab/Guanka/UIGuankaController.xml")
        << "<Object name=\"UIGuankaController\" margin=\"0\">\n  <UIGuan";
    StartEdition("idiom", SystemLanguage::Chinese, stores);
    UIScreenShotController& tool = StartTool();
    RunFrames(30);
    TapButton(driver(), "OnClickSave");
    RunFrames(120);
    tool.FinishWrites();
    EXPECT_EQ(
        ReadPictureFile(root() / "ProjectOutPut/ZezeRazizez/Idiom/screenshot/shu/cn/ipadpro/1.jpg")
            .size,
        Size(2048, 2732));
    EXPECT_TRUE(tool.objContent->isActive()) << "the controls stay hidden";
    EXPECT_NE(tool.textScreen->text().find("UIGuankaController"), std::string::npos)
        << tool.textScreen->text();
}

// The copyright button captures both forms and gives the controls back when it is done.
TEST_F(CaptureRun, TheCopyrightRunEndsWithTheControlsShown) {
    StartEdition("idiom", SystemLanguage::English);
    UIScreenShotController& tool = StartTool();
    tool.OnClickBtnCopyRight();
    EXPECT_FALSE(RunToEnd(tool));
    EXPECT_TRUE(tool.objContent->isActive());
    EXPECT_EQ(tool.runState(), UIScreenShotController::RunState::Finished);
    const Path out = root() / "ProjectOutPut/ZezeRazizez/Idiom";
    EXPECT_EQ(ReadPictureFile(out / "copyright/huawei.png").size, Size(750, 1334));
    EXPECT_EQ(ReadPictureFile(out / "copyrighthd/huawei.png").size, Size(750, 1334));
    EXPECT_EQ(ScreenDeviceInfo::main().listDevice.size(), 2u);
}

}  // namespace
}  // namespace zilun
