#include "services/http/http_request.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/net/web_client.h"
#include "engine/storage/stores.h"
#include "framework/app/settings/common.h"
#include "framework/app/util/util.h"
#include "services/http/service_settings.h"

namespace zilun {

namespace {

/// Written beside its final name and moved into place, so that a reader finds the whole answer or
/// no file at all.
void WriteWhole(const std::filesystem::path& path, const Bytes& body) {
    std::filesystem::path partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) throw Error("cannot write the cache file {}", partial.string());
        out.write(reinterpret_cast<const char*>(body.data()),
                  static_cast<std::streamsize>(body.size()));
        if (!out) throw Error("cannot write the cache file {}", partial.string());
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) throw Error("cannot write the cache file {}: {}", path.string(), error.message());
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
        if (std::filesystem::is_regular_file(file, error) &&
            std::filesystem::file_size(file, error) > 0 && !error) {
            std::ifstream in(file, std::ios::binary);
            if (!in) throw Error("cannot read the cache file {}", file.string());
            const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            isReadFromCatch = true;
            Finish(true, &bytes);
            return;
        }
    }
    LOG_DEBUG("HTTPRequest:url={}", RedactUrl(url));
    WebClient::main().Get(
        url, *this, [this](const WebResponse& response) { OnRequestFinished(response); },
        timeoutSeconds);
}

void HttpRequest::OnRequestFinished(const WebResponse& response) {
    if (!response.error.empty()) {
        LOG_DEBUG("HTTPRequest failed: {}: {}", RedactUrl(response.url), RedactUrl(response.error));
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
