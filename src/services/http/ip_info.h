#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/singleton.h"
#include "services/http/http_request.h"

namespace zilun {

/// Which country the player is in, asked of an IP-geolocation service once a run. The answer is
/// kept as a setting that chooses the Chinese or the international advert configuration and store
/// links, and is passed on to the plug-in.
class IPInfo : public Singleton<IPInfo> {
public:
    static constexpr const char* Key_IP_IN_CHINA = "key_ip_in_china";

    /// True until an answer has said otherwise, also before the first answer ever.
    static bool isInChina();

    void StartParserInfo();
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    /// Answers that are not JSON, or lack the keys, change nothing.
    void ParseDataIpApiCom(const Bytes* data);
    void ParseDataSina(const Bytes* data);
    void UpdateInfo(bool isChina) const;

    std::optional<std::string> country;
    std::optional<std::string> city;
    std::optional<std::string> province;
    bool isParseFinished = false;
    std::unique_ptr<HttpRequest> httpReq;

private:
    /// Reads country, city and the key `provinceKey`; false when the answer is unreadable.
    bool ReadPlace(const Bytes* data, const char* provinceKey);
};

}  // namespace zilun
