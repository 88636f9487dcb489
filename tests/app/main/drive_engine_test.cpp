/*
 * Drives a running engine with text commands and checks the JSON answers. The fixture writes a
 * hand-made screen, starts the engine, instantiates the screen and puts a session over a target
 * that wraps the engine's driver. A tap goes from the session through the target to a button,
 * whose handler leaves a trace: a stored preference, an exception or a quit. The tests read that
 * trace from the answers or from the session's state.
 */
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/main/drive_commands.h"
#include "app/main/engine_drive_target.h"
#include "engine/scene/component.h"
#include "engine/storage/preferences.h"
#include "engine/template/schema.h"
#include "engine/template/template.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

using nlohmann::json;

/// The handlers of a hand-made screen: each does one thing that the driver can see.
class DriveControls : public Component {
public:
    void OnClickSave() {
        Preferences::main().SetInt("saved", 7);
        Preferences::main().SetString("name", "字轮");
    }
    void OnClickBoom() { throw std::runtime_error("boom"); }
    void OnClickQuit() { Application::main().Quit(); }
};

ZILUN_COMPONENT(DriveControls, Component) {
    schema.Handler("OnClickSave", &DriveControls::OnClickSave);
    schema.Handler("OnClickBoom", &DriveControls::OnClickBoom);
    schema.Handler("OnClickQuit", &DriveControls::OnClickQuit);
}

// A 1080 × 1920 screen; positions are from its centre, y upward.
constexpr std::string_view kScreen = R"(<Object name="Screen" margin="0">
  <Canvas/>
  <DriveControls/>
  <Object name="BtnSave" position="0 600" size="200 100"><Button onClick="OnClickSave"/></Object>
  <Object name="BtnBoom" position="0 0" size="200 100"><Button onClick="OnClickBoom"/></Object>
  <Object name="BtnQuit" position="0 -600" size="200 100"><Button onClick="OnClickQuit"/></Object>
</Object>
)";

class DriveEngineTest : public EngineFixture {
protected:
    // The screen file must exist before its template is loaded, and the target needs the driver of
    // a started engine, so the steps keep this order.
    void SetUp() override {
        WriteResource("Test/Screen.xml", kScreen);
        StartEngine();
        Template::Load("Test/Screen")->Instantiate();
        target_ = std::make_unique<EngineDriveTarget>(driver());
        session_ = std::make_unique<DriveSession>(*target_);
    }

    json Answer(std::string_view line) { return json::parse(session_->Answer(line)); }

    std::unique_ptr<EngineDriveTarget> target_;
    // Declared after target_, on which it is built, so it is destroyed first.
    std::unique_ptr<DriveSession> session_;
};

TEST_F(DriveEngineTest, DumpFindsTheButtonsWhereTheyAreDrawn) {
    const json answer = Answer("dump");
    ASSERT_EQ(answer["ok"], true);
    const json& objects = answer["objects"];
    const auto quit = std::find_if(objects.begin(), objects.end(),
                                   [](const json& o) { return o["name"] == "BtnQuit"; });
    ASSERT_NE(quit, objects.end()) << objects;
    // The button's centre is 600 below the screen's centre, at 540, 960 + 600 = 1560 counted from
    // the top left. Taking off half its size gives the corner 440, 1510.
    EXPECT_EQ((*quit)["rect"], json({440, 1510, 200, 100}));
    EXPECT_EQ((*quit)["onClick"], "OnClickQuit");
    EXPECT_EQ(answer["opened"], json::array());
}

TEST_F(DriveEngineTest, TapsReachHandlersAndTheirEffectsCanBeRead) {
    EXPECT_TRUE(Answer("get saved")["value"].is_null());
    // Tap coordinates run down from the top, so the button at y = 600 is hit at 960 - 600 = 360.
    EXPECT_EQ(Answer("tap 540 360"), json({{"ok", true}, {"errors", 0}}));
    EXPECT_EQ(Answer("get saved")["value"], 7);
    EXPECT_EQ(Answer("get name")["value"], "字轮");

    EXPECT_EQ(Answer("tap 540 960")["errors"], 1) << "the handler that threw";
    // The wait taps nothing and still answers 1, so the count carries over from one command to the
    // next.
    EXPECT_EQ(Answer("wait 0.5")["errors"], 1);
    EXPECT_FALSE(session_->finished());
}

TEST_F(DriveEngineTest, TheGameQuittingEndsTheRun) {
    const json answer = Answer("tap 540 1560");
    EXPECT_EQ(answer["quit"], true);
    EXPECT_TRUE(session_->finished());
    EXPECT_EQ(session_->status(), 0);
}

TEST_F(DriveEngineTest, ShotSavesAPicture) {
    const Path file = dataFolder() / "shot.png";
    EXPECT_EQ(Answer("shot " + file.string())["ok"], true);
    std::ifstream png(file, std::ios::binary);
    // A PNG begins with a byte outside ASCII and then these three letters, so the comparison skips
    // magic[0]. The zeros make a short read fail the check.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");

    // A folder that is not there must come back as an answer with an error text, not as an
    // exception out of Answer().
    const json failed = Answer("shot " + (dataFolder() / "no/such/folder/shot.png").string());
    EXPECT_EQ(failed["ok"], false);
    EXPECT_FALSE(failed["error"].get<std::string>().empty());
}

}  // namespace
}  // namespace zilun
