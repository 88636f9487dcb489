/*
 * Fills the test's empty resource and asset folders with a small set of start-up files, then
 * starts an engine over them and registers the host information. SetUp writes the files before the
 * test body runs, and a later write to the same path replaces the whole file, so a test can change
 * one as long as it does so before StartApp.
 */
#include "support/app_fixture.h"

namespace zilun {

void AppFixture::SetUp() {
    WriteResource(
        "ConfigData/config/config_common.json",
        R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "Test", "NO_AD_DAY": "3", "APP_FOR_KIDS": false,
                      "SHARE_APP_URL": "https://example.org/zilun"})");
    // One text serves both the plain and the HD file, so the two give the same ids and share
    // settings.
    const char* platform = R"({"APPID": {"xiaomi": "123", "appstore": "456"},
                               "SHARE": {"HAVE_SHARE": true, "platform": [
                                 {"source": "weixin", "id": "wx1", "key": "k1"}]}})";
    WriteResource("ConfigData/config/config_android.json", platform);
    WriteResource("ConfigData/config/config_android_hd.json", platform);
    // Both tables define STR_SHARED with different texts, and each has a key that the other lacks,
    // so a lookup shows which table answered it.
    WriteResource("ConfigDataCommon/language/language.csv", kCommonTable);
    WriteResource("ConfigData/language/language.csv", kMainTable);
    WriteResource("ConfigDataCommon/Image/ImageRes.json", "{}");
    WriteResource("ConfigData/Image/ImageRes.json", "{}");
    WriteResource("ConfigData/Color/Color.json", "{}");
    // Every web host blank: nothing leaves the test. No network has an advert.
    WriteAsset("GameData/common/services.json", R"({"hosts": {}})");
    for (const char* file : {"ad_config_android", "ad_config_android_hd"}) {
        WriteAsset(std::string("GameData/adconfig/") + file + ".json", R"({"platform": []})");
    }
    for (const char* region : {"cn", "other"}) {
        // For "cn" the two files are ConfigDataCommon/adconfig/cn/ad_config_common_android.json
        // and ad_config_priority_android.json beside it.
        const std::string folder = std::string("ConfigDataCommon/adconfig/") + region;
        WriteResource(folder + "/ad_config_common_android.json",
                      R"({"ad_source": {"source_splash": "", "source_splash_insert": "",
                                        "source_insert": "", "source_banner": ""},
                         "platform": []})");
        WriteResource(folder + "/ad_config_priority_android.json",
                      R"({"priority_banner": [], "priority_insert": [], "priority_splash": [],
                          "priority_splash_insert": [], "priority_video": [],
                          "priority_native": []})");
    }
    // DefaultHost names the same channel, so the file and the host agree until a test changes one
    // of them.
    WriteChannel("xiaomi");
}

void AppFixture::WriteChannel(std::string_view channel) {
    // The channel goes into the JSON unescaped, so it must hold no quote or backslash; xiaomi
    // gives {"channel_android": "xiaomi"}.
    WriteAsset("GameData/common/channel.json",
               std::string(R"({"channel_android": ")") + std::string(channel) + "\"}");
}

HostInfo AppFixture::DefaultHost() {
    return {
        .appName = "Zilun", .version = "1.0.0", .package = "org.zilun.test", .channel = "xiaomi"};
}

EngineOptions AppFixture::AndroidOptions(SystemLanguage language) {
    EngineOptions options;
    options.platform = Platform::Android;
    options.productName = "Zilun";
    options.identifier = "org.zilun.test";
    options.version = "1.0.0";
    options.language = language;
    return options;
}

Engine& AppFixture::StartApp(EngineOptions options, HostInfo host) {
    // StartEngine ends an engine that is still running, so a second StartApp is a restart over the
    // same folders, and the host is registered again each time.
    Engine& started = StartEngine(std::move(options));
    RegisterHost(std::move(host));
    return started;
}

}  // namespace zilun
