/*
 * Runs the game through RunGame with two starts that must fail, and checks that the status is 1
 * and that the same message reaches both a message box and standard error. The fixture redirects
 * the boxes into a list, which each run fills and the checks then read.
 */
#include "app/main/game_run.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/system/error_box.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// The game as `zilun` runs it, in a window off the screen, with its message boxes caught.
class GameRunTest : public ::testing::Test {
protected:
    struct Box {
        std::string title;
        std::string message;
    };

    void SetUp() override {
        ErrorBox::Redirect([this](const std::string& title, const std::string& message) {
            boxes.push_back({title, message});
        });
    }
    // The redirection captures this, so it has to be taken off before the fixture is destroyed.
    void TearDown() override { ErrorBox::Redirect({}); }

    std::vector<Box> boxes;
    TemporaryFolder folder;
};

TEST_F(GameRunTest, AnErrorThatEndsTheStartIsShownInAMessageBoxAsWellAsOnStandardError) {
    // One ends the start before the window opens, the other once the game is running in it.
    folder.Write("not-a-folder", "");
    const Path assets = folder.path() / "assets";
    // The cut below works on a copy, because other tests read the built edition's own assets.
    std::filesystem::copy(BuiltEdition("idiom") / "assets", assets,
                          std::filesystem::copy_options::recursive);
    std::filesystem::resize_file(assets / "GameRes/place/place_list.json", 40);
    struct Case {
        const char* what;
        CommandLine line;
        const char* named;
    };
    for (const Case& c : {
             Case{"a player's folder that cannot be made",
                  {.data = folder.path() / "not-a-folder" / "idiom"},
                  "not-a-folder"},
             Case{"a place list cut short",
                  {.data = folder.path() / "data", .assets = assets},
                  "GameRes/place/place_list.json"},
         }) {
        SCOPED_TRACE(c.what);
        // The list would otherwise keep the box of the case before, and exactly one is expected
        // for each run.
        boxes.clear();
        ::testing::internal::CaptureStderr();
        const int status = RunGame(c.line, "zilun");
        // Fetched before the first assertion: an ASSERT that returned early would leave the
        // capture running.
        const std::string standardError = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].message.find(c.named), std::string::npos) << boxes[0].message;
        EXPECT_FALSE(boxes[0].title.empty());
        EXPECT_NE(standardError.find(boxes[0].message), std::string::npos) << standardError;
    }
}

}  // namespace
}  // namespace zilun
