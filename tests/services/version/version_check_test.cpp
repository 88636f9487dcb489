/*
 * Checks how the installed version is compared with the store's and what follows from it: whether
 * an update is offered, whether the app check gate opens, which note is shown and which store page
 * opens for a comment. Most cases go through Check, which writes the channel and the hosts, starts
 * the engine with a given version and runs the check to its callback. The gate is kept in the
 * preferences, so cases that loop call Restart to empty the data folder in between. The loopback
 * servers belong to the fixture and stay up through those restarts.
 */
#include <filesystem>

#include "engine/base/utf8.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"
#include "services/http/http_request.h"
#include "services/http/service_settings.h"
#include "services/services_fixture.h"
#include "services/version/app_version.h"
#include "services/version/app_version_base.h"
#include "services/version/version_order.h"

namespace zilun {
namespace {

// Dotted numbers compare part by part: 9 is less than 10, so "1.0.9" comes before "1.0.10", and a
// missing part counts as zero, so "1.2" equals "1.2.0". With letters in it the text decides:
// "beta" follows "alpha", and "1.0" comes before "1.0a". The result has to be exactly -1, 0 or 1,
// since the test compares it for equality.
TEST(VersionOrderTest, DottedNumbersCompareByNumberAndOtherTextsAsText) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.0.9", "1.0.10", -1}, {"1.0.10", "1.0.9", 1}, {"1.2.0", "1.2.0", 0},
        {"1.2", "1.2.0", 0},     {"2.0", "1.9.9", 1},    {"1.0-beta", "1.0-alpha", 1},
        {"1.0", "1.0a", -1},     {"", "1.0", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " against " << c.b;
    }
}

// The release note is in the "pslide" paragraph, and the version is in the list item after "版本".
constexpr const char* kXiaomiPage =
    "<html><div>新版特性</div><p class=\"pslide\">更快的字轮</p>"
    "<ul><li>版本</li><li>{VERSION}</li></ul></html>";
constexpr const char* kTaptapPage =
    "<div id=\"app-log\">修正了提示</div><span itemprop=\"softwareVersion\" "
    "class=\"info-item-content\">{VERSION}</span>";
// This page has a version inside its script data and no release note.
constexpr const char* kGpPage =
    "<script>AF_initDataCallback({key: 'ds:7', hash: '1', data:function(){return "
    "[[\"x\",\"{VERSION}\"]]}});</script>";

// Works on its own copy of the page. The 9 is the length of "{VERSION}", and the marker has to be
// in the page, since replacing at a position that was not found throws.
std::string WithVersion(std::string page, const std::string& version) {
    page.replace(page.find("{VERSION}"), 9, version);
    return page;
}

class VersionCheckTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The ids end up in the store addresses: "789" is the one in "/app/789" below.
        const char* platform = R"({"APPID": {"xiaomi": "123", "appstore": "456", "taptap": "789",
                                             "huawei": "C1"},
                                   "SHARE": {"HAVE_SHARE": false, "platform": []}})";
        // The same text is written for each platform and size, because the cases run as Android,
        // iOS and Windows Store.
        WriteResource("ConfigData/config/config_android.json", platform);
        WriteResource("ConfigData/config/config_android_hd.json", platform);
        for (const char* other : {"ios", "ios_hd", "win", "win_hd"}) {
            WriteResource(std::string("ConfigData/config/config_") + other + ".json", platform);
        }
    }

    /// A fresh player's folder, for the next case.
    void Restart() {
        // The engine is stopped before its folder is removed, so it cannot use files that are
        // gone. Removing them forgets the gate and the cached pages, which would otherwise decide
        // the next case.
        StopEngine();
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
        callbacks = 0;
    }

    /// Runs a check of `channel` with `installed` as the app's version, to its callback.
    AppVersion& Check(const std::string& channel, const std::string& installed,
                      Platform platform = Platform::Android,
                      const testing::LoopbackHttp* to = nullptr) {
        WriteChannel(channel);
        WriteHostsToServer(to);
        HostInfo host = DefaultHost();
        host.version = installed;
        host.channel = channel;
        EngineOptions options = AndroidOptions();
        options.platform = platform;
        options.version = installed;
        StartApp(std::move(options), host);
        AppVersion& version = AppVersion::main();
        // Set before the check starts, because a channel with nothing to look up calls back at
        // once.
        version.callbackFinished = [this](AppVersion&) { ++callbacks; };
        version.StartParseVersion();
        FinishTransfers();
        return version;
    }

    static bool gateOpen() {
        // A missing entry reads as 0, so a fresh player's gate is closed. The preferences need a
        // running engine, so this is read before Restart.
        return Preferences::main().GetInt(AppCheckGate::STRING_KEY_APP_CHECK_FINISHED, 0) != 0;
    }

    int callbacks = 0;
};

