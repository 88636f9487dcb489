#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/singleton.h"
#include "engine/system/web_link.h"
#include "services/bridge/html_web_view.h"
#include "services/http/http_request.h"

namespace zilun {

class AppVersionBase;
using OnAppVersionBaseFinishedDelegate = std::function<void(AppVersionBase& app)>;

/// One store's version check: it fetches the store's page of the app, finds the published version
/// and release note, and decides whether an update exists or the installed version is under
/// review. This base makes no request: it calls back at once and decides nothing.
class AppVersionBase {
public:
    /// The page request gives up after this, so that the start-up never waits longer.
    static constexpr float kRequestTimeout = 2.5f;
    /// The most characters of a release note that are kept: more than the update pop-up's card
    /// shows on any screen.
    static constexpr int kLongestNote = 500;

    virtual ~AppVersionBase() = default;

    virtual void StartParseVersion();
    /// Always ends with ParseFinished.
    virtual void ParseData(const Bytes& /*data*/) {}

    /// The decision; it calls back once per check.
    void ParseFinished();
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    /// Clears the results of the last check.
    void Init();

    bool appNeedUpdate = false;
    bool isNetWorkOk = false;
    bool appCheckForAppstore = false;  ///< Under review: the gate stays closed.
    // The store's pages; the App Store's answer names them, so they open only as web pages.
    WebLink strUrlComment;
    WebLink strUrlAppstore;
    std::optional<std::string> strUpdateNote;
    std::string strVersionStore;
    bool isFirstCreat = false;
    OnAppVersionBaseFinishedDelegate callbackFinished;

protected:
    /// GETs `url` with OnHttpRequestFinished as its callback; an answer over `largestAnswer`
    /// bytes counts as none.
    void Request(const std::string& url, std::size_t largestAnswer = AnswerCap::kStorePage);

private:
    std::unique_ptr<HttpRequest> httpRequest_;
    bool finished_ = false;
};

/// A release note without the blank space around it, and cut to AppVersionBase::kLongestNote
/// characters, ending in "…", when it is longer.
std::string CutNote(std::string_view note);

/// The text after the first `marker`, or none.
std::optional<std::string_view> TextAfter(std::string_view text, std::string_view marker);
/// The text from the first `marker` on, or none.
std::optional<std::string_view> TextFrom(std::string_view text, std::string_view marker);
/// The text before the first `marker`, or none.
std::optional<std::string_view> TextBefore(std::string_view text, std::string_view marker);

class AppVersionXiaomi : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

class AppVersionTaptap : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

/// Reads the maker's version file rather than the store's page. It is one object for the process
/// and keeps its results between checks.
class AppVersionHuawei : public AppVersionBase, public Singleton<AppVersionHuawei> {
public:
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
    /// A version file's text; one that is not JSON finds no version.
    void DoParseJson(const std::string& data);
    void DoParse(const std::string& html) { DoParseJson(html); }
    void OnWebViewDidFinish(const std::string& html) { DoParseJson(html); }
    void OnWebViewDidFail(const std::string& /*html*/) { ParseFinished(); }

    /// The version files' folder on the maker's cloud storage; empty while its host is blank.
    static std::string URL_HEAD();
    /// The second route, through a web view; nothing loads it in this build.
    std::unique_ptr<HtmlWebView> htmlWebView;
};

class AppVersionGP : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
    /// Google Play's page, also read by the Windows checker.
    static std::optional<std::string> VersionOfPage(std::string_view page);
};

class AppVersionAppstore : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

/// Opens the gate itself and makes no request.
class AppVersionWin : public AppVersionBase {
public:
    void StartParseVersion() override;
    void ParseData(const Bytes& data) override;
};

}  // namespace zilun
