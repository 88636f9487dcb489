/*
 * Starts the app with the files an edition ships, and checks that it runs once, that its
 * components are in order, that the advert networks are registered and that no request goes out. A
 * small scene root supplies the platform services and counts the runs. The last test reads the
 * advert configuration of five editions as phone and as tablet, with an engine start for each
 * pair.
 */
#include <vector>

#include "engine/base/log.h"
#include "engine/java/java_registry.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/sound/audio_play.h"
#include "host/ads/ad_host.h"
#include "services/adconfig/ad_config.h"
#include "services/ads/ad_kit_common.h"
#include "services/bridge/share.h"
#include "services/services_fixture.h"
#include "services/speech/tts.h"
#include "services/startup/platform_services.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

/// A scene root with the platform services, that counts how often the app runs.
class ServicesRoot : public AppSceneBase {
public:
    // Runs once the version check has ended. Adverts are initialised from here, so the test can
    // see the networks registered only after the app has run.
    void RunApp() override {
        ++runs;
        services().InitAd();
    }
    int runs = 0;

protected:
    // Hands the base scene root the platform's services; the returned pointer passes their
    // ownership to it.
    std::unique_ptr<AppServices> MakeServices() override {
        return std::make_unique<PlatformServices>();
    }
};

class StartUpTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // What the game ships: its hosts, and the idiom edition's advert configuration.
        CopyBuiltAsset("GameData/common/services.json");
        CopyBuiltAsset("GameData/adconfig/ad_config_android.json");
        CopyBuiltResource("ConfigDataCommon/adconfig/cn/ad_config_common_android.json");
        CopyBuiltResource("ConfigDataCommon/adconfig/cn/ad_config_priority_android.json");
    }
};

TEST_F(StartUpTest, TheShippedServicesStartTheAppAndSendNothingToAnyNetwork) {
    // Capturing begins before the app starts, so a request made during start-up is seen as well.
    LogCapture log(true);
    StartApp();  // Channel "xiaomi": the gate is closed, so the version check runs.
    // The advert host is registered before the root is created, because the root's run reaches it
    // through InitAd.
    RegisterAdHost(JavaRegistry::main(), false);
    Object& rootObject = Object::Create("AppScene");
    auto& root = rootObject.Add<ServicesRoot>();
    RunFrames(30);
    FinishTransfers();
    // Speaking needs a token and audio, so this gives the speech service a reason to use the
    // network too.
    TTS::main().Speak("你好");
    FinishTransfers();
    log.Stop();
    // The web client logs each transfer that went out as "GET <address>: ...".
    std::vector<std::string> transfers;
    for (const std::string& line : log.Lines()) {
        // A line that starts with "GET refused" stands for a request that was not sent, so it does
        // not count as a transfer.
        if (line.starts_with("GET ") && !line.starts_with("GET refused")) transfers.push_back(line);
    }

    EXPECT_EQ(root.runs, 1) << "the check ended and the app ran once";
    EXPECT_TRUE(AppCheckGate::appCheckHasFinished()) << "no store version found: published";
    // The message is evaluated only when the check fails. The list then has a first element, so
    // front() is valid.
    EXPECT_TRUE(transfers.empty()) << transfers.front();
    EXPECT_EQ(server.requests(), 0);

    // The service components sit on the root in order, before the sound player.
    std::vector<std::string> order;
    // Components are listed in the order they sit on the object, so this comparison fails on a
    // changed order as well as on a missing or an extra one.
    for (const auto& component : rootObject.components()) {
        order.emplace_back(component->className());
    }
    const std::vector<std::string> expected = {"ServicesRoot", "AdKitCommon", "ShareCommon",
                                               "TTSCommon",    "AudioPlay",   "AudioSource",
                                               "PopUpManager"};
    EXPECT_EQ(order, expected);
    // The shared advert front has to be the component on this root, not a second instance.
    EXPECT_EQ(AdKitCommon::main().get(), rootObject.Get<AdKitCommon>());

    EXPECT_EQ(AdHost().preloadedVideos,
              (std::set<std::string>{"unity", "mobvista", "vungle", "admob"}));
    EXPECT_EQ(AdHost().videoType, 1);
    EXPECT_FALSE(AdHost().registered.empty()) << "the networks were registered";
}

class EditionAdvertsTest : public ServicesFixture {};

// Five editions, each as phone and tablet, make ten engine starts. The copies overwrite the files
// of the edition before, and both regions and both sizes are in place whichever the engine picks.
TEST_F(EditionAdvertsTest, EveryEditionsAdvertConfigurationReadsWholeOnPhoneAndTablet) {
    for (const char* edition : {"idiom", "riddle", "poem", "words", "kids"}) {
        for (const bool tablet : {false, true}) {
            SCOPED_TRACE(std::string(edition) + (tablet ? " tablet" : " phone"));
            for (const char* file : {"ad_config_android.json", "ad_config_android_hd.json"}) {
                CopyBuiltAsset(std::string("GameData/adconfig/") + file, edition);
            }
            for (const char* region : {"cn", "other"}) {
                for (const char* file :
                     {"ad_config_common_android.json", "ad_config_priority_android.json"}) {
                    CopyBuiltResource(
                        std::string("ConfigDataCommon/adconfig/") + region + "/" + file, edition);
                }
            }
            HostInfo host = DefaultHost();
            // The tablet run differs only in its package, which ends in ".pad". The engine's
            // identifier is then taken from the same text, so the two agree.
            if (tablet) host.package += ".pad";
            EngineOptions options = AndroidOptions();
            options.identifier = host.package;
            StartApp(std::move(options), host);
            RegisterAdHost(JavaRegistry::main(), false);
            const AdConfig& config = AdConfig::main();
            EXPECT_TRUE(config.readError.empty()) << config.readError;
            EXPECT_FALSE(AdHost().registered.empty());
            EXPECT_FALSE(config.adConfigParser.listPriorityBanner.empty());
            // For each kind the configuration names a source, and that source must have a key
            // other than "0" for the same kind.
            for (const int kind : {1, 2, 5}) {
                EXPECT_NE(config.GetAdKey(config.GetAdSource(kind), kind), "0")
                    << "kind " << kind << " of " << config.GetAdSource(kind);
            }
            // The configuration is a shared instance, so the engine is stopped here to let the
            // next round read its own files.
            StopEngine();
        }
    }
}

}  // namespace
}  // namespace zilun
