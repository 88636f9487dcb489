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

/// The rating prompt of the game page, on an iPhone outside China. Its yes opens the review page
/// that the store table gives for the build's own store, as every rating control does: whether a
/// store check ran in this run or not, and whatever page the store's answer names.
class ReviewPromptTest : public AppFixture {
protected:
    void StartOnAnIPhone() {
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
    }

    void CheckWithAStoreThatNames(const std::string& trackViewUrl) {
        server.Answer(
            "/lookup", 200,
            R"({"results": [{"trackViewUrl": ")" + trackViewUrl + R"(", "version": "1.0"}]})");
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

    /// What the settings' rating row opens.
    static std::string RatingRowPage() {
        AppVersion::main().GotoComment();
        return Application::main().opened().back();
    }

    testing::LoopbackHttp server;
};

TEST_F(ReviewPromptTest, InARunWithoutAStoreCheckTheReviewPageIsKnownWithNoRequest) {
    StartOnAnIPhone();
    AppCheckGate::SetAppCheckFinished(true);  // Opened by the check of an earlier run.
    ASSERT_TRUE(GameServices::main().CanGotoComment());
    SayYes();
    ASSERT_FALSE(Application::main().opened().empty());
    EXPECT_EQ(Application::main().opened().back(), server.Url("/us/app/id456"));
    EXPECT_EQ(RatingRowPage(), server.Url("/us/app/id456"));
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(ReviewPromptTest, ThePageThatTheStoresAnswerNamesIsNotTheOneOpened) {
    StartOnAnIPhone();
    CheckWithAStoreThatNames("https://apps.example/zilun");
    ASSERT_TRUE(AppCheckGate::appCheckHasFinished());
    SayYes();
    ASSERT_FALSE(Application::main().opened().empty());
    EXPECT_EQ(Application::main().opened().back(), server.Url("/us/app/id456"));
    EXPECT_EQ(RatingRowPage(), server.Url("/us/app/id456"));
}

}  // namespace
}  // namespace zilun
