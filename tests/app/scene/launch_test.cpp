/*
 * Starts the game with the idiom edition's files and checks what a start leaves behind: the scene
 * and its controllers, the window's icon, the stored preferences and the host's details. Tests
 * write their replacement files first, then start the game and run frames, since much of the start
 * happens in the frames after Launch. Broken files show up in two ways: as an exception out of the
 * start, or later as the application's failure message.
 */
#include "app/main/launch.h"

#include <filesystem>
#include <fstream>

#include "app/scene/app_scene.h"
#include "app/scene/main_view_controller.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "framework/app/settings/common.h"
#include "host/host.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class LaunchTest : public AppFixture {
protected:
    /// The fixture's configuration and tables over the idiom edition's templates and art.
    void StartGame(SystemLanguage language = SystemLanguage::ChineseSimplified) {
        EngineOptions options = AndroidOptions(language);
        // The test's own folder stands before the edition's, so a file written with WriteResource,
        // such as half a logo, hides the built one at the same path. The asset folders follow the
        // same order.
        options.resourceFolders = {resourceFolder(), BuiltEdition("idiom") / "resources"};
        options.assetFolders = {assetFolder(), BuiltEdition("idiom") / "assets"};
        StartEngine(std::move(options));
        Screen::main().Resize({1080, 1920});
        Launch({.edition = "idiom"});
    }
};

TEST_F(LaunchTest, StartsThroughTheSequenceIntoTheNavigationController) {
    WriteChannel("taptap");
    StartGame();
    ASSERT_TRUE(AppSceneBase::main());
    EXPECT_EQ(AppSceneBase::main()->object().name, "AppScene");
    EXPECT_EQ(AppSceneBase::main()->rootViewController, nullptr) << "not before the start";
    // Launch returns with the scene made but without a root controller; the frames that follow
    // bring it in.
    RunFrames(12);
    MainViewController& navigation = MainViewController::main();
    EXPECT_EQ(AppSceneBase::main()->rootViewController, &navigation);
    ASSERT_TRUE(navigation.objController);
    EXPECT_TRUE(navigation.objController->IsInside(*Scene::main().Find("Canvas")));
    EXPECT_TRUE(navigation.isActive);
    EXPECT_TRUE(navigation.objContent);
    EXPECT_EQ(navigation.title, "Main");
    EXPECT_TRUE(Scene::main().Find("MusicBgPlay"));
}

TEST_F(LaunchTest, TheWindowShowsTheEditionsLogo) {
    StartGame();
    const TexturePtr icon = WindowIcon();
    ASSERT_NE(icon, nullptr);
    const TexturePtr logo = Texture::FromResource("App/UI/Home/Logo");
    EXPECT_EQ(icon->width(), icon->height());
    // The icon is no wider than the logo either, so a small logo is not enlarged: one 100 wide
    // gives an icon of at most 100.
    EXPECT_LE(icon->width(), 256);
    EXPECT_LE(icon->width(), logo->width());
    StopEngine();
    // Stores without one give a window without an icon.
    StartEngine(AndroidOptions());
    EXPECT_EQ(WindowIcon(), nullptr);
}

TEST_F(LaunchTest, ALogoThatIsNoPictureLeavesTheWindowTheSystemsIcon) {
    // Not a picture at all, and a picture cut short: neither gives a transparent icon.
    const auto whole = ReadFile(BuiltEdition("idiom") / "resources/App/UI/Home/Logo.png");
    ASSERT_TRUE(whole);
    // The half keeps the beginning of the file, so it can pass for a picture until its data runs
    // out.
    for (const std::string& bytes : {std::string("no picture here"),
                                     std::string(AsText(*whole).substr(0, whole->size() / 2))}) {
        WriteResource("App/UI/Home/Logo.png", bytes);
        StartGame();
        EXPECT_EQ(WindowIcon(), nullptr) << bytes.size() << " bytes";
        StopEngine();
    }
}

TEST_F(LaunchTest, AFirstRunStoresCoinsSwitchesAndLanguageAndASecondKeepsChanges) {
    StartGame(SystemLanguage::Japanese);
    RunFrames(12);
    EXPECT_EQ(Common::gold(), 10);
    EXPECT_TRUE(Common::GetBool("KEY_ENABLE_PLAYSOUND"));
    EXPECT_TRUE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    EXPECT_EQ(Preferences::main().GetInt("STR_KEY_LANGUAGE"), 10);
    // Both values differ from those of a first run, 10 and true, so a second start that stored the
    // defaults again would be noticed.
    Common::SetGold(25);
    Common::SetBool("KEY_ENABLE_PLAYSOUND", false);
    StopEngine();

    StartGame(SystemLanguage::ChineseSimplified);
    RunFrames(12);
    EXPECT_EQ(Common::gold(), 25);
    EXPECT_FALSE(Common::GetBool("KEY_ENABLE_PLAYSOUND"));
    EXPECT_TRUE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    // Still the number stored under Japanese, although the system's language is now Chinese: what
    // is stored wins over the system.
    EXPECT_EQ(Preferences::main().GetInt("STR_KEY_LANGUAGE"), 10);
}

