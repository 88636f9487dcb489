/*
 * Runs the advert front against the host's plug-in classes and checks what comes back to the game.
 * The fixture writes the app's own configuration, the two common files and a channel before the
 * engine starts; a test that needs other contents overwrites them first and then calls Start.
 * Start hooks one recorder to both callbacks of the front, so banner, interstitial and video
 * outcomes gather in `results` in the order they arrive. A test then calls the front, runs frames
 * so that the views can act, and checks `results`, the plug-in's record in AdHost() or the objects
 * in the scene.
 */
#include <vector>

#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/java/java_registry.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"
#include "host/ads/ad_host.h"
#include "services/adconfig/ad_config.h"
#include "services/ads/ad_kit_common.h"
#include "services/services_fixture.h"

namespace zilun {
namespace {

using AdType = AdKitCommon::AdType;
using AdStatus = AdKitCommon::AdStatus;

// One reported outcome. Comparing whole vectors of these checks the number and order of the
// reports as well as their contents, so an extra report fails a test too.
struct Result {
    AdType type;
    AdStatus status;
    std::string text;  ///< "-" for none.

    bool operator==(const Result&) const = default;
};

// The one network here, admob, also stands in the common file with other keys, so a lookup shows
// which entry won: "app-banner" or "common-banner".
constexpr const char* kAppFile = R"({"platform": [
    {"source": "admob", "appid": "app-admob", "key_banner": "app-banner", "key_insert": "app-insert",
     "key_video": "app-video"}]})";

// The gaps matter to the tests: `ad_source` has no entry for video or native, so those two show
// the defaults, and chsj has no `key_video`, so its video key reads "0".
constexpr const char* kCommonFile = R"({
    "ad_source": {"source_splash": "gdt", "source_splash_insert": "gdt", "source_insert": "gdt",
                  "source_banner": "gdt"},
    "platform": [
      {"source": "gdt", "appid": "gdt-id", "key_banner": "gdt-banner", "key_insert": "gdt-insert",
       "key_video": "gdt-video"},
      {"source": "chsj", "appid": "chsj-id", "key_banner": "chsj-banner", "key_insert": "chsj-insert"},
      {"source": "admob", "appid": "common-admob", "key_banner": "common-banner",
       "key_insert": "common-insert"}]})";

// The order in a list is the order of asking: a banner tries gdt, then chsj, then admob. The video
// list begins with unity, for which neither platform list has an entry.
constexpr const char* kPriorityFile = R"({
    "priority_banner": [{"source": "gdt"}, {"source": "chsj"}, {"source": "admob"}],
    "priority_insert": [{"source": "gdt"}, {"source": "admob"}],
    "priority_splash": [{"source": "gdt"}],
    "priority_splash_insert": [{"source": "gdt"}],
    "priority_video": [{"source": "unity"}, {"source": "gdt"}],
    "priority_native": [{"source": "gdt"}]})";

class AdvertTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        WriteAsset("GameData/adconfig/ad_config_android.json", kAppFile);
        WriteResource("ConfigDataCommon/adconfig/cn/ad_config_common_android.json", kCommonFile);
        WriteResource("ConfigDataCommon/adconfig/cn/ad_config_priority_android.json",
                      kPriorityFile);
        WriteChannel("taptap");
        CopyAdvertViews();
    }

    /// The app with the advert front on the object that the plug-in addresses.
    AdKitCommon& Start(bool testAds, std::set<std::string> failing = {}) {
        HostInfo host = DefaultHost();
        host.channel = "taptap";
        // Comes back in `heightAdScreen`, which is the banner's height plus this value: 168 + 96 =
        // 264.
        host.navigationBarHeight = 96;
        StartApp(AndroidOptions(), host);
        RegisterAdHost(JavaRegistry::main(), testAds);
        // A network named here delivers nothing even when test adverts are on, which lets a test
        // push the walk past it.
        SetFailingAdNetworks(std::move(failing));
        AdKitCommon& front = Object::Create(kAdReceiver).Add<AdKitCommon>();
        // The lambda holds `this`, so the front must not report after the fixture is gone. The
        // text arrives as a pointer that may be null; it is copied into the result or replaced by
        // "-".
        const auto record = [this](AdType type, AdStatus status, const std::string* str) {
            results.push_back({type, status, str ? *str : "-"});
        };
        front.callbackFinish = record;
        front.callbackAdVideoFinish = record;
        return front;
    }

    /// Taps the close button of the test advert on the layer `layer`, as a player would.
    void TapClose(const char* layer) {
        // A failed ASSERT leaves just this helper, not the calling test, so the test goes on with
        // the layer still open.
        Object* shown = Scene::main().Find(layer);
        ASSERT_NE(shown, nullptr) << layer;
        Object* button = shown->FindDescendant("BtnClose");
        ASSERT_NE(button, nullptr);
        const Vec2 centre = button->transform().worldBounds().centre();
        // World bounds count y from the bottom of the screen and the driver counts from the top,
        // so y is flipped: on a screen 1920 high, a button centred at y 1800 is tapped at 1920 -
        // 1800 = 120.
        driver().Tap({centre.x, static_cast<float>(Screen::main().height()) - centre.y});
    }

    // The reports since Start, or since the test last cleared the list.
    std::vector<Result> results;
};

