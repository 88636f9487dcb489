#include "host/host.h"

#include "engine/graphics/texture.h"
#include "engine/java/java.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

class HostTest : public EngineFixture {
protected:
    // The engine is started before the host is registered. The two bar heights differ, 72 and 96,
    // so that mixing up top and bottom would show.
    void SetUp() override {
        WriteAsset("GameRes/place/place_list.json", R"({"places":[]})");
        EngineOptions options;
        options.language = SystemLanguage::ChineseSimplified;
        options.screenSize = {1080, 1920};
        StartEngine(std::move(options));
        RegisterHost({.appName = "字轮",
                      .version = "1.0.3",
                      .package = "com.keltra.zilun",
                      .channel = "xiaomi",
                      .statusBarHeight = 72,
                      .navigationBarHeight = 96});
    }
};

TEST_F(HostTest, FileUtilReadsTheAssetFolder) {
    const JavaClass files("com.keltra.common.FileUtil");
    EXPECT_TRUE(files.CallStatic<bool>("FileIsExistAsset", "GameRes/place/place_list.json"));
    EXPECT_FALSE(files.CallStatic<bool>("FileIsExistAsset", "GameRes/place/missing.json"));
    // A path that leads out of the asset folder is answered with false, like a file that is not
    // there, while an argument of the wrong type throws.
    EXPECT_FALSE(files.CallStatic<bool>("FileIsExistAsset", "../outside.json"));
    EXPECT_EQ(AsText(files.CallStatic<Bytes>("ReadDataAsset", "GameRes/place/place_list.json")),
              R"({"places":[]})");
    EXPECT_THROW(files.CallStatic<Bytes>("ReadDataAsset", "GameRes/place/missing.json"), Error);
    EXPECT_THROW(files.CallStatic<bool>("FileIsExistAsset", 3), Error);
}

TEST_F(HostTest, FileUtilDecodesPicturesToRawPixels) {
    // Two pixels, one above the other: red at the bottom, blue at the top.
    const TexturePtr picture = Texture::Create({1, 2}, PixelFormat::RGBA32);
    // Rows run from the bottom up, so the red pixel comes first. The alpha of 128 shows that a
    // half transparent pixel comes through the PNG unchanged.
    const Bytes pixels = {255, 0, 0, 255, 0, 0, 255, 128};
    picture->SetRawPixels(pixels);
    const JavaClass files("com.keltra.common.FileUtil");
    EXPECT_EQ(files.CallStatic<Bytes>("ReadRGBDataFromByte", picture->EncodePng()), pixels);
    // Width and height take no argument: they belong to the picture decoded last, so they have to
    // be asked for before another one is read.
    EXPECT_EQ(files.CallStatic<int>("GetRGBDataWidth"), 1);
    EXPECT_EQ(files.CallStatic<int>("GetRGBDataHeight"), 2);
    // A refusal says why, as the game's own caches do.
    const auto refusal = [&](const char* method, const auto& argument) {
        try {
            files.CallStatic<Bytes>(method, argument);
        } catch (const Error& error) {
            return std::string(error.what());
        }
        // Reached when nothing was thrown. The text equals none of the expected messages, so a
        // call that wrongly succeeds fails the comparison.
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal("ReadRGBDataFromByte", ToBytes("no picture")),
              "the picture: not a PNG or JPEG picture");
    EXPECT_EQ(refusal("ReadRGBDataFromByte", Bytes{}), "the picture: the file is empty");
    // A picture read from an asset is named by its path in the message, while one handed over as
    // bytes has no name and is called the picture.
    EXPECT_EQ(refusal("ReadRGBDataAsset", "GameRes/place/place_list.json"),
              "GameRes/place/place_list.json: not a PNG or JPEG picture");
}

TEST_F(HostTest, CommonUtilsAnswersWhatTheAppSetAndRemembersWhatItIsTold) {
    const JavaClass utils("com.keltra.common.CommonUtils");
    EXPECT_EQ(utils.CallStatic<std::string>("getAppName"), "字轮");
    EXPECT_EQ(utils.CallStatic<std::string>("getAppVersion"), "1.0.3");
    EXPECT_EQ(utils.CallStatic<std::string>("getPackage"), "com.keltra.zilun");
    EXPECT_EQ(utils.CallStatic<std::string>("getChannelName"), "xiaomi");
    const Path cache = utils.CallStatic<std::string>("getCachePath");
    EXPECT_EQ(cache, Application::main().options().cacheFolder);
    EXPECT_TRUE(std::filesystem::is_directory(cache));

    // The first answer follows from the Chinese system language chosen in SetUp; the call below
    // then overrides it.
    EXPECT_TRUE(Host().isIpInChina) << "a Chinese locale";
    utils.CallStatic("SetIpInChina", false);
    EXPECT_FALSE(Host().isIpInChina);

    // A turn exchanges the sides, 1080 x 1920 becoming 1920 x 1080, and setting 1 brings the
    // upright size back.
    utils.CallStatic("setOrientation", 4);  // Landscape, turned right.
    EXPECT_EQ(Screen::main().size(), Size(1920, 1080));
    EXPECT_EQ(Screen::main().orientation(), Orientation::LandscapeRight);
    utils.CallStatic("setOrientation", 1);
    EXPECT_EQ(Screen::main().size(), Size(1080, 1920));
    EXPECT_THROW(utils.CallStatic("setOrientation", 9), Error);
    // A bool does not pass for the number 1, although C++ itself would convert it silently.
    EXPECT_THROW(utils.CallStatic("setOrientation", true), Error);
}