// The gate and the update are separate answers: an older version and an equal one both open the
// gate, but only the older one is offered an update.
TEST_F(VersionCheckTest, TheXiaomiPageDecidesByNumberNotByText) {
    struct Case {
        const char* installed;
        const char* store;
        bool needsUpdate;
        bool opens;
    };
    const Case cases[] = {
        {"1.0.9", "1.0.10", true, true},    // Text order would call 1.0.9 newer.
        {"1.0.10", "1.0.10", false, true},  //
        {"1.0.10", "1.0.9", false, false},  // Newer than the store: under review.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        testing::LoopbackHttp& store = NewServer();
        store.Answer("/details", 200, WithVersion(kXiaomiPage, c.store));
        AppVersion& version = Check("xiaomi", c.installed, Platform::Android, &store);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(version.appNeedUpdate(), c.needsUpdate);
        EXPECT_EQ(gateOpen(), c.opens);
        EXPECT_EQ(version.strUpdateNote(), "更快的字轮");
        // The page opened for a comment is the one the version was read from, with the app's
        // package as its id.
        EXPECT_EQ(version.strUrlComment().text(), store.Url("/details?id=org.zilun.test"));
        Restart();
    }
}

TEST_F(VersionCheckTest, EachStoresPageGivesItsVersion) {
    server.Answer("/app/789", 200, WithVersion(kTaptapPage, "1.3.0"));
    AppVersion& taptap = Check("taptap", "1.2.0");
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(taptap.appNeedUpdate());
    EXPECT_EQ(taptap.strUpdateNote(), "修正了提示");
    // Here the comment page is not the page the version was read from; it has "/review" added to
    // the path.
    EXPECT_EQ(taptap.strUrlComment().text(), server.Url("/app/789/review"));
    // Only the engine is stopped and the counter is not reset, so the second check brings the
    // callbacks to 2.
    StopEngine();

    server.Answer("/store/apps/details", 200, WithVersion(kGpPage, "1.3.0"));
    AppVersion& gp = Check("gp", "1.2.0");
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(gp.appNeedUpdate());
    EXPECT_TRUE(gateOpen());
}

// With no version in the file the installed one decides: 1.0.1 stays closed and 1.0.3 opens. A
// file that is not JSON counts as having no version. When there is one, an equal version opens and
// a newer one stays closed, as 1.0.5 against 1.0.4. Only the entry "Test" is read, and an empty
// note object gives the text "update note".
TEST_F(VersionCheckTest, TheHuaweiFileKeepsFirstVersionsClosedWhenItHasNoVersion) {
    const std::string file = "/AppVersion/Zilun/ZezeRazizez/appversion.json";
    struct Case {
        const char* installed;
        const char* body;
        bool opens;
        const char* note;
    };
    const Case cases[] = {
        {"1.0.1", R"({"Other": {}})", false, ""},
        {"1.0.3", R"({"Other": {}})", true, ""},
        {"1.0.1", R"({"Test": {"update_note": {}}})", false, "update note"},
        {"1.0.1", R"({"Test": {"version": {"android": "1.0.1"}}})", true, ""},
        {"1.0.5", R"({"Test": {"version": {"android": "1.0.4"}}})", false, ""},
        {"1.0.1", "<html>not json", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed) + " " + c.body);
        testing::LoopbackHttp& cloud = NewServer();
        cloud.Answer(file, 200, c.body);
        AppVersion& version = Check("huawei", c.installed, Platform::Android, &cloud);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(gateOpen(), c.opens);
        EXPECT_EQ(version.strUpdateNote(), c.note);
        Restart();
    }
}

