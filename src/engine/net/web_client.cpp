#include "engine/net/web_client.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace zilun {

namespace {

constexpr long kMostRedirects = 8;
constexpr float kLongestConnect = 10;

/// The functions of libcurl used here.
#define ZILUN_CURL_FUNCTIONS(X) \
    X(easy_cleanup)             \
    X(easy_getinfo)             \
    X(easy_init)                \
    X(easy_setopt)              \
    X(easy_strerror)            \
    X(free)                     \
    X(global_cleanup)           \
    X(global_init)              \
    X(multi_add_handle)         \
    X(multi_cleanup)            \
    X(multi_info_read)          \
    X(multi_init)               \
    X(multi_perform)            \
    X(multi_poll)               \
    X(multi_remove_handle)      \
    X(url)                      \
    X(url_cleanup)              \
    X(url_get)                  \
    X(url_set)                  \
    X(url_strerror)

/// libcurl, loaded when the first request is made rather than with the game: with the TLS,
/// directory and compression libraries that it brings, it would cost every start some
/// milliseconds and a few MiB, for a game that may ask for nothing.
struct CurlLibrary {
    // NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member.
#define ZILUN_CURL_FUNCTION(name) decltype(&::curl_##name) name = nullptr;
    ZILUN_CURL_FUNCTIONS(ZILUN_CURL_FUNCTION)
#undef ZILUN_CURL_FUNCTION
    std::string missing;  ///< Why it could not be loaded; empty when it was.

    static CurlLibrary Load() {
        CurlLibrary curl;
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            curl.missing = dlerror();
            return curl;
        }
#define ZILUN_CURL_FUNCTION(name)                                                     \
    curl.name = reinterpret_cast<decltype(curl.name)>(dlsym(library, "curl_" #name)); \
    if (!curl.name && curl.missing.empty()) curl.missing = "libcurl has no curl_" #name;
        ZILUN_CURL_FUNCTIONS(ZILUN_CURL_FUNCTION)
#undef ZILUN_CURL_FUNCTION
        return curl;
    }
};

/// Loaded on first use and kept for the process; check `missing` before anything else.
const CurlLibrary& Curl() {
    static const CurlLibrary library = CurlLibrary::Load();
    return library;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += '%';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
}

/// Escapes what may not stand in an address as it is (spaces, Chinese text), leaving escapes and
/// the characters that give an address its parts alone.
std::string EscapeLoosely(std::string_view url) {
    std::string out;
    for (const char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f || Contains("\"<>\\^`{|}", std::string_view(&ch, 1))) {
            AppendEscaped(out, c);
        } else {
            out += ch;
        }
    }
    return out;
}

/// A part of a parsed address, freed as curl wants.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (Curl().url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
    std::string copy(text);
    Curl().free(text);
    return copy;
}

/// The address in curl's normalised form, or why it cannot be asked for.
std::string Normalise(const std::string& url, std::string& error) {
    const std::string_view trimmed = Trim(url);
    if (trimmed.empty()) {
        error = "no address was given";
        return {};
    }
    if (!Curl().missing.empty()) {
        error = "the web cannot be reached: " + Curl().missing;
        return {};
    }
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl().url(), Curl().url_cleanup);
    const std::string escaped = EscapeLoosely(trimmed);
    if (const CURLUcode code = Curl().url_set(parsed.get(), CURLUPART_URL, escaped.c_str(), 0)) {
        error = fmt::format("\"{}\" is not a web address: {}", WebClient::ForLog(url),
                            Curl().url_strerror(code));
        return {};
    }
    const std::string scheme = ToLower(UrlPart(parsed.get(), CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") {
        error = fmt::format("\"{}\" is not a web address: only http and https are spoken",
                            WebClient::ForLog(url));
        return {};
    }
    if (UrlPart(parsed.get(), CURLUPART_HOST).empty()) {
        error =
            fmt::format("\"{}\" is not a web address: it names no host", WebClient::ForLog(url));
        return {};
    }
    return UrlPart(parsed.get(), CURLUPART_URL);
}

}  // namespace

struct WebClient::Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) Curl().easy_cleanup(easy);
    }

    CURL* easy = nullptr;
    WebResponse response;
    Callback callback;
    std::int64_t frame = 0;  ///< Of the request: the answer comes in a later one.
    char errorText[CURL_ERROR_SIZE] = {};
    /// The body outgrew the cap. Curl's own limit reads only a stated length, which says nothing
    /// of a compressed or chunked answer: the cap is held here, on the decoded bytes.
    bool tooLarge = false;
    std::size_t largestBody = kLargestBody;

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        Bytes& bytes = transfer.response.body;
        const std::size_t length = size * count;
        if (bytes.size() + length > transfer.largestBody) {
            transfer.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        bytes.insert(bytes.end(), data, data + length);
        return length;
    }
};

