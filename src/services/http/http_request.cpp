#include "services/http/http_request.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/net/web_client.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "framework/app/settings/common.h"
#include "framework/app/util/util.h"
#include "services/http/service_settings.h"

namespace zilun {

namespace {

/// Written beside its final name and moved into place, so that a reader finds the whole answer or
/// no file at all. The cache only saves a later download: a file that cannot be written (a full
/// disk, something else standing in its place) is logged and left out, and the answer goes on.
void WriteWhole(const std::filesystem::path& path, const Bytes& body) {
    std::filesystem::path partial = path;
    partial += ".part";
    // The streams say only that something failed; errno says what.
    const auto lastError = [] {
        return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    };
    std::error_code error;
    errno = 0;
    if (std::ofstream out(partial, std::ios::binary | std::ios::trunc); !out) {
        error = lastError();
    } else {
        out.write(reinterpret_cast<const char*>(body.data()),
                  static_cast<std::streamsize>(body.size()));
        // Closing flushes: a full disk may only show here.
        out.close();
        if (!out) error = lastError();
    }
    if (!error) std::filesystem::rename(partial, path, error);
    if (!error) return;
    LOG_WARNING("cannot write the cache file {}: {}", path.string(), error.message());
    std::error_code ignored;
    RemoveTree(partial, ignored);
}

}  // namespace

bool HttpRequest::EnableReadFromCache() {
    return Common::isAndroid() || Common::isiOS() || Common::isWinUWP();
}

std::string HttpRequest::GetCatchFilePathOfUrl(const std::string& url) {
    return Common::GetCachePath() + "/" + MD5::GetMD5(url);
}

std::string HttpRequest::GetWebUrlOfAsset(const std::string& filePath) {
    const auto& folders = Application::main().options().assetFolders;
    const std::string root = folders.empty() ? std::string() : folders.front().string();
    return root + "/" + filePath;
}

void HttpRequest::Get(const std::string& url) {
    strUrl = url;
    isReadFromCatch = false;
    const bool useCache = cacheable && !url.empty() && EnableReadFromCache();
    if (useCache) {
        const std::filesystem::path file = GetCatchFilePathOfUrl(url);
        std::error_code error;
        const auto size = std::filesystem::is_regular_file(file, error)
                              ? std::filesystem::file_size(file, error)
                              : 0;
        if (!error && size > 0 && size <= largestAnswer) {
            std::ifstream in(file, std::ios::binary);
            const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (in && !bytes.empty()) {
                isReadFromCatch = true;
                Finish(true, &bytes);
                return;
            }
            // The network still has the answer.
            LOG_WARNING("cannot read the cache file {}", file.string());
        }
    }
    LOG_DEBUG("HTTPRequest:url={}", WebClient::ForLog(url));
    WebClient::main().Get(
        url, *this, [this](const WebResponse& response) { OnRequestFinished(response); },
        timeoutSeconds, largestAnswer);
}

void HttpRequest::OnRequestFinished(const WebResponse& response) {
    if (!response.error.empty()) {
        LOG_DEBUG("HTTPRequest failed: {}: {}", WebClient::ForLog(response.url), response.error);
        Finish(false, nullptr);
        return;
    }
    const bool ok = response.ok();
    if (ok && cacheable && EnableReadFromCache()) {
        WriteWhole(GetCatchFilePathOfUrl(response.url), response.body);
    }
    Finish(ok, &response.body);
}

void HttpRequest::Finish(bool isSuccess, const Bytes* data) {
    if (Callback) Callback(*this, isSuccess, data);
}

}  // namespace zilun
