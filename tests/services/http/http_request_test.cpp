/*
 * Tests the HTTP request class with its file cache, and the country lookup built on it, against
 * servers on the local machine. A test sets up the server's answers, starts a GET, lets
 * FinishTransfers bring the network answer in, and reads the outcome from an Answer that the
 * callback filled. The number of requests a server has seen tells a cached answer from a fetched
 * one. The lookup tests write the host settings before they start the app, so their fixture leaves
 * StartApp to them.
 */
#include "services/http/http_request.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/base/log.h"
#include "framework/app/settings/common.h"
#include "framework/app/util/util.h"
#include "services/http/ip_info.h"
#include "services/http/service_settings.h"
#include "services/services_fixture.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

// The last outcome of a request. `calls` tells a failure that was reported from an answer that
// never came, which the other fields alone could not.
struct Answer {
    bool isSuccess = false;
    std::optional<std::string> body;  ///< None for no data.
    bool fromCache = false;
    int calls = 0;
};

class HttpRequestTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartApp();
    }

    /// A request whose answers are kept in `answer`.
    std::unique_ptr<HttpRequest> Request(Answer& answer) {
        // The callback writes through a reference, so the Answer must outlive the request.
        // Declaring it first does that, since locals are destroyed in reverse order.
        // `isReadFromCatch` is copied during the callback, while the request is certain to exist.
        return std::make_unique<HttpRequest>(
            [&answer](HttpRequest& req, bool isSuccess, const Bytes* data) {
                answer.isSuccess = isSuccess;
                answer.body =
                    data ? std::optional<std::string>(std::string(AsText(*data))) : std::nullopt;
                answer.fromCache = req.isReadFromCatch;
                ++answer.calls;
            });
    }

    // Looks for the finished file alone; a leftover ".part" file does not count.
    static bool Cached(const std::string& url) {
        return std::filesystem::exists(HttpRequest::GetCatchFilePathOfUrl(url));
    }
};

TEST_F(HttpRequestTest, ASecondGetOfTheSameAddressIsAnsweredFromTheCacheAtOnce) {
    server.Answer("/list.json", 200, R"({"app":[]})");
    const std::string url = server.Url("/list.json");
    Answer first;
    auto request = Request(first);
    request->Get(url);
    EXPECT_EQ(first.calls, 0) << "a network answer comes in a later frame";
    FinishTransfers();
    ASSERT_EQ(first.calls, 1);
    EXPECT_TRUE(first.isSuccess);
    EXPECT_FALSE(first.fromCache);

    // The address, query included, is hashed into the file name, so two addresses that differ in
    // one parameter have separate entries. The file holds the bare body, here 10 bytes, with no
    // header of its own.
    const std::string file = HttpRequest::GetCatchFilePathOfUrl(url);
    EXPECT_EQ(std::filesystem::path(file).filename(), MD5::GetMD5(url));
    EXPECT_EQ(std::filesystem::file_size(file), std::string(R"({"app":[]})").size());
    EXPECT_FALSE(std::filesystem::exists(file + ".part")) << "the file is whole or absent";

    Answer second;
    auto again = Request(second);
    again->Get(url);
    EXPECT_EQ(second.calls, 1) << "the cache answers inside Get";
    EXPECT_TRUE(second.isSuccess);
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.body, R"({"app":[]})");
    // Still one request: the second GET did not touch the network, not even to ask whether the
    // entry was current.
    EXPECT_EQ(server.requests(), 1);

    // A new run empties the cache: the next GET goes to the network again.
    Common::CleanCache();
    Answer third;
    auto afterRestart = Request(third);
    afterRestart->Get(url);
    FinishTransfers();
    EXPECT_FALSE(third.fromCache);
    EXPECT_EQ(server.requests(), 2);
}