struct WebClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    std::vector<std::unique_ptr<Transfer>> finished;

    /// Moves what curl has ended to `finished`, without calling back.
    void Collect() {
        int left = 0;
        while (CURLMsg* message = Curl().multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            const auto found = std::find_if(running.begin(), running.end(),
                                            [easy](const auto& t) { return t->easy == easy; });
            Curl().multi_remove_handle(multi, easy);
            if (found == running.end()) continue;
            Transfer& transfer = **found;
            long status = 0;
            Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            transfer.response.status = static_cast<int>(status);
            if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                transfer.response.error =
                    "the answer is larger than " + SizeText(transfer.largestBody);
                Bytes().swap(transfer.response.body);
                LOG_DEBUG("GET {} refused: {}", ForLog(transfer.response.url),
                          transfer.response.error);
            } else if (result != CURLE_OK) {
                transfer.response.error =
                    transfer.errorText[0] ? transfer.errorText : Curl().easy_strerror(result);
                LOG_DEBUG("GET {} failed: {}", ForLog(transfer.response.url),
                          transfer.response.error);
            } else {
                LOG_DEBUG("GET {}: {}, {} bytes", ForLog(transfer.response.url), status,
                          transfer.response.body.size());
            }
            finished.push_back(std::move(*found));
            running.erase(found);
        }
    }

    /// Curl and its TLS library start with the first request that is sent, not with the game:
    /// a game that asks for nothing never loads their tables.
    void Start() {
        if (multi) return;
        Curl().global_init(CURL_GLOBAL_DEFAULT);
        multi = Curl().multi_init();
        if (!multi) {
            Curl().global_cleanup();
            throw Error("the HTTP client cannot start");
        }
    }

    void Perform() {
        if (!multi) return;
        int stillRunning = 0;
        Curl().multi_perform(multi, &stillRunning);
        Collect();
    }
};

WebClient::WebClient() : impl_(std::make_unique<Impl>()) {}

WebClient::~WebClient() {
    for (const auto& transfer : impl_->running)
        Curl().multi_remove_handle(impl_->multi, transfer->easy);
    impl_->running.clear();
    impl_->finished.clear();
    if (!impl_->multi) return;
    Curl().multi_cleanup(impl_->multi);
    Curl().global_cleanup();
}

void WebClient::Get(const std::string& url, const Tracked& owner, Callback callback,
                    float timeoutSeconds, std::size_t largestBody) {
    auto transfer = std::make_unique<Transfer>();
    transfer->largestBody = std::min(largestBody, kLargestBody);
    transfer->callback = owner.WhileAlive(std::move(callback));
    transfer->frame = Clock::main().frame();
    std::string error;
    transfer->response.url = Normalise(url, error);
    if (!error.empty()) {
        // Nothing is sent; the failure still arrives in a later frame, like any other answer.
        LOG_DEBUG("GET refused: {}", error);
        transfer->response.url = url;
        transfer->response.error = std::move(error);
        impl_->finished.push_back(std::move(transfer));
        return;
    }

    if (timeoutSeconds <= 0) timeoutSeconds = kDefaultTimeout;
    impl_->Start();
    const CurlLibrary& curl = Curl();
    CURL* easy = curl.easy_init();
    if (!easy) throw Error("the HTTP client cannot start a request for {}", ForLog(url));
    transfer->easy = easy;
    curl.easy_setopt(easy, CURLOPT_URL, transfer->response.url.c_str());
    curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(timeoutSeconds, kLongestConnect) * 1000));
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(transfer->largestBody));
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl.easy_setopt(easy, CURLOPT_USERAGENT, "Zilun");
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl.multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        throw Error("the HTTP client cannot start a request for {}", ForLog(url));
    }
    impl_->running.push_back(std::move(transfer));
    // Starts the connection now, so that the transfer runs while the frame goes on.
    impl_->Perform();
}

std::string WebClient::ForLog(std::string_view url) {
    static constexpr std::array<std::string_view, 4> kSecret = {"client_secret", "tok",
                                                                "access_token", "sign"};
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, query));
    std::size_t at = query;
    while (at < url.size()) {
        // One parameter, with the '?' or '&' before it.
        const std::size_t end = std::min(url.find('&', at + 1), url.size());
        const std::string_view parameter = url.substr(at, end - at);
        const std::size_t equals = parameter.find('=');
        const std::string_view name = parameter.substr(1, equals - 1);
        const bool secret = equals != std::string_view::npos &&
                            std::find(kSecret.begin(), kSecret.end(), name) != kSecret.end();
        out +=
            secret ? std::string(parameter.substr(0, equals + 1)) + "***" : std::string(parameter);
        at = end;
    }
    return out;
}

std::string WebClient::SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    if (bytes % (kKiB * kKiB) == 0) return fmt::format("{} MiB", bytes / (kKiB * kKiB));
    if (bytes % kKiB == 0) return fmt::format("{} KiB", bytes / kKiB);
    return fmt::format("{} bytes", bytes);
}

std::string WebClient::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            AppendEscaped(out, c);
        }
    }
    return out;
}

bool WebClient::isBusy() const { return !impl_->running.empty() || !impl_->finished.empty(); }

void WebClient::WaitForTransfers() {
    while (true) {
        impl_->Perform();
        if (impl_->running.empty()) return;
        Curl().multi_poll(impl_->multi, nullptr, 0, 100, nullptr);
    }
}

void WebClient::Poll() {
    if (!impl_->running.empty()) impl_->Perform();
    if (impl_->finished.empty()) return;

    const std::int64_t frame = Clock::main().frame();
    std::vector<std::unique_ptr<Transfer>> due;
    std::erase_if(impl_->finished, [&](std::unique_ptr<Transfer>& transfer) {
        if (transfer->frame >= frame) return false;
        due.push_back(std::move(transfer));
        return true;
    });
    // A callback may ask for more; those go to the lists, not to this loop.
    for (const auto& transfer : due) {
        RunHandler("WebClient", ForLog(transfer->response.url),
                   [&] { transfer->callback(transfer->response); });
    }
}

}  // namespace zilun