TEST_F(AdvertTest, TheConfigurationRegistersEveryNetworkWithThePlugIn) {
    Start(false);
    const AdConfig& config = AdConfig::main();
    EXPECT_TRUE(config.readError.empty()) << config.readError;

    const auto& registered = AdHost().registered;
    ASSERT_EQ(registered.size(), 3u) << "the app's admob, then gdt and chsj";
    EXPECT_EQ(registered.at("admob").at(AdConfigParser::SOURCE_TYPE_BANNER), "app-banner")
        << "the app's own entry wins over the common one";
    EXPECT_EQ(registered.at("chsj").at(AdConfigParser::SOURCE_TYPE_VIDEO), "0");
    // gdt has three keys in the file, yet seven entries reach the plug-in: types without a key are
    // registered too, with "0" in place of the key.
    EXPECT_EQ(registered.at("gdt").size(), 7u);
    EXPECT_TRUE(AdHost().enableAdSplash);

    EXPECT_EQ(config.GetAdKey("admob", AdConfigParser::SOURCE_TYPE_INSERT), "app-insert");
    // A type or network without an entry yields "0". Type 7 lies just past the kinds 0 to 6 that
    // the configuration serves.
    EXPECT_EQ(config.GetAdKey("admob", 7), "0");
    EXPECT_EQ(config.GetAdKey("vungle", 1), "0");
    EXPECT_EQ(config.GetAppId("gdt"), "gdt-id");
    EXPECT_EQ(config.GetAppId("vungle"), "0");
    EXPECT_EQ(config.GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO), "unity")
        << "no source_video: the default stays";
    // Native is missing from `ad_source` as well but falls back to gdt, as does the unknown type
    // 9, unlike video with its unity.
    EXPECT_EQ(config.GetAdSource(AdConfigParser::SOURCE_TYPE_NATIVE), "gdt");
    EXPECT_EQ(config.GetAdSource(9), "gdt");
}

TEST_F(AdvertTest, TheInmobiChannelServesEveryKindFromInmobi) {
    WriteChannel("inmobi");
    Start(false);
    // The common file still names gdt for splash, interstitial and banner, so this shows the
    // channel overriding both the file and the defaults.
    for (int type = 0; type <= 6; ++type) EXPECT_EQ(AdConfig::main().GetAdSource(type), "inmobi");
}

TEST_F(AdvertTest, AMissingCommonFileLeavesTheNetworksUnregistered) {
    // This is valid JSON without `ad_source`. The app's own file is intact and lists admob, yet
    // nothing is registered: an incomplete common file stops the registration as a whole.
    WriteResource("ConfigDataCommon/adconfig/cn/ad_config_common_android.json",
                  "{\"platform\": []}");
    Start(false);
    EXPECT_NE(AdConfig::main().readError.find("ad_source"), std::string::npos)
        << AdConfig::main().readError;
    EXPECT_TRUE(AdHost().registered.empty());
}

