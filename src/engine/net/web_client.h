#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/singleton.h"

namespace zilun {

struct WebResponse {
    std::string url;    ///< The address asked for, normalised and escaped.
    std::string error;  ///< Why no whole answer came; empty when one did, whatever its status.
    int status = 0;
    Bytes body;

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// HTTP GET that never blocks a frame. Only http and https are spoken, after a redirect too, and
/// certificates are verified.
class WebClient : public Singleton<WebClient> {
public:
    using Callback = std::function<void(const WebResponse&)>;

    static constexpr float kDefaultTimeout = 15;
    /// No answer may take more memory than this.
    static constexpr std::size_t kLargestBody = std::size_t{64} << 20;

    /// Calls back exactly once, in a later frame, unless `owner` is gone by then. An answer whose
    /// decoded body would pass `largestBody` bytes is cut off there and ends in an error.
    void Get(const std::string& url, const Tracked& owner, Callback callback,
             float timeoutSeconds = kDefaultTimeout, std::size_t largestBody = kLargestBody);

    /// "64 MiB", "16 KiB": a size as an error names it.
    static std::string SizeText(std::size_t bytes);

    /// `url` with the values of its secret query parameters (client secrets, tokens, signatures)
    /// replaced by "***". Every address that the client logs or puts in an error passes here.
    static std::string ForLog(std::string_view url);

    /// Percent-encodes everything but unreserved characters.
    static std::string Escape(std::string_view text);

    bool isBusy() const;
    /// Blocks until every transfer has ended, for runs on a virtual clock. Runs no callbacks.
    void WaitForTransfers();

    /// The engine's loop calls this once a frame.
    void Poll();

    WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

private:
    struct Transfer;
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

}  // namespace zilun
