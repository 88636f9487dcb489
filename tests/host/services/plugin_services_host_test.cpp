/*
 * Calls the host's share, web view, picture and speech services by their Java class names and
 * checks what comes back. SetUp registers the services and creates the object "ShareReceiver",
 * whose PluginMessageLog keeps the messages in order of arrival. A test first names that object
 * through SetObjectInfo, then makes its calls and runs frames before it reads the log. Effects
 * outside the scene are read from the application's clipboard and its list of opened links.
 */
#include <filesystem>
#include <thread>

#include "engine/java/java.h"
#include "engine/net/web_client.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/template/schema.h"
#include "host/host.h"
#include "host/image_util/image_util_host.h"
#include "host/share/share_host.h"
#include "host/tts/tts_host.h"
#include "host/webview/html_web_view_host.h"
#include "support/engine_fixture.h"
#include "support/loopback_http.h"

namespace zilun {

/// Keeps the plug-in's messages that reach its object.
class PluginMessageLog : public Component {
public:
    void ShareDidFinish(const std::string& text) { messages.push_back("finish " + text); }
    void ShareDidFail(const std::string& text) { messages.push_back("fail " + text); }
    void OnPage(const std::string& text) { messages.push_back("page " + text); }
    // The wording of a failure is dropped, so the tests depend only on its arrival.
    void OnPageFail(const std::string& /*text*/) { messages.emplace_back("page failed"); }

    std::vector<std::string> messages;
};

// Messages find their method by these strings. The web view is told "OnPage" and "OnPageFail" by
// the test, while the share service is told only the object and uses "ShareDidFinish" unasked, so
// that name must stay as it is.
ZILUN_COMPONENT(PluginMessageLog, Component) {
    schema.Handler("ShareDidFinish", &PluginMessageLog::ShareDidFinish);
    schema.Handler("ShareDidFail", &PluginMessageLog::ShareDidFail);
    schema.Handler("OnPage", &PluginMessageLog::OnPage);
    schema.Handler("OnPageFail", &PluginMessageLog::OnPageFail);
}

namespace {

class PluginServicesHostTest : public EngineFixture {
protected:
    void SetUp() override {
        // The notice's look, from the built store.
        const Path build =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        const Path notice = "Common/Prefab/Ads/UINotice.xml";
        std::filesystem::create_directories((resourceFolder() / notice).parent_path());
        // `build` lies two folders above the test's own executable: a program at out/tests/run
        // gives out. The working directory plays no part.
        std::filesystem::copy_file(build / "editions/idiom/resources" / notice,
                                   resourceFolder() / notice);
        EngineOptions options;
        options.language = SystemLanguage::English;
        StartEngine(std::move(options));
        RegisterHost({.appName = "Zilun", .version = "1.0.0", .package = "org.zilun.test"});
        RegisterShareHost(JavaRegistry::main());
        RegisterHtmlWebViewHost(JavaRegistry::main());
        RegisterImageUtilHost(JavaRegistry::main());
        RegisterTTSHost(JavaRegistry::main());
        log = &Object::Create("ShareReceiver").Add<PluginMessageLog>();
    }

    // Two rounds run even if nothing is busy, so a request or message that only gets going in the
    // first frame is still caught. After that the loop goes on while the client is busy, for ten
    // rounds at most.
    void FinishTransfers() {
        for (int i = 0; i < 10 && (i < 2 || WebClient::main().isBusy()); ++i) {
            WebClient::main().WaitForTransfers();
            RunFrames(1);
        }
    }

    bool NoticeShown() const { return Scene::main().Find("HostNotice") != nullptr; }

    // Borrowed from the object that holds the component, so it is read before StopEngine.
    PluginMessageLog* log = nullptr;
};

TEST_F(PluginServicesHostTest, ASharePutsTextAndLinkOnTheClipboardWithANotice) {
    const JavaClass share("com.keltra.common.Share");
    share.CallStatic("SetObjectInfo", "ShareReceiver");
    share.CallStatic("ShareWeb", "weixin", "字轮", "Guess the idiom", "https://example.org/zilun");
    RunFrames(2);
    EXPECT_EQ(Application::main().clipboard(), "字轮\nGuess the idiom\nhttps://example.org/zilun");
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(log->messages, std::vector<std::string>{"finish weixin"});
    RunFrames(60 * 3);
    EXPECT_FALSE(NoticeShown()) << "the notice is brief";

    share.CallStatic("ShareWeb", "email", "Zilun & friends", "Try it", "https://example.org/z");
    RunFrames(2);
    // An assertion that ends the test, since back() on an empty list is undefined.
    ASSERT_FALSE(Application::main().opened().empty());
    // The "&" of the title must become %26, or it would end the subject and begin a new field. The
    // line break between text and link becomes %0A.
    EXPECT_EQ(
        Application::main().opened().back(),
        "mailto:?subject=Zilun%20%26%20friends&body=Try%20it%0Ahttps%3A%2F%2Fexample.org%2Fz");
    EXPECT_EQ(log->messages.back(), "finish email");
    // ShareWeb takes four arguments; a call with two throws instead of sharing half a message.
    EXPECT_THROW(share.CallStatic("ShareWeb", "weixin", "only a title"), Error);
}

TEST_F(PluginServicesHostTest, TheWebViewFetchesItsPageAndSendsItsText) {
    testing::LoopbackHttp server;
    server.Answer("/appversion.json", 200, R"({"Test": {}})");
    const JavaClass view("com.keltra.common.HtmlWebView");
    view.CallStatic("SetObjectInfo", "ShareReceiver", "OnPage", "OnPageFail");
    view.CallStatic("Load", server.Url("/appversion.json"));
    FinishTransfers();
    // No answer was set for this path, so the load fails. Finishing each load before the next one
    // keeps the three messages in a known order.
    view.CallStatic("Load", server.Url("/missing"));
    FinishTransfers();
    view.CallStatic("Load", "file:///etc/hostname");
    FinishTransfers();
    EXPECT_EQ(log->messages,
              (std::vector<std::string>{"page {\"Test\": {}}", "page failed", "page failed"}));
    StopEngine();  // Before the server, which waits for open connections.
}

TEST_F(PluginServicesHostTest, CallsADesktopCannotServeAreAcceptedAndAnswerNothing) {
    const JavaClass images("com.keltra.common.ImageUtil");
    // With the receiver and handler named first, an empty log means that nothing was sent, not
    // that nobody was listening.
    images.CallStatic("SetObjectInfo", "ShareReceiver", "OnPage");
    images.CallStatic("OpenSystemImageLib");
    images.CallStatic("OpenSystemCameraApp");
    JavaClass("com.keltra.tts.TTSBaidu").CallStatic("speakText", "你好");
    RunFrames(2);
    EXPECT_TRUE(log->messages.empty());
    // Even a call that does nothing checks its arguments: a number in place of the text throws.
    EXPECT_THROW(JavaClass("com.keltra.tts.TTSBaidu").CallStatic("speakText", 3), Error);
}

}  // namespace
}  // namespace zilun