TEST_F(HostTest, ScreenUtilAndMainActivityPlayThePhone) {
    const JavaClass screen("com.keltra.common.ScreenUtil");
    EXPECT_EQ(screen.CallStatic<int>("getTopBarHeight"), 72);
    EXPECT_EQ(screen.CallStatic<int>("getBottomNavigationBarHeight"), 96);
    EXPECT_FALSE(Host().startUpFinished);
    JavaClass("com.keltra.app.MainActivity").CallStatic("hostStartUpFinish");
    EXPECT_TRUE(Host().startUpFinished);
}

TEST_F(HostTest, AStoreIntentFindsNoStoreAppButAWebLinkOpens) {
    // The third field names the app that should take the intent, and that app does not exist here,
    // so the call throws instead of doing nothing.
    EXPECT_THROW(StartActivity({Intent::ACTION_VIEW, "market://details?id=com.keltra.zilun",
                                "com.xiaomi.market"}),
                 Error);
    EXPECT_THROW(StartActivity({"android.intent.action.SEND", "https://example.org", ""}), Error);
    EXPECT_TRUE(Application::main().opened().empty());
    StartActivity({Intent::ACTION_VIEW, "https://example.org/app", ""});
    EXPECT_EQ(Application::main().opened(), std::vector<std::string>{"https://example.org/app"});
}

TEST_F(HostTest, AStoreIntentThatNamesNoStoreAppOpensThePackagesPlayPage) {
    const Intent play{Intent::ACTION_VIEW, "market://details?id=com.keltra.zilun", ""};
    EXPECT_FALSE(CanStartActivity(play)) << "no Google Play origin is set";
    EXPECT_THROW(StartActivity(play), Error);

    // Registering again replaces the earlier settings, and now there is a Play origin for market
    // links to go to.
    RegisterHost(
        {.package = "com.keltra.zilun", .channel = "gp", .playStore = "https://play.example.org"});
    const Intent xiaomi{Intent::ACTION_VIEW, "market://details?id=com.keltra.zilun",
                        "com.xiaomi.market"};
    const Intent send{"android.intent.action.SEND", "market://details?id=com.keltra.zilun", ""};
    // The origin alone is not enough: the first intent insists on a certain store app and the
    // second does not ask to view anything, so both are still refused.
    for (const Intent* refused : {&xiaomi, &send}) {
        EXPECT_FALSE(CanStartActivity(*refused)) << refused->package << refused->action;
        EXPECT_THROW(StartActivity(*refused), Error);
    }
    EXPECT_TRUE(Application::main().opened().empty());
    EXPECT_TRUE(CanStartActivity(play));
    StartActivity(play);
    // The id is carried over from the market link to the page under the registered origin.
    EXPECT_EQ(Application::main().opened(),
              std::vector<std::string>{
                  "https://play.example.org/store/apps/details?id=com.keltra.zilun"});
}

// What decides whether a store button is shown must say yes only to an intent that then opens.
TEST_F(HostTest, AnIntentIsSaidToBeTakenExactlyWhenItOpens) {
    struct Case {
        const char* playStore;
        Intent intent;
    };
    const Case cases[] = {
        {"https://play.example.org",
         {Intent::ACTION_VIEW, "market://details?id=com.keltra.zilun", ""}},
        {"play.example.org", {Intent::ACTION_VIEW, "market://details?id=com.keltra.zilun", ""}},
        {"https://play.example.org", {Intent::ACTION_VIEW, "market://details?id=a b", ""}},
        {"", {Intent::ACTION_VIEW, "https://example.org/app", ""}},
        {"", {Intent::ACTION_VIEW, "https://", ""}},
        {"", {Intent::ACTION_VIEW, "mailto:", ""}},
        {"", {Intent::ACTION_VIEW, "smsto:10086", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.playStore << " " << c.intent.data);
        // Registered anew for each case, so an empty origin really clears the one from the case
        // before.
        RegisterHost({.package = "com.keltra.zilun", .channel = "gp", .playStore = c.playStore});
        const bool said = CanStartActivity(c.intent);
        // Stays true unless StartActivity throws an Error, so returning normally counts as opened.
        bool opened = true;
        try {
            StartActivity(c.intent);
        } catch (const Error&) {
            opened = false;
        }
        // Compares the two answers with each other and not with a fixed result: a case may be
        // taken or refused, as long as the promise made beforehand was kept.
        EXPECT_EQ(said, opened);
    }
}

}  // namespace
}  // namespace zilun
