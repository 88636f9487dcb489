/*
 * Runs WebClient against a server on the loopback interface and checks what reaches the callback.
 * Get only starts a request; the answer waits until a frame delivers it, so the tests run frames,
 * mostly through Fetch, until it comes. A reply with a bad HTTP status is still a whole answer
 * with an empty error, whereas a transfer that fails or is refused has an error text. The last two
 * tests check plain string functions and need neither server nor engine.
 */
#include "engine/net/web_client.h"

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/log.h"

#include "engine/widgets/harness.h"
#include "support/log_capture.h"
#include "support/loopback_http.h"

namespace zilun::testing {
namespace {

class WebClientTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Requests are tied to this object: destroying it drops their callbacks.
        owner_ = &Object::Create("Owner");
    }

    /// Asks for `url` and runs frames until the answer comes, or fails after `seconds` of them.
    std::optional<WebResponse> Fetch(const std::string& url, float timeout = 5,
                                     double seconds = 10) {
        std::optional<WebResponse> answer;
        WebClient::main().Get(
            url, *owner_, [&](const WebResponse& r) { answer = r; }, timeout);
        EXPECT_FALSE(answer) << "an answer never comes within the call";
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Two limits apply: `timeout` ends the request with an error answer, while this deadline
        // gives up waiting and returns nullopt. The short sleep leaves the transfer time to
        // progress between frames.
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return answer;
    }

    LoopbackHttp server_;
    Object* owner_ = nullptr;
};

TEST_F(WebClientTest, AnswersOfTheServerArriveWholeWhateverTheirStatus) {
    server_.Answer("/version.json", 200, R"({"version":"1.2"})");
    server_.Answer("/gone", 404, "no such page");
    server_.Redirect("/moved", "/version.json");

    struct Case {
        const char* path;
        int status;
        const char* body;
        bool ok;
    };
    for (const Case& c : {Case{"/version.json", 200, R"({"version":"1.2"})", true},
                          Case{"/gone", 404, "no such page", false},
                          Case{"/moved", 200, R"({"version":"1.2"})", true}}) {
        const auto answer = Fetch(server_.Url(c.path));
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_EQ(AsText(answer->body), c.body) << c.path;
        EXPECT_EQ(answer->ok(), c.ok) << c.path;
        EXPECT_EQ(answer->error, "") << c.path;
        // The address asked for, even when a redirect led elsewhere: /moved keeps its own url with
        // the body of /version.json.
        EXPECT_EQ(answer->url, server_.Url(c.path)) << c.path;
    }
}

TEST_F(WebClientTest, AnAddressIsEscapedBeforeItIsSent) {
    server_.Answer("/词 典", 200, "found");
    const auto answer = Fetch(server_.Url("/词 典") + "?q=1");
    ASSERT_TRUE(answer);
    // Each UTF-8 byte gets its own escape, so 词 becomes three of them and the space %20, while the
    // slash and the query's ? and = stay as they are.
    EXPECT_EQ(answer->url, server_.Url("/%E8%AF%8D%20%E5%85%B8?q=1"));
    EXPECT_EQ(AsText(answer->body), "found");
}

TEST_F(WebClientTest, ARefusedOrSilentServerEndsInAnError) {
    const auto refused = Fetch("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x");
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->error, "");
    EXPECT_FALSE(refused->ok());

    SilentPort silent;
    int frames = 0;
    std::optional<WebResponse> answer;
    // Called directly and not through Fetch, so that the loop below can count the frames while the
    // request hangs.
    WebClient::main().Get(
        "http://127.0.0.1:" + std::to_string(silent.port()) + "/x", *owner_,
        [&](const WebResponse& r) { answer = r; }, 0.3f);
    const auto start = std::chrono::steady_clock::now();
    while (!answer && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        Frames();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(answer) << "the time-out ends the request";
    EXPECT_NE(answer->error, "");
    EXPECT_EQ(answer->status, 0);
    // With at least 5 ms a turn, 0.3 s allows about 60 turns; 10 leaves room for slow ones.
    EXPECT_GT(frames, 10) << "frames go on while the server keeps silent";
}

TEST_F(WebClientTest, OnlyWebAddressesAreAskedFor) {
    // Empty, blank, wrong scheme, no host and no address at all: each is answered with an error
    // through the callback, as a failed transfer would be.
    for (const std::string& url :
         {std::string(), std::string("   "), std::string("file:///etc/passwd"),
          std::string("http://"), "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x",
          std::string("not an address")}) {
        const auto answer = Fetch(url);
        ASSERT_TRUE(answer) << url;
        EXPECT_NE(answer->error, "") << url;
        EXPECT_EQ(answer->status, 0) << url;
    }
    EXPECT_EQ(server_.requests(), 0);

    // Nor after a redirect.
    server_.Redirect("/sneaky", "file:///etc/passwd");
    const auto answer = Fetch(server_.Url("/sneaky"));
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->error, "");
    EXPECT_FALSE(answer->ok());
    // The start of a typical line in that file, which would show that it had been read.
    EXPECT_EQ(AsText(answer->body).find("root:"), std::string_view::npos);
}

