#pragma once

#include <functional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/handle.h"

namespace zilun {

class HttpRequest;
struct WebResponse;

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
    float timeoutSeconds = kDefaultTimeout;

private:
    void OnRequestFinished(const WebResponse& response);
    void Finish(bool isSuccess, const Bytes* data);
};

}  // namespace zilun