TEST_F(AdvertTest, ACutOrEmptyAppFileIsNamedAsSuch) {
    for (const auto& [content, said] :
         {std::pair{"{\"platform\": [", "GameData/adconfig/ad_config_android.json: not valid JSON"},
          std::pair{"",
                    "GameData/adconfig/ad_config_android.json: the advert configuration file "
                    "is empty"}}) {
        // The new content is written while no engine runs; the StopEngine that ends each pass
        // makes the next Start read the file afresh.
        WriteAsset("GameData/adconfig/ad_config_android.json", content);
        Start(false);
        EXPECT_NE(AdConfig::main().readError.find(said), std::string::npos)
            << AdConfig::main().readError;
        StopEngine();
    }
}

TEST_F(AdvertTest, WithoutAdvertsTheBannerWalksItsListOnceAndReportsOneFailure) {
    AdKitCommon& front = Start(false);
    // A refusal moves the walk to the next network without a report. The single FAIL comes when
    // admob, the last in the list, refuses too.
    front.InitAdBanner();
    FinishTransfers();
    RunFrames(5);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::BANNER, AdStatus::FAIL, "-"}}));
    EXPECT_EQ(AdHost().bannerSource, "admob") << "gdt, then chsj, then admob were asked";

    // Walked once: the cursor is past the end, so a failure reports at once.
    results.clear();
    // Calls the front's handler directly, as if the plug-in had reported one more failure.
    // GetNextPriority still gives null afterwards, so the list has not wrapped round to gdt.
    front.AdBannerDidReceiveAdFail("admob");
    EXPECT_EQ(results, (std::vector<Result>{{AdType::BANNER, AdStatus::FAIL, "-"}}));
    EXPECT_EQ(AdConfig::main().GetNextPriority(AdConfigParser::SOURCE_TYPE_BANNER), nullptr);
}

TEST_F(AdvertTest, ATestBannerArrivesFromTheFirstNetworkThatHasOne) {
    // gdt heads the banner list but is made to fail, so chsj delivers and the walk stops there,
    // before admob.
    AdKitCommon& front = Start(true, {"gdt"});
    front.InitAdBanner();
    RunFrames(5);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::BANNER, AdStatus::SUCCESFULL, "1080:168"}}));
    EXPECT_EQ(AdHost().bannerSource, "chsj");
    EXPECT_FLOAT_EQ(front.heightAdScreen, 168 + 96);
    EXPECT_NE(Scene::main().Find("HostTestBanner"), nullptr);

    front.ShowAdBanner(false);
    EXPECT_EQ(Scene::main().Find("HostTestBanner"), nullptr);
    EXPECT_FLOAT_EQ(front.heightAdScreen, 168 + 96) << "hiding keeps the last heights";
}

TEST_F(AdvertTest, AShownBannerTakesTheHeightOfEachNewScreenAndTellsTheGame) {
    AdKitCommon& front = Start(true);
    front.InitAdBanner();
    RunFrames(3);
    // Looks the banner up at each call, so no pointer is kept across a resize. Without a banner it
    // returns an empty rectangle, and the size checks fail instead of a null pointer being
    // followed.
    const auto strip = [] {
        Object* shown = Scene::main().Find("TestBanner");
        return shown ? shown->transform().worldBounds() : Rect{};
    };
    EXPECT_FLOAT_EQ(strip().size().y, 168);

    // The height is chosen anew, not scaled: 168 at a width of 1080 would scale to about 147 at
    // 942, but this screen gives 82. The front reports SUCCESFULL a second time with the new
    // "width:height".
    Screen::main().Resize({942, 530});
    RunFrames(3);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::BANNER, AdStatus::SUCCESFULL, "1080:168"},
                                            {AdType::BANNER, AdStatus::SUCCESFULL, "942:82"}}));
    EXPECT_FLOAT_EQ(strip().size().y, 82);
    EXPECT_FLOAT_EQ(strip().size().x, 942);
    EXPECT_FLOAT_EQ(front.heightAdScreen, 82 + 96);

    RunFrames(3);
    EXPECT_EQ(results.size(), 2u) << "a screen that stays as it is is told nothing more";

    front.ShowAdBanner(false);
    Screen::main().Resize({1080, 1920});
    RunFrames(3);
    EXPECT_EQ(results.size(), 2u) << "a hidden banner follows no screen";
}