TEST_F(VersionCheckTest, AnAnswerLargerThanItsKindEverWeighsFindsNoVersionAndIsNotCached) {
    const std::string file = "/AppVersion/Zilun/ZezeRazizez/appversion.json";
    // 1 << 20 is 1,048,576 spaces. They keep the JSON valid, so the version 1.3.0 could be read
    // and only the size speaks against it.
    const std::string padding(std::size_t{1} << 20, ' ');
    struct Case {
        const char* channel;
        std::string path;
        std::string body;
        bool read;  ///< Its version is read and it is cached.
    };
    // The limit depends on the kind of answer: a version file of just over 1 MiB is refused, a
    // store page of just over 2 MiB is read, and one of 40 MiB is refused.
    const Case cases[] = {
        // A version file holds a few lines per app.
        {"huawei", file,
         R"({"Test": {"version": {"android": "1.3.0"}}, "pad": ")" + padding + "\"}", false},
        // A store page weighs what real store pages weigh, and not ten times more.
        {"xiaomi", "/details?id=org.zilun.test",
         WithVersion(kXiaomiPage, "1.3.0") + std::string(std::size_t{2} << 20, ' '), true},
        {"xiaomi", "/details?id=org.zilun.test",
         WithVersion(kXiaomiPage, "1.3.0") + std::string(std::size_t{40} << 20, ' '), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.body.size()));
        testing::LoopbackHttp& store = NewServer();
        // The server is told the path without its query, while the cache file further down is
        // found by the full address.
        store.Answer(c.path.substr(0, c.path.find('?')), 200, c.body);
        AppVersion& version = Check(c.channel, "1.2.0", Platform::Android, &store);
        EXPECT_EQ(callbacks, 1);
        // The store's 1.3.0 is newer than 1.2.0, so an update is offered exactly when the answer
        // was read.
        EXPECT_EQ(version.appNeedUpdate(), c.read);
        EXPECT_EQ(std::filesystem::exists(HttpRequest::GetCatchFilePathOfUrl(store.Url(c.path))),
                  c.read);
        Restart();
    }
}

TEST_F(VersionCheckTest, AReleaseNoteIsCutToWhatAPopUpCanShow) {
    std::string endless;
    // The character takes three bytes in UTF-8, so the note weighs 3,000,000 bytes. The page is
    // still small enough to be read, which the assertion on the update confirms.
    for (int i = 0; i < 1'000'000; ++i) endless += "新";
    std::string page = kTaptapPage;
    // The size is counted in bytes, as replace needs it: five characters of three bytes make 15.
    page.replace(page.find("修正了提示"), std::string_view("修正了提示").size(), endless);
    server.Answer("/app/789", 200, WithVersion(page, "1.3.0"));
    AppVersion& version = Check("taptap", "1.2.0");
    ASSERT_TRUE(version.appNeedUpdate());
    const std::string note = version.strUpdateNote();
    // The length is counted in characters, not bytes, and the extra one is the ellipsis that marks
    // the cut.
    EXPECT_LE(utf8::Length(note), AppVersionBase::kLongestNote + 1);
    EXPECT_TRUE(note.starts_with("新新新"));
    EXPECT_TRUE(note.ends_with("…"));
}