TEST_F(WebClientTest, TheSizeCapHoldsOnTheDecodedBytesOfEveryTransfer) {
    constexpr std::size_t kMiB = 1 << 20;
    // Sizes are those of the decoded body: small.gz has to arrive as exactly 1 MiB.
    server_.AnswerGzip("/small.gz", kMiB);
    server_.AnswerGzip("/bomb.gz", 100 * kMiB);
    // A chunked reply does not announce its length, so the cap has to act while the bytes come in.
    server_.AnswerChunked("/endless", 300 * kMiB);
    server_.AnswerChunked("/chunked", 2 * kMiB);
    struct Case {
        const char* path;
        std::size_t size;  ///< 0 when the answer is refused.
    };
    for (const Case& c : {Case{"/small.gz", kMiB}, Case{"/bomb.gz", 0}, Case{"/endless", 0},
                          Case{"/chunked", 2 * kMiB}}) {
        SCOPED_TRACE(c.path);
        const auto answer = Fetch(server_.Url(c.path), 30, 30);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->ok(), c.size != 0) << answer->error;
        if (c.size != 0) {
            EXPECT_EQ(answer->body.size(), c.size);
        } else {
            EXPECT_NE(answer->error.find("larger than 64 MiB"), std::string::npos) << answer->error;
            // A refused answer may carry part of the body, but no more than the cap.
            EXPECT_LE(answer->body.size(), 64 * kMiB);
        }
    }
}

TEST_F(WebClientTest, TheCallbackIsDroppedWhenItsOwnerIsGone) {
    server_.Answer("/late", 200, "late");
    bool called = false;
    WebClient::main().Get(server_.Url("/late"), *owner_,
                          [&](const WebResponse&) { called = true; });
    // No frame has run since Get, so the callback cannot have been called yet. The wait then ends
    // the transfer, and the frames after it would deliver the answer if the owner still lived.
    owner_->Destroy();
    WebClient::main().WaitForTransfers();
    RunFor(0.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(WebClient::main().isBusy());
}

TEST_F(WebClientTest, WaitingForTransfersRunsNoCallbackBeforeTheNextFrame) {
    server_.Answer("/list.json", 200, "[]");
    int calls = 0;
    WebClient::main().Get(server_.Url("/list.json"), *owner_, [&](const WebResponse& r) {
        ++calls;
        EXPECT_TRUE(r.ok());
    });
    EXPECT_TRUE(WebClient::main().isBusy());
    // Ends the transfer but delivers nothing; the client counts as busy until the callback has
    // run.
    WebClient::main().WaitForTransfers();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(WebClient::main().isBusy()) << "an answer waits to be delivered";
    Frames();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(WebClient::main().isBusy());
}

TEST_F(WebClientTest, NoSecretOfAnAddressReachesTheLogOrTheError) {
    server_.Answer("/oauth/2.0/token", 200, "{}");
    server_.Answer("/text2audio", 500, "busy");
    const std::string query = "?grant_type=x&client_secret=S3CR3T&tok=T0K3N&sign=S1GN&t=1";
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
    LogCapture log(true);
    std::vector<std::string> errors;
    // One success, one error status, a refused connection, a wrong scheme and a malformed address,
    // since each can end in a different message.
    for (const std::string& url :
         {server_.Url("/oauth/2.0/token") + query, server_.Url("/text2audio") + query,
          closed + query, "ftp://127.0.0.1/x" + query, "http:// bad" + query}) {
        const auto answer = Fetch(url);
        ASSERT_TRUE(answer) << url;
        errors.push_back(answer->error);
    }
    log.Stop();
    std::vector<std::string> lines = log.Lines();
    EXPECT_GE(lines.size(), 5u) << "every transfer is logged";
    for (const std::vector<std::string>* texts : {&lines, &errors}) {
        for (const std::string& text : *texts) {
            for (const char* secret : {"S3CR3T", "T0K3N", "S1GN"}) {
                EXPECT_EQ(text.find(secret), std::string::npos) << text;
            }
        }
    }
}

TEST(WebClientForLogTest, TheValuesOfSecretParametersAreMasked) {
    struct Case {
        const char* url;
        const char* logged;
    };
    // Names are compared whole: design keeps its value although it ends in sign. A repeated
    // parameter is masked each time, and the empty one after ? stays.
    const Case cases[] = {
        {"https://h/t?grant_type=x&client_id=a&client_secret=b",
         "https://h/t?grant_type=x&client_id=a&client_secret=***"},
        {"https://h/text2audio?&lan=zh&tok=T0K&tex=%E4%BD%A0",
         "https://h/text2audio?&lan=zh&tok=***&tex=%E4%BD%A0"},
        {"https://h/x?access_token=abc", "https://h/x?access_token=***"},
        {"https://h/AppCenter/a.json?sign=0b5e&t=17", "https://h/AppCenter/a.json?sign=***&t=17"},
        {"https://h/x?stock=5&design=2", "https://h/x?stock=5&design=2"},
        {"https://h/x?tok=a&tok=b", "https://h/x?tok=***&tok=***"},
    };
    for (const Case& c : cases) EXPECT_EQ(WebClient::ForLog(c.url), c.logged);
}

TEST(WebClientEscapeTest, OnlyUnreservedCharactersStayAsTheyAre) {
    EXPECT_EQ(WebClient::Escape("Az09-._~"), "Az09-._~");
    // Reserved characters such as & and / are escaped too, so this suits a single parameter value
    // and not a whole address.
    EXPECT_EQ(WebClient::Escape("a b&c=d/e?"), "a%20b%26c%3Dd%2Fe%3F");
    EXPECT_EQ(WebClient::Escape("字"), "%E5%AD%97");
    EXPECT_EQ(WebClient::Escape(""), "");
}

}  // namespace
}  // namespace zilun::testing