TEST_F(AdvertTest, ATestInterstitialStartsAndClosesWithItsButton) {
    AdKitCommon& front = Start(true);
    front.InitAdInsert();
    front.ShowAdInsert(100);
    RunFrames(2);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::INSERT, AdStatus::START, "-"}}));
    TapClose("HostTestInterstitial");
    RunFrames(2);
    EXPECT_EQ(results.back(), (Result{AdType::INSERT, AdStatus::CLOSE, "-"}));
    EXPECT_EQ(Scene::main().Find("HostTestInterstitial"), nullptr);
}

TEST_F(AdvertTest, OnlyATestVideoWatchedToItsEndGivesTheReward) {
    AdKitCommon& front = Start(true);
    front.ShowAdVideo();
    RunFrames(2);
    EXPECT_EQ(AdHost().videoType, 1);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::VIDEO, AdStatus::START, "-"}}));
    // 60 frames make one second here, so this runs a full second past the end of the video.
    RunFrames(60 * (kTestVideoSeconds + 1));
    EXPECT_EQ(results.back(), (Result{AdType::VIDEO, AdStatus::SUCCESFULL, "advideo"}));
    ASSERT_TRUE(Scene::main().SendMessage("TestVideo", "OnClickClose", ""));

    results.clear();
    front.ShowAdVideo();
    // After two seconds the video is still running. Running on past the point where it would have
    // ended shows that no reward arrives late. The early close is not reported either, so START
    // stays the sole result.
    RunFrames(60 * 2);
    TapClose("HostTestVideo");
    EXPECT_EQ(Scene::main().Find("HostTestVideo"), nullptr);
    RunFrames(60 * (kTestVideoSeconds + 1));
    EXPECT_EQ(results, (std::vector<Result>{{AdType::VIDEO, AdStatus::START, "-"}}));
}

TEST_F(AdvertTest, AShownAdvertTakesTheBackKeyAndAVideoOnlyOnceItIsWatched) {
    AdKitCommon& front = Start(true);
    front.InitAdInsert();
    front.ShowAdInsert(100);
    RunFrames(2);
    driver().Back();
    EXPECT_FALSE(Input::main().backReleased()) << "the game under the advert hears nothing";
    RunFrames(2);
    EXPECT_EQ(Scene::main().Find("HostTestInterstitial"), nullptr) << "back closes it as its x";
    EXPECT_EQ(results.back(), (Result{AdType::INSERT, AdStatus::CLOSE, "-"}));

    results.clear();
    front.ShowAdVideo();
    RunFrames(60 * 2);
    driver().Back();
    EXPECT_FALSE(Input::main().backReleased());
    // Two seconds have already played, so this many more carry the video beyond its end. Had the
    // back key closed it, the reward would be missing.
    RunFrames(60 * kTestVideoSeconds);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::VIDEO, AdStatus::START, "-"},
                                            {AdType::VIDEO, AdStatus::SUCCESFULL, "advideo"}}))
        << "the video plays on to its reward";
    driver().Back();
    RunFrames(2);
    EXPECT_EQ(Scene::main().Find("HostTestVideo"), nullptr) << "watched, back closes it";
    driver().Back();
    EXPECT_TRUE(Input::main().backReleased()) << "with no advert shown the game has the key";
}