TEST_F(VersionCheckTest, TheAppStoreLookupAndTheWindowsStoreDecideOffAndroid) {
    server.Answer("/lookup", 200,
                  R"({"results": [{"trackViewUrl": "https://apps.example/zilun",)"
                  R"( "releaseNotes": "新关卡", "version": "1.1"}]})");
    AppVersion& ios = Check("appstore", "1.0", Platform::IOS);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(ios.appNeedUpdate());
    EXPECT_EQ(ios.strUpdateNote(), "新关卡");
    // The address comes from "trackViewUrl" in the answer and is not put together from the app's
    // id.
    EXPECT_EQ(ios.strUrlAppstore().text(), "https://apps.example/zilun");
    Restart();

    // "/lookup" has to answer with an empty result this time, so this case takes its own server.
    testing::LoopbackHttp& empty = NewServer();
    empty.Answer("/lookup", 200, R"({"results": []})");
    Check("appstore", "1.0", Platform::IOS, &empty);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(gateOpen()) << "a first version that the store does not show is under review";
    Restart();

    // The hosts do name the server here, so an unchanged count shows that the Windows Store check
    // asks nothing, and did not merely lack an address.
    const int before = server.requests();
    Check("appstore", "3.0", Platform::WindowsStore);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(server.requests(), before);
}

