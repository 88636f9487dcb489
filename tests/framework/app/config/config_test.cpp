/*
 * Checks what the app reads from its JSON configuration: advert-free days, share targets, store
 * ids, the app's name, and the errors for broken files. Resource files and host data are put in
 * place first, then the app is started, and Config::main() is asked last. The app's name differs,
 * as it comes from a project folder that can be set while the app runs. Tests that go through a
 * table stop the engine after each row, so that the next row has a start of its own.
 */
#include "framework/app/config/config.h"

#include "engine/base/error.h"
#include "engine/storage/preferences.h"
#include "framework/app/gate/app_check_gate.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class ConfigTest : public AppFixture {
protected:
    // The value is spliced into the JSON as it stands, so it must hold no quote or backslash. For
    // "" the key is still there, with an empty text as its value.
    void WriteCommon(std::string_view noAdDay) {
        WriteResource("ConfigData/config/config_common.json",
                      std::string(R"({"NO_AD_DAY": ")") + std::string(noAdDay) + "\"}");
    }
};

TEST_F(ConfigTest, AdvertFreeDaysFollowTheChannelAndTheGate) {
    // With "3" in the file, xiaomi has 3 days while the gate is closed and 0 once it is open, but
    // inmobi keeps its 3 behind an open gate. On taptap and gp the file does not count even with
    // the gate closed. An empty value means 1 day, and a text that is no number means 0.
    const struct {
        const char* channel;
        const char* noAdDay;
        bool gateOpen;
        int days;
    } cases[] = {
        {"xiaomi", "3", false, 3}, {"xiaomi", "3", true, 0},  {"huawei", "3", true, 0},
        {"inmobi", "3", true, 3},  {"taptap", "3", false, 0}, {"gp", "3", false, 0},
        {"xiaomi", "", false, 1},  {"xiaomi", "x", false, 0},
    };
    for (const auto& c : cases) {
        WriteChannel(c.channel);
        WriteCommon(c.noAdDay);
        StartApp();
        AppCheckGate::SetAppCheckFinished(c.gateOpen);
        EXPECT_EQ(Config::main().NO_AD_DAY(), c.days) << c.channel << " " << c.noAdDay;
        StopEngine();
    }
}

TEST_F(ConfigTest, ListsShareTargetsWithTheirCompanionsThenMailAndSms) {
    // The weixin entry also yields weixinfriend, which answers with the same id, "wx". The qq
    // entry has the id "0" and is left out of the list, though its id can still be asked for. The
    // separate weibo block wins over the platform entry: the key is "ownkey", not "bk".
    WriteResource("ConfigData/config/config_android.json", R"({
        "APPID": {"xiaomi": "123"},
        "SHARE": {"platform": [
            {"source": "weixin", "id": "wx", "key": "wk"},
            {"source": "qq", "id": "0", "key": "qk"},
            {"source": "weibo", "id": "wb", "key": "bk"}],
          "weibo": {"id": "own", "key": "ownkey"}}})");
    StartApp();
    std::vector<std::string> sources;
    for (const auto& info : Config::main().listSharePlatform) sources.push_back(info.source);
    EXPECT_EQ(sources,
              (std::vector<std::string>{"weixin", "weixinfriend", "weibo", "email", "sms"}));
    EXPECT_EQ(Config::main().GetShareAppId("weixinfriend"), "wx");
    EXPECT_EQ(Config::main().GetShareAppKey("weibo"), "ownkey");
    EXPECT_EQ(Config::main().GetShareAppId("qq"), "0");
    EXPECT_FALSE(Config::main().isHaveShare());
}

TEST_F(ConfigTest, AnswersTheChannelAndStoreIdsWithDefaults) {
    // An empty object names no channel, so the default, xiaomi, has to answer, and appId() then
    // picks that channel's id.
    WriteAsset("GameData/common/channel.json", "{}");
    WriteResource("ConfigData/config/config_common.json",
                  R"({"APP_TYPE": "ZezeRazizez", "SHARE_APP_URL": "https://example.org/zilun"})");
    StartApp();
    Config& config = Config::main();
    EXPECT_EQ(config.channel(), "xiaomi");
    EXPECT_EQ(config.appId(), "123");
    // A store without an id answers "0" and does not throw.
    EXPECT_EQ(config.GetAppIdOfStore("huawei"), "0");
    ASSERT_EQ(config.listAppStore.size(), 2u);
    EXPECT_EQ(config.listAppStore[1]->source, "appstore");
    EXPECT_EQ(config.listAppStore[1]->appid, "456");
    EXPECT_TRUE(config.APP_FOR_KIDS());
    EXPECT_FALSE(config.Is3D());
    EXPECT_EQ(config.shareAppUrl(), "https://example.org/zilun");
}

TEST_F(ConfigTest, TheTabletEditionReadsItsOwnFile) {
    WriteResource("ConfigData/config/config_android_hd.json",
                  R"({"APPID": {"xiaomi": "pad"}, "SHARE": {"platform": []}})");
    HostInfo host = DefaultHost();
    // The "pad" in the package name selects the _hd file, so it must be in the host data before
    // the start.
    host.package = "org.zilun.test.pad";
    StartApp(AndroidOptions(), host);
    EXPECT_EQ(Config::main().appId(), "pad");
}

TEST_F(ConfigTest, TheAppNameIsReadFromTheProjectFolderThatTheToolsAreGiven) {
    StartApp();
    TemporaryFolder project;
    project.Write("ProjectConfig/ZezeRazizez/Test/appname/appname.json",
                  R"({"APP_NAME_CN_ANDROID": "字轮", "APP_NAME_EN_ANDROID": "Zilun"})");
    // The machine's own project folder has no such file.
    EXPECT_EQ(Config::main().GetAppNameJson(false), "ZezeRazizez_Test");
    // The first question was answered with the fallback made of the app's type and name; asking
    // again after the folder is set must read the file, so the fallback may not be kept.
    AppsConfig::SetRootDirPC(project.path().string());
    EXPECT_EQ(Config::main().GetAppNameJson(false), "字轮");
}

TEST_F(ConfigTest, MissingOrBrokenFilesNameTheFileAndKey) {
    const struct {
        const char* path;
        const char* content;
        const char* named;
    } cases[] = {
        {"ConfigData/config/config_common.json", "",
         "ConfigData/config/config_common.json: the configuration file is empty"},
        {"ConfigData/config/config_common.json", "{oops", "ConfigData/config/config_common.json"},
        {"ConfigData/config/config_android.json", R"({"SHARE": {"platform": []}})", "APPID"},
        {"ConfigData/config/config_android.json", R"({"APPID": {"xiaomi": 5}, "SHARE": {}})",
         "xiaomi"},
    };
    for (const auto& c : cases) {
        // Gives the row fresh files; otherwise the file broken by the row before would still be
        // there and raise its own error first.
        SetUp();
        WriteResource(c.path, c.content);
        StartApp();
        try {
            Config::main();
            // ADD_FAILURE, unlike FAIL, does not return, so the engine is still stopped below.
            ADD_FAILURE() << "no error for " << c.content;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