// Success and body are independent: a 404 reports false but still hands over its page, while a
// request that gets no usable answer has no body at all.
TEST_F(HttpRequestTest, FailuresReportFalseAndCacheNothing) {
    server.Answer("/empty", 200, "");
    server.Answer("/missing", 404, "<h1>not here</h1>");
    server.Redirect("/to-file", "file:///etc/hostname");
    struct Case {
        std::string url;
        bool isSuccess;
        std::optional<std::string> body;
    };
    const Case cases[] = {
        {server.Url("/empty"), true, ""},
        {server.Url("/missing"), false, "<h1>not here</h1>"},
        {"http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/x", false, std::nullopt},
        {"file:///etc/passwd", false, std::nullopt},
        {server.Url("/to-file"), false,
         std::nullopt},             // Only http and https, after a redirect too.
        {"", false, std::nullopt},  // A blank host.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Answer answer;
        auto request = Request(answer);
        request->Get(c.url);
        FinishTransfers();
        ASSERT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.isSuccess, c.isSuccess);
        EXPECT_EQ(answer.body, c.body);
        // An empty answer leaves at most an empty file, which the next GET ignores.
        const std::string file = HttpRequest::GetCatchFilePathOfUrl(c.url);
        EXPECT_TRUE(!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0);
    }
    // A second GET of /empty must go out again, because the empty file that the first may have
    // left does not count as a cached answer.
    Answer again;
    auto request = Request(again);
    request->Get(server.Url("/empty"));
    FinishTransfers();
    EXPECT_FALSE(again.fromCache);
    // The closed port, the two file addresses and the blank host add nothing to this count, apart
    // from the first step of /to-file, which the server answers before the redirect is refused.
    EXPECT_EQ(server.requests(), 4) << "two GETs of /empty, one of /missing and one of /to-file";
}

TEST_F(HttpRequestTest, ACacheFileThatCannotBeWrittenIsLoggedAndTheAnswerStillArrives) {
    server.Answer("/page", 200, "<html>1.3.0</html>");
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& part)> block;
    };
    // The two cases fail at different steps. A folder in the way stops the partial file from being
    // opened; /dev/full opens normally, but writing to it reports that no space is left.
    const Case cases[] = {
        {"a folder where the partial file goes",
         [](const std::filesystem::path& part) { std::filesystem::create_directory(part); }},
        {"a full disk",
         [](const std::filesystem::path& part) {
             std::filesystem::create_symlink("/dev/full", part);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an entry already in the cache could answer the GET and the write would not
        // be tried. It comes before the block is set up, so that it cannot clear the block away.
        Common::CleanCache();
        const std::string url = server.Url("/page");
        const std::filesystem::path file = HttpRequest::GetCatchFilePathOfUrl(url);
        std::filesystem::path part = file;
        part += ".part";
        c.block(part);
        LogCapture log;
        Answer answer;
        auto request = Request(answer);
        request->Get(url);
        FinishTransfers();
        log.Stop();
        const std::vector<std::string> errors = log.Lines(LogLevel::Warning);
        ASSERT_EQ(answer.calls, 1);
        EXPECT_TRUE(answer.isSuccess);
        EXPECT_EQ(answer.body, "<html>1.3.0</html>");
        EXPECT_FALSE(std::filesystem::exists(file)) << "nothing half written is served later";
        // symlink_status looks at the link itself and does not follow it to /dev/full, so the
        // check is about what lies in the cache folder.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(part)))
            << "no partial file is left behind";
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("cache"), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find("1.3.0"), std::string::npos) << "the answer is not logged";
    }
}

TEST_F(HttpRequestTest, AStallEndsInAFailureAndAGoneOwnerHearsNothing) {
    const testing::SilentPort silent;
    const std::string url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/slow";
    Answer answer;
    auto request = Request(answer);
    // Has to be set before Get, which starts the transfer. The port takes the connection but sends
    // nothing, so the time limit is what ends the wait.
    request->timeoutSeconds = 0.3f;
    request->Get(url);
    FinishTransfers();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.isSuccess);
    EXPECT_FALSE(answer.body.has_value());

    server.Answer("/late", 200, "late");
    Answer orphan;
    auto gone = Request(orphan);
    gone->Get(server.Url("/late"));
    // Destroying the request between Get and the arrival of the answer must drop the callback as
    // well, as it refers to the owner's data. `orphan` stays alive here so that a stray call would
    // show in its count.
    gone.reset();
    FinishTransfers();
    EXPECT_EQ(orphan.calls, 0);
}

TEST_F(HttpRequestTest, AnswersThatHoldACredentialStayOutOfTheCacheAndLogsHideSecrets) {
    server.Answer("/oauth/2.0/token", 200, R"({"access_token":"tok-123"})");
    const std::string url =
        server.Url("/oauth/2.0/token?grant_type=client_credentials&client_id=id&client_secret=s3");
    LogCapture log(true);
    Answer answer;
    auto request = Request(answer);
    // The answer carries an access token, which must not reach the disk. The flag is set before
    // Get so that it holds for this transfer.
    request->cacheable = false;
    request->Get(url);
    FinishTransfers();
    log.Stop();
    EXPECT_TRUE(answer.isSuccess);
    EXPECT_FALSE(Cached(url));
    // "s3" is the value of client_secret in the address, so a line that quotes the full address
    // would fail here.
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("s3"), std::string::npos) << line;
    }
}