TEST_F(VersionCheckTest, ABadAnswerStillCallsBackOnceAndOpensTheGate) {
    const testing::SilentPort silent;
    WriteAsset("GameData/common/services.json",
               R"({"hosts": {"gp": "http://127.0.0.1:)" + std::to_string(silent.port()) + "\"}}");
    WriteChannel("gp");
    StartApp();
    int calls = 0;
    AppVersion::main().callbackFinished = [&calls](AppVersion&) { ++calls; };
    // The silent store is given up on by the request's own timeout, which the web client's
    // tests hold; here the bound only keeps a hang from stalling the suite.
    AppVersion::main().StartParseVersion();
    // Frames have to run while the request waits for its timeout, and the loop ends as soon as the
    // callback has come.
    ASSERT_TRUE(RunUntil([&calls] { return calls > 0; }, 60));
    // Anything still under way is finished first, so a second, late callback would show in the
    // count.
    FinishTransfers();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(gateOpen()) << "no version found counts as published";

    // Each body comes with status 200: an empty one, a page cut short and two bytes that are not
    // valid UTF-8. The check has to end once for each of them.
    for (const char* body : {"", "<html>cut off", "\xff\xfe"}) {
        Restart();
        testing::LoopbackHttp& store = NewServer();
        store.Answer("/store/apps/details", 200, body);
        Check("gp", "1.0.0", Platform::Android, &store);
        EXPECT_EQ(callbacks, 1) << body;
    }
}

TEST_F(VersionCheckTest, ACacheThatCannotBeWrittenStillLetsTheCheckDecide) {
    server.Answer("/store/apps/details", 200, WithVersion(kGpPage, "1.0.0"));
    WriteHostsToServer();
    WriteChannel("gp");
    StartApp();
    // Built with the same host key, path and package as the check's own request, because the cache
    // file is named after the address. The package can be asked for only once the app has started.
    const std::string page =
        ServiceSettings::main().Url("gp", "/store/apps/details?id=" + Common::GetAppPackage());
    // A folder with this name stands where the partly written cache file would go, so the file
    // cannot be created.
    std::filesystem::create_directories(HttpRequest::GetCatchFilePathOfUrl(page) + ".part");
    int calls = 0;
    AppVersion::main().callbackFinished = [&calls](AppVersion&) { ++calls; };
    AppVersion::main().StartParseVersion();
    ASSERT_TRUE(RunUntil([&calls] { return calls > 0; }, 3));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(gateOpen()) << "the page was read although it could not be kept";
}

// The hosts point at the server, so the count of zero shows that this channel looks nothing up.
// The gate then stays closed, unlike on a channel that looks and finds no version.
TEST_F(VersionCheckTest, OtherChannelsCallBackAtOnceAndStayClosed) {
    AppVersion& version = Check("oppo", "1.0.0");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(version.appNeedUpdate());
    EXPECT_EQ(server.requests(), 0);
}

// This channel does have a page to read, but no host for it. That ends like a page without a
// version: one callback and an open gate.
TEST_F(VersionCheckTest, WithBlankHostsTheCheckSendsNothingAndStillEnds) {
    WriteBlankHosts();
    WriteChannel("xiaomi");
    StartApp();
    int calls = 0;
    AppVersion::main().callbackFinished = [&calls](AppVersion&) { ++calls; };
    AppVersion::main().StartParseVersion();
    FinishTransfers();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(gateOpen());
}

TEST_F(VersionCheckTest, AStoreIntentFindsNoStoreAppSoTheWebPageOpens) {
    WriteHostsToServer();
    WriteChannel("xiaomi");
    StartApp();
    AppVersion::main().GotoComment();
    ASSERT_FALSE(Application::main().opened().empty());
    // The last address opened is compared, so what was tried before the web page does not matter.
    EXPECT_EQ(Application::main().opened().back(), server.Url("/details?id=org.zilun.test"));

    // The item's source picks the store, not the app's channel, which is still "xiaomi".
    ItemInfo taptap;
    taptap.source = "taptap";
    AppVersion::main().DoComment(taptap);
    EXPECT_EQ(Application::main().opened().back(), server.Url("/app/789/review"))
        << "TapTap's page opens on the web at once";
}

TEST_F(VersionCheckTest, OnGooglePlayTheReviewLinkOpensThePlayPage) {
    WriteHostsToServer();
    WriteChannel("gp");
    HostInfo host = DefaultHost();
    host.channel = "gp";
    // The host supplies the Play address, and the page opened below is built on it.
    host.playStore = server.Url("");
    StartApp(AndroidOptions(), host);
    EXPECT_TRUE(AppVersion::CanGotoComment());
    AppVersion::main().GotoComment();
    ASSERT_FALSE(Application::main().opened().empty());
    EXPECT_EQ(Application::main().opened().back(),
              server.Url("/store/apps/details?id=org.zilun.test"));
}

// Each channel is tried twice from an empty folder, first with blank hosts and then with the
// server behind them. The second run is the control: it shows that the missing host, and not the
// channel, took the link away.
TEST_F(VersionCheckTest, WithBlankHostsNoChannelHasAReviewLink) {
    for (const char* channel : {"xiaomi", "huawei", "taptap", "gp", "oppo"}) {
        SCOPED_TRACE(channel);
        Restart();
        WriteBlankHosts();
        WriteChannel(channel);
        HostInfo host = DefaultHost();
        host.channel = channel;
        StartApp(AndroidOptions(), host);
        EXPECT_FALSE(AppVersion::CanGotoComment());
        Restart();
        WriteHostsToServer();
        WriteChannel(channel);
        // Set only for the second run, so that "gp" has a Play address there as well.
        host.playStore = server.Url("");
        StartApp(AndroidOptions(), host);
        EXPECT_TRUE(AppVersion::CanGotoComment());
    }
}

TEST_F(VersionCheckTest, AStoreLinkWithNoWebPageSaysSo) {
    // The notice is built from this view, so it has to be in place before the link is followed.
    // The hosts are still blank from SetUp, which leaves the channel without a web page.
    CopyBuiltResource("Common/Prefab/Ads/UINotice.xml");
    WriteChannel("oppo");  // Its store key is "appstore", which has no store app on Android.
    StartApp();
    // The count is taken before the call, so an equal one afterwards shows that nothing was
    // opened. The notice found in the scene is then the only answer the player gets.
    const std::size_t opened = Application::main().opened().size();
    AppVersion::main().GotoComment();
    EXPECT_EQ(Application::main().opened().size(), opened);
    EXPECT_NE(Scene::main().Find("ServiceNotice"), nullptr);
}

}  // namespace
}  // namespace zilun
