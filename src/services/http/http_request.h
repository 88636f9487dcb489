#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/handle.h"

namespace zilun {

class HttpRequest;
struct WebResponse;

/// The most that an answer of each kind may weigh: several times what such answers weigh, and no
/// more, since what parsing builds from an answer grows with it. An answer over its cap counts as
/// none, and is neither cached nor served from the cache.
struct AnswerCap {
    static constexpr std::size_t kKiB = 1024;
    static constexpr std::size_t kMiB = kKiB * kKiB;

    /// The IP-to-country answer: a few hundred bytes.
    static constexpr std::size_t kCountry = 16 * kKiB;
    /// A version file of the maker's apps, or a store's JSON lookup: a few lines per app.
    static constexpr std::size_t kVersionFile = 64 * kKiB;
    /// A list of the maker's apps or house adverts: a few hundred bytes per app.
    static constexpr std::size_t kAppList = 256 * kKiB;
    /// A store's web page, which runs to one or two MiB with its inline scripts; it is only
    /// searched as text.
    static constexpr std::size_t kStorePage = 4 * kMiB;
    /// A picture, compressed. Its header is weighed again before it is decoded.
    static constexpr std::size_t kPicture = 4 * kMiB;
    /// Anything else asked for through HttpRequest: a token, a short JSON answer.
    static constexpr std::size_t kOther = 64 * kKiB;
};

/// `data` is null when no answer came; with an error status it holds the error page.
using OnHttpRequestFinishedDelegate =
    std::function<void(HttpRequest& req, bool isSuccess, const Bytes* data)>;

/// One GET at a time, with a cache of this run's successful answers in the cache folder, named by
/// the MD5 of the address. A cached answer calls back inside Get, before it returns; any other
/// answer arrives in a later frame, and never once this object is gone.
class HttpRequest : public Tracked {
public:
    static constexpr float kDefaultTimeout = 10;

    explicit HttpRequest(OnHttpRequestFinishedDelegate callback = {})
        : Callback(std::move(callback)) {}

    /// The callback runs exactly once per call.
    void Get(const std::string& url);

    static bool EnableReadFromCache();
    static std::string GetCatchFilePathOfUrl(const std::string& url);
    /// Where the packed assets lie, for builds that fetch them over the web.
    static std::string GetWebUrlOfAsset(const std::string& filePath);

    /// The last answer came from the cache.
    bool isReadFromCatch = false;
    /// Free for the caller.
    int index = 0;
    std::string strUrl;
    OnHttpRequestFinishedDelegate Callback;
    /// Answers that hold a credential are not written to the cache.
    bool cacheable = true;
    /// One of AnswerCap's sizes, chosen by what is asked for.
    std::size_t largestAnswer = AnswerCap::kOther;
    float timeoutSeconds = kDefaultTimeout;

private:
    void OnRequestFinished(const WebResponse& response);
    void Finish(bool isSuccess, const Bytes* data);
};

}  // namespace zilun