TEST_F(LaunchTest, AFolderWithNoRoomForTheCacheStillReachesTheHome) {
    // A file where the cache folder goes refuses it as a read-only folder would.
    std::filesystem::remove_all(dataFolder() / "cache");
    // The directory had to go first, since a file cannot be opened for writing where one stands.
    // The temporary stream closes at the end of this statement, before the game starts.
    std::ofstream(dataFolder() / "cache") << "in the way";
    WriteChannel("taptap");
    StartGame();
    RunFrames(60);
    // The message is dereferenced only when the check fails, which is just when there is one.
    EXPECT_FALSE(Application::main().failure()) << *Application::main().failure();
    EXPECT_TRUE(Scene::main().Find("UIHomeZezeRazizez"));
}

TEST_F(LaunchTest, TheHostReachesGooglePlayAtThePublishersOrigin) {
    // Written with a trailing slash, as a publisher may; a store link adds its own path.
    WriteChannel("gp");
    WriteAsset("GameData/common/services.json", R"({"hosts": {"gp": "https://play.test/"}})");
    StartGame();
    EXPECT_EQ(Host().info.playStore, "https://play.test");
    // The host's details are filled in during the start, so the changed file needs another one.
    StopEngine();
    WriteAsset("GameData/common/services.json", R"({"hosts": {}})");
    StartGame();
    // Without an entry for the channel the origin is empty, and the start still goes through.
    EXPECT_EQ(Host().info.playStore, "");
}

TEST_F(LaunchTest, AMissingConfigurationEndsTheStartWithItsName) {
    WriteResource("ConfigData/config/config_common.json", "");
    StartEngine(AndroidOptions());
    try {
        // The error comes out of Launch itself, so it is caught here and not read from failure()
        // after some frames.
        Launch({});
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("ConfigData/config/config_common.json"),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(LaunchTest, AFontCutShortEndsTheStartWithItsName) {
    const Path font = "Common/Font/GameFont-Bold.ttf";
    const auto whole = ReadFile(BuiltEdition("idiom") / "resources" / font);
    ASSERT_TRUE(whole);
    WriteResource(font.string(), AsText(*whole).substr(0, whole->size() / 2));
    try {
        StartGame();
        FAIL() << "the start went on, to draw every text blank";
    } catch (const std::exception& error) {
        // The full path in the test's folder tells which of the two copies of the font was
        // refused.
        EXPECT_NE(std::string(error.what()).find((resourceFolder() / font).string()),
                  std::string::npos)
            << error.what();
    }
}

TEST_F(LaunchTest, AStartScreenThatCannotBeBuiltEndsTheProgramWithItsMessage) {
    // The home template cut in half, on the road that opens the gate at once and on the one that
    // waits for the store's answer.
    for (const char* channel : {"taptap", "xiaomi"}) {
        SCOPED_TRACE(channel);
        WriteChannel(channel);
        // The text ends inside an attribute's value, so it is not well-formed XML.
        WriteResource("AppCommon/Prefab/Home/UIHomeZezeRazizez.xml",
                      "<Object name=\"UIHomeZezeRazizez\" margin=\"0\">\n"
                      "  <UIHomeZezeRazizez imageBg=\"Bg\" imageBgName=\"Na");
        StartGame();
        // StartGame() returns normally and the failure turns up in a later frame. The loop stops
        // at the first failure and gives up after 120 frames.
        for (int frame = 0; frame < 120 && !Application::main().failure(); ++frame) RunFrames(1);
        const auto& failure = Application::main().failure();
        ASSERT_TRUE(failure) << "the start goes on to a blank screen";
        EXPECT_NE(failure->find("AppCommon/Prefab/Home/UIHomeZezeRazizez.xml"), std::string::npos)
            << *failure;
        StopEngine();
    }
}

TEST_F(LaunchTest, AnEmptyPlaceListEndsTheStartWithItsName) {
    // The home would open on places that are not there.
    WriteAsset("GameRes/place/place_list.json", "");
    StartGame();
    // The empty list, too, is met in a frame after the start and not thrown by StartGame().
    for (int frame = 0; frame < 120 && !Application::main().failure(); ++frame) RunFrames(1);
    const auto& failure = Application::main().failure();
    ASSERT_TRUE(failure) << "the start goes on to empty pages";
    EXPECT_NE(failure->find("GameRes/place/place_list.json"), std::string::npos) << *failure;
}

}  // namespace
}  // namespace zilun