class IPInfoTest : public ServicesFixture {};

TEST_F(IPInfoTest, TheAnswersCountryDecidesTheFlagAndTellsThePlugIn) {
    struct Case {
        const char* answer;
        bool inChina;
    };
    const Case cases[] = {
        {R"({"country":"CHINA","city":"Hangzhou","region":"Zhejiang"})", true},
        {R"({"country":"Japan","city":"Kyoto","region":"Kyoto"})", false},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new server for each case brings a new port and so a new address, which keeps the
        // previous case's cached answer out of play.
        testing::LoopbackHttp& lookup = NewServer();
        lookup.Answer("/json", 200, c.answer);
        WriteHostsToServer(&lookup);
        StartApp();
        // Checked on the first pass alone, because the stored flag survives StopEngine and later
        // passes start with one.
        if (first) {
            EXPECT_TRUE(IPInfo::isInChina()) << "never written counts as in China";
        }
        first = false;
        IPInfo::main().StartParserInfo();
        FinishTransfers();
        EXPECT_TRUE(IPInfo::main().isParseFinished);
        EXPECT_EQ(IPInfo::isInChina(), c.inChina);
        EXPECT_EQ(Host().isIpInChina, c.inChina);
        StopEngine();
    }
}

TEST_F(IPInfoTest, AnAnswerFarLargerThanACountryAnswerIsRefusedAndNeverCached) {
    // A country answer is a few hundred bytes; this one is well under the client's own cap.
    const std::string padded =
        R"({"country":"Japan","pad":")" + std::string(std::size_t{1} << 20, 'x') + "\"}";
    // `padded` is valid JSON that names Japan and holds 1 << 20 = 1,048,576 filler characters.
    // Parsing it would succeed and set the flag to false, so a flag that stays true shows that the
    // size alone led to the refusal.
    testing::LoopbackHttp& lookup = NewServer();
    lookup.Answer("/json", 200, padded);
    WriteHostsToServer(&lookup);
    StartApp();
    const std::string url = lookup.Url("/json");
    IPInfo::main().StartParserInfo();
    FinishTransfers();
    EXPECT_FALSE(IPInfo::main().isParseFinished);
    EXPECT_TRUE(IPInfo::isInChina());
    EXPECT_FALSE(std::filesystem::exists(HttpRequest::GetCatchFilePathOfUrl(url)));

    // Nor is such an answer served from the cache folder, whoever put it there.
    std::ofstream(HttpRequest::GetCatchFilePathOfUrl(url), std::ios::binary) << padded;
    // The temporary stream above is closed at the end of its own statement, so the whole file is
    // on disk before this lookup starts.
    IPInfo::main().StartParserInfo();
    FinishTransfers();
    EXPECT_TRUE(IPInfo::isInChina());
    EXPECT_EQ(lookup.requests(), 2) << "the oversized file is passed over for the network";
}

TEST_F(IPInfoTest, AnUnreadableAnswerOrABlankHostKeepsTheStoredFlag) {
    // Three ways to be unreadable: no JSON, valid JSON without a country, and JSON that is cut
    // off.
    for (const char* answer : {"not json", R"({"city":"Lyon"})", "{\"country\":"}) {
        SCOPED_TRACE(answer);
        testing::LoopbackHttp& lookup = NewServer();
        lookup.Answer("/json", 200, answer);
        WriteHostsToServer(&lookup);
        StartApp();
        // False is the opposite of what an unwritten flag gives, so a flag that was kept can be
        // told from one that was reset.
        Common::SetBool(IPInfo::Key_IP_IN_CHINA, false);
        IPInfo::main().StartParserInfo();
        FinishTransfers();
        EXPECT_FALSE(IPInfo::main().isParseFinished);
        EXPECT_FALSE(IPInfo::isInChina());
        StopEngine();
    }
    WriteBlankHosts();
    StartApp();
    // Taken just before the lookup, so the comparison covers this lookup alone. The flag checked
    // at the end is the false that the loop stored, carried over by the preferences.
    const int before = server.requests();
    IPInfo::main().StartParserInfo();
    FinishTransfers();
    EXPECT_EQ(server.requests(), before) << "nothing is sent to a blank host";
    EXPECT_FALSE(IPInfo::isInChina()) << "the last run's answer holds";
}

}  // namespace
}  // namespace zilun
