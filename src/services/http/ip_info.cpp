#include "services/http/ip_info.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "framework/app/settings/common.h"
#include "services/http/service_settings.h"

namespace zilun {

bool IPInfo::isInChina() { return Common::GetBool(Key_IP_IN_CHINA, true); }

void IPInfo::StartParserInfo() {
    if (isParseFinished) return;
    httpReq =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    httpReq->largestAnswer = AnswerCap::kCountry;
    httpReq->Get(ServiceSettings::main().Url("country", "/json"));
}

void IPInfo::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess, const Bytes* data) {
    if (isSuccess) ParseDataIpApiCom(data);
}

bool IPInfo::ReadPlace(const Bytes* data, const char* provinceKey) {
    if (!data) {
        LOG_DEBUG("IPInfo ParseData data is null");
        return false;
    }
    try {
        const Json root = Json::Parse(AsText(*data), "country answer");
        if (!root.isObject() || !root.Has("country")) return false;
        country = root["country"].AsString();
        city = root.GetString("city");
        province = root.GetString(provinceKey);
    } catch (const Error& error) {
        LOG_WARNING("IPInfo: unreadable answer: {}", error.what());
        return false;
    }
    isParseFinished = true;
    return true;
}

void IPInfo::ParseDataIpApiCom(const Bytes* data) {
    if (ReadPlace(data, "region")) UpdateInfo(ToLower(*country) == "china");
}

void IPInfo::ParseDataSina(const Bytes* data) {
    if (ReadPlace(data, "province")) UpdateInfo(*country == "中国");
}

void IPInfo::UpdateInfo(bool isChina) const {
    LOG_DEBUG("isChina: country:{} isChina={}", country.value_or(""), isChina);
    Common::SetIpInChina(isChina);
    Common::SetBool(Key_IP_IN_CHINA, isChina);
    LOG_DEBUG("read: isChina={} value={}", isInChina(),
              Preferences::main().GetInt(Key_IP_IN_CHINA, 1));
}

}  // namespace zilun
