#include "framework/app/config/config.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/system/application.h"
#include "framework/app/files/file_util.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/language/string_table.h"
#include "framework/app/settings/common.h"

namespace zilun {
namespace {

Json ParseRequired(const std::optional<std::string>& text, const std::string& path) {
    if (!text)
        throw Error("{}: the configuration file is {}", path, FileUtil::MissingOrEmpty(path));
    return Json::Parse(*text, path);
}

}  // namespace

bool JsonUtil::ContainsKey(const std::optional<Json>& data, std::string_view key) {
    return data && data->Has(key);
}

std::string JsonUtil::JsonGetString(const Json& data, std::string_view key,
                                    std::string_view strdefault) {
    return data.GetString(key, strdefault);
}

bool JsonUtil::JsonGetBool(const Json& data, std::string_view key, bool def) {
    return data.GetBool(key, def);
}

int JsonUtil::GetInt(const Json& data, std::string_view key, int def) {
    return data.GetInt(key, def);
}

namespace {

struct RootDirSlot : Singleton<RootDirSlot> {
    std::optional<std::string> root;
};

}  // namespace

void AppsConfig::SetRootDirPC(std::string root) { RootDirSlot::main().root = std::move(root); }

std::string AppsConfig::ROOT_DIR_PC() {
    if (const auto& root = RootDirSlot::main().root) return *root;
    if (Application::main().options().desktopSystem == DesktopSystem::Windows) {
        return "C:/Zilun";
    }
    return (Application::main().options().dataFolder / "projects").string();
}

std::string& Config::osDefault() {
    struct Word : Singleton<Word> {
        std::string value = "ios";
    };
    return Word::main().value;
}

void Config::Init() {
    listAppStore.clear();
    ParseJsonCommon();
    ParseJsonChannel();
    ParseJson(AppCheckGate::appForPad());
}

std::string Config::PlatformFilePath(bool isHd) {
    std::string name;
    if (Common::isAndroid()) {
        name = "config_android";
    } else if (Common::isWinUWP()) {
        name = "config_win";
    } else {
        name = "config_" + osDefault();
    }
    if (isHd) name += "_hd";
    return "ConfigData/config/" + name + ".json";
}

void Config::ParseJsonCommon() {
    if (rootJsonCommon) return;
    rootJsonCommon = ParseRequired(FileUtil::ReadStringFromResources(FILE_COMMON), FILE_COMMON);
}

void Config::ParseJsonChannel() {
    if (rootJsonChannel) return;
    rootJsonChannel = ParseRequired(FileUtil::ReadStringAsset(FILE_CHANNEL), FILE_CHANNEL);
}

void Config::ParseJson(bool ishd) {
    if (rootJson) return;
    const std::string path = PlatformFilePath(ishd);
    const Json root = ParseRequired(FileUtil::ReadStringFromResources(path), path);

    const Json appIds = root["APPID"];
    for (const std::string& key : appIds.Keys()) {
        auto info = std::make_shared<ItemInfo>();
        info->source = key;
        info->appid = appIds[key].AsString();
        LOG_DEBUG("APPID:key={} value={}", key, info->appid);
        listAppStore.push_back(std::move(info));
    }

    const Json share = root["SHARE"];
    for (const Json& platform : share["platform"].Elements()) {
        SharePlatformInfo info{platform["source"].AsString(), platform["id"].AsString(),
                               platform["key"].AsString()};
        if (info.appId == "0") continue;
        listSharePlatform.push_back(info);
        if (info.source == "weixin") {
            listSharePlatform.push_back({"weixinfriend", info.appId, info.appKey});
        } else if (info.source == "qq") {
            listSharePlatform.push_back({"qqzone", info.appId, info.appKey});
        }
    }
    listSharePlatform.push_back({"email", "0", "0"});
    listSharePlatform.push_back({"sms", "0", "0"});

    jsonShare = share;
    rootJson = root;
}

void Config::ReParseJson(bool ishd) {
    rootJson.reset();
    ParseJson(ishd);
}

std::string Config::channel() const {
    if (Common::isAndroid()) return rootJsonChannel->GetString("channel_android", "xiaomi");
    if (Common::isiOS()) return "appstore";
    if (Common::isWeb()) return "fb";
    return "xiaomi";
}

int Config::NO_AD_DAY() const {
    const std::string text = rootJsonCommon->GetString("NO_AD_DAY", "0");
    const int days = Common::isBlankString(text) ? 1 : Common::String2Int(text);
    const std::string store = channel();
    if (store == "taptap" || store == "gp") return 0;
    if ((store == "xiaomi" || store == "huawei") && AppCheckGate::appCheckHasFinished()) return 0;
    return days;
}

bool Config::isHaveShop() const {
    return AppCheckGate::appCheckHasFinished() && GetBoolKeyCommon("HAVE_SHOP", false);
}

bool Config::isHaveIntroduce() const {
    if (Common::isAndroid() || AppCheckGate::appCheckHasFinished()) return false;
    return GetBoolKey("HAVE_INTRODUCE", false);
}

bool Config::isHaveShare() const { return jsonShare->GetBool("HAVE_SHARE", false); }

std::string Config::shareAppUrl() const { return (*rootJsonCommon)["SHARE_APP_URL"].AsString(); }

std::string Config::appId() const {
    return GetAppIdOfStore(Common::isAndroid() ? channel() : "appstore");
}

std::string Config::GetAppIdOfStore(std::string_view store) const {
    return (*rootJson)["APPID"].GetString(store, "0");
}

std::string Config::GetString(std::string_view key, std::string_view def) const {
    return rootJson->GetString(key, def);
}

std::string Config::GetStringCommon(std::string_view key, std::string_view def) const {
    return rootJsonCommon->GetString(key, def);
}

bool Config::GetBoolKey(std::string_view key, bool def) const {
    return rootJson->GetBool(key, def);
}

bool Config::GetBoolKeyCommon(std::string_view key, bool def) const {
    return rootJsonCommon->GetBool(key, def);
}

bool Config::IsHaveKey(std::string_view key) const { return rootJson->Has(key); }

std::string Config::GetShareIdorKey(std::string_view source, std::string_view key) const {
    if (jsonShare && jsonShare->Has(source)) {
        const Json target = (*jsonShare)[source];
        if (target.isObject()) return target[key].AsString();
    }
    for (const SharePlatformInfo& info : listSharePlatform) {
        if (info.source == source) return key == "id" ? info.appId : info.appKey;
    }
    return "0";
}

void Config::AddShareBrother(std::string source, std::string appid, std::string appkey) {
    listSharePlatform.push_back({std::move(source), std::move(appid), std::move(appkey)});
}

std::string Config::GetAppNameJson(bool ishd) const {
    std::string name = Common::appType() + "_" + Common::appKeyName();
    const std::string path = AppsConfig::ROOT_DIR_PC() + "/ProjectConfig/" + Common::appType() +
                             "/" + Common::appKeyName() + "/appname" +
                             (ishd ? "/appname_hd.json" : "/appname.json");
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return name;
    const auto text = FileUtil::ReadStringFromFile(path);
    if (!text) return name;
    const Json root = Json::Parse(*text, path);
    const bool isChinese = LanguageCode(Language::main().GetLanguage()) == "CN";
    std::string platformWord = Common::isAndroid() ? "android" : osDefault();
    const std::string key =
        std::string("APP_NAME_") + (isChinese ? "CN" : "EN") + "_" + ToUpper(platformWord);
    return root.GetString(key, name);
}

}  // namespace zilun
