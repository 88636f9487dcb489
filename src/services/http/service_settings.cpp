#include "services/http/service_settings.h"

#include "engine/base/json.h"
#include "engine/net/web_client.h"
#include "framework/app/files/file_util.h"

namespace zilun {

void ServiceSettings::Init() {
    if (!FileUtil::FileIsExistAsset(FILE)) return;
    if (const auto text = FileUtil::ReadStringAsset(FILE)) *this = Parse(*text);
}

ServiceSettings ServiceSettings::Parse(std::string_view text) {
    ServiceSettings settings;
    const Json root = Json::Parse(text, FILE);
    if (const auto hosts = root.Find("hosts")) {
        for (const std::string& key : hosts->Keys()) {
            std::string origin = (*hosts)[key].AsString();
            while (!origin.empty() && origin.back() == '/') origin.pop_back();
            settings.hosts_[key] = std::move(origin);
        }
    }
    if (const auto lists = root.Find("app_lists")) {
        for (const std::string& key : lists->Keys()) {
            const Json list = (*lists)[key];
            settings.appLists_[key] = {list.GetString("sign"), list.GetString("t")};
        }
    }
    settings.adBannerList_ = {root.GetString("sign"), root.GetString("t")};
    if (const auto speech = root.Find("speech")) {
        settings.speechClientId = speech->GetString("client_id");
        settings.speechClientSecret = speech->GetString("client_secret");
        settings.speechCuid = speech->GetString("cuid");
    }
    return settings;
}

std::string ServiceSettings::Host(std::string_view key) const {
    const auto found = hosts_.find(key);
    return found == hosts_.end() ? "" : found->second;
}

ServiceSettings::Signature ServiceSettings::AppList(std::string_view list) const {
    const auto found = appLists_.find(list);
    return found == appLists_.end() ? Signature() : found->second;
}

std::string ServiceSettings::SignedListUrl(std::string_view path,
                                           const Signature& signature) const {
    return Url("cloud", std::string(path) + "?sign=" + WebClient::Escape(signature.sign) +
                            "&t=" + WebClient::Escape(signature.t));
}

std::string ServiceSettings::Url(std::string_view key, std::string_view pathAndQuery) const {
    const std::string origin = Host(key);
    if (origin.empty()) return "";
    return origin + std::string(pathAndQuery);
}

void ServiceSettings::Reload() {
    ServiceSettings& settings = main();
    settings = ServiceSettings();
    settings.Init();
}

}  // namespace zilun
