#include <gtest/gtest.h>

#include "engine/net/web_client.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"
#include "game/flow/game_services.h"
#include "game/flow/game_view_controller.h"
#include "services/http/ip_info.h"
#include "services/version/app_version.h"
#include "support/app_fixture.h"
#include "support/loopback_http.h"

namespace zilun {
namespace {

/// The rating prompt of the game page, on an iPhone outside China, where the review page is the
/// one that the App Store's answer names.
class ReviewPromptTest : public AppFixture {
protected:
    void CheckWithAStoreThatNames(const std::string& trackViewUrl) {
        server.Answer(
            "/lookup", 200,
            R"({"results": [{"trackViewUrl": ")" + trackViewUrl + R"(", "version": "1.0"}]})");
        WriteAsset("GameData/common/services.json",
                   R"({"hosts": {"appstore": ")" + server.Url("") + R"("}})");
        const char* platform =
            R"({"APPID": {"appstore": "456"}, "SHARE": {"HAVE_SHARE": false, "platform": []}})";
        WriteResource("ConfigData/config/config_ios.json", platform);
        WriteResource("ConfigData/config/config_ios_hd.json", platform);
        EngineOptions options = AndroidOptions();
        options.platform = Platform::IOS;
        StartApp(std::move(options));
        Common::SetBool(IPInfo::Key_IP_IN_CHINA, false);
        AppVersion::main().StartParseVersion();
        for (int i = 0; i < 20 && (WebClient::main().isBusy() || Dispatcher::hasPending()); ++i) {
            WebClient::main().WaitForTransfers();
            RunFrames(1);
        }
    }

    /// The player answers yes to the prompt.
    static void SayYes() {
        Object& shown = Object::Create("Alert");
        UIViewAlert& alert = shown.Add<UIViewAlert>();
        alert.keyName = GameViewController::STR_KEYNAME_VIEWALERT_COMMENT;
        GameViewController::main().OnUIViewAlertFinished(alert, true);
    }

    testing::LoopbackHttp server;
};

TEST_F(ReviewPromptTest, TheStoresReviewPageOpens) {
    CheckWithAStoreThatNames("https://apps.example/zilun");
    ASSERT_EQ(GameServices::main().ReviewUrl(), "https://apps.example/zilun");
    SayYes();
    ASSERT_FALSE(Application::main().opened().empty());
    EXPECT_EQ(Application::main().opened().back(), "https://apps.example/zilun");
}

TEST_F(ReviewPromptTest, AStoreLinkThatIsNoWebPageOpensNothing) {
    CheckWithAStoreThatNames("mailto:a@b?attach=~/.ssh/id_rsa");
    ASSERT_EQ(GameServices::main().ReviewUrl(), "mailto:a@b?attach=~/.ssh/id_rsa");
    SayYes();
    EXPECT_TRUE(Application::main().opened().empty());
}

}  // namespace
}  // namespace zilun