TEST_F(AdvertTest, TheAdvertsSpeakTheAppsLanguageAndKeepTheirCardOnScreenAndTheirCloseInIt) {
    struct Case {
        SystemLanguage language;
        Size screen;
        const char* interstitial;
        const char* video;
    };
    // One running app serves all three cases, so language and screen change under a live front and
    // each pass has to close what it opened.
    AdKitCommon& front = Start(true);
    for (const Case& c :
         {Case{SystemLanguage::ChineseSimplified, {1080, 1920}, "测试插屏广告", "测试视频广告"},
          Case{
              SystemLanguage::English, {540, 960}, "Test interstitial advert", "Test video advert"},
          Case{SystemLanguage::English,
               {960, 540},
               "Test interstitial advert",
               "Test video advert"}}) {
        // Language and screen are set before the adverts are created, because titles and layout
        // are checked against this case's values.
        Application::main().SetLanguage(c.language);
        Screen::main().Resize(c.screen);
        front.InitAdInsert();
        front.ShowAdInsert(100);
        front.ShowAdVideo();
        RunFrames(2);
        for (const auto& [layer, title] : {std::pair{"HostTestInterstitial", c.interstitial},
                                           std::pair{"HostTestVideo", c.video}}) {
            SCOPED_TRACE(std::string(layer) + " on " + std::to_string(c.screen.x));
            Object* shown = Scene::main().Find(layer);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->FindDescendant("Title")->Get<Text>()->text, title);
            const Rect card = shown->FindDescendant("Card")->transform().worldBounds();
            EXPECT_TRUE(card.min().x >= 0 && card.min().y >= 0 &&
                        card.max().x <= static_cast<float>(c.screen.x) &&
                        card.max().y <= static_cast<float>(c.screen.y));
            // Clear of the card's double border, which its nine-slice edge of 56 units holds.
            const Rect close = shown->FindDescendant("BtnClose")->transform().worldBounds();
            // The card is 860 units wide in its own layout and is scaled to the screen, so its
            // border scales with it: a card 430 pixels wide has a border of 56 * 430 / 860 = 28
            // pixels.
            const float border = 56 * card.size().x / 860;
            EXPECT_GE(close.min().x, card.min().x + border);
            EXPECT_GE(close.min().y, card.min().y + border);
            EXPECT_LE(close.max().x, card.max().x - border);
            EXPECT_LE(close.max().y, card.max().y - border);
        }
        // Closes both layers; otherwise Find could return a layer built for this language and
        // screen on the next pass.
        ASSERT_TRUE(Scene::main().SendMessage("TestInterstitial", "OnClickClose", ""));
        ASSERT_TRUE(Scene::main().SendMessage("TestVideo", "OnClickClose", ""));
        RunFrames(2);
    }
}

TEST_F(AdvertTest, WithoutAdvertsAVideoFailsOnceWithANotice) {
    AdKitCommon& front = Start(false);
    front.ShowAdVideo();
    RunFrames(5);
    EXPECT_EQ(results, (std::vector<Result>{{AdType::VIDEO, AdStatus::FAIL, "-"}}));
    int notices = 0;
    // Counts over all roots, because Find would return one object even if there were several
    // notices.
    for (Object* root : Scene::main().roots()) notices += root->name == "HostNotice" ? 1 : 0;
    EXPECT_EQ(notices, 1) << "one notice for the whole walk";
}

TEST_F(AdvertTest, InterstitialsWaitUntilTheDayOfUsePassesTheAdvertFreeDays) {
    WriteChannel("vivo");  // A channel that keeps the configured 3 advert-free days.
    AdKitCommon& front = Start(true);
    AppCheckGate::SetAppCheckFinished(true);
    const std::string version = Common::GetAppVersion();
    // Both first-use keys end in the app version, so the day of use is kept per version.
    Preferences::main().SetInt(settings_keys::FIRST_USE + version, 1);
    for (const auto& [day, shown] : {std::pair{3, false}, std::pair{4, true}}) {
        // Days of use count from 1, so day 3 means a first use (3 - 1) * 86,400 = 172,800 seconds
        // ago, and day 4 means 259,200.
        const std::int64_t firstUse =
            Common::GetCurrentTimeSecond() - std::int64_t{day - 1} * 86'400;
        Preferences::main().SetString(settings_keys::FIRST_USE_SECOND + version,
                                      std::to_string(firstUse));
        ASSERT_EQ(Common::GetDayIndexOfUse(), day);
        results.clear();
        front.InitAdInsert();
        front.ShowAdInsert(100);
        RunFrames(2);
        // Day 3 is the last day without adverts and day 4 the first with them, so the pair pins
        // the boundary. An interstitial that is held back reports nothing, not even FAIL.
        EXPECT_EQ(results.empty(), !shown) << "day " << day;
    }
}

TEST_F(AdvertTest, AClosedGateAsksThePlugInForNothing) {
    WriteChannel("xiaomi");
    // Test adverts are on, so an open gate would bring reports. Unlike a network that fails, a
    // closed gate gives no FAIL, and the empty source fields show that no request was passed on.
    AdKitCommon& front = Start(true);
    front.InitAdBanner();
    front.InitAdInsert();
    front.ShowAdInsert(100);
    front.ShowAdVideo();
    RunFrames(5);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(AdHost().bannerSource.empty());
    EXPECT_TRUE(AdHost().insertSource.empty());
    EXPECT_TRUE(AdHost().videoSource.empty());
}

}  // namespace
}  // namespace zilun
