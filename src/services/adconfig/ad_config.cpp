/*
 * Turns the advert JSON files into a list of networks, a source per advert kind and a fallback
 * order per kind, then registers the networks with the platform plug-in and answers lookups about
 * them. AdConfig::Init drives it: the parser reads the app, common and priority files in that
 * order, and only a complete read leads to registration. The parser throws on a bad file and Init
 * catches the Error. Afterwards InitPriority and GetNextPriority share one cursor per kind to walk
 * the fallback order.
 */
#include "services/adconfig/ad_config.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "framework/app/config/config.h"
#include "framework/app/consts/app_common.h"
#include "framework/app/files/file_util.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"
#include "services/http/http_request.h"
#include "services/http/ip_info.h"

namespace zilun {

namespace {

/// The per-kind words of the file names: "android", "ios" or "win".
const char* PlatformWord() {
    if (Common::isiOS()) return "ios";
    if (Common::isWinUWP()) return "win";
    // Whatever is neither iOS nor Windows UWP ends here, so any other platform reads the "android"
    // files too.
    return "android";
}

Json ReadJson(const std::optional<std::string>& text, const std::string& path) {
    if (!text) {
        throw Error("{}: the advert configuration file is {}", path,
                    FileUtil::MissingOrEmpty(path));
    }
    return Json::Parse(*text, path);
}

/// The kinds and keys in the order they are registered with the plug-in.
struct Registration {
    int type;
    std::string AdInfo::*key;
};
constexpr Registration kRegistrations[] = {
    {AdConfigParser::SOURCE_TYPE_BANNER, &AdInfo::key_banner},
    {AdConfigParser::SOURCE_TYPE_INSERT, &AdInfo::key_insert},
    {AdConfigParser::SOURCE_TYPE_SPLASH_INSERT, &AdInfo::key_splash_insert},
    {AdConfigParser::SOURCE_TYPE_SPLASH, &AdInfo::key_splash},
    {AdConfigParser::SOURCE_TYPE_NATIVE, &AdInfo::key_native},
    {AdConfigParser::SOURCE_TYPE_VIDEO, &AdInfo::key_video},
    {AdConfigParser::SOURCE_TYPE_INSERT_VIDEO, &AdInfo::key_insert_video},
};

}  // namespace

// The parser.

bool AdConfigParser::IsInChina() { return Common::isAndroid() || IPInfo::isInChina(); }

// On Android, which counts as China whatever the IP lookup says, "ad_config_common_android.json"
// becomes "ConfigDataCommon/adconfig/cn/ad_config_common_android.json"; elsewhere the lookup picks
// "cn" or "other".
std::string AdConfigParser::CommonPath(const char* file) {
    return std::string("ConfigDataCommon/adconfig/") + (IsInChina() ? COUNTRY_CN : COUNTRY_OTHER) +
           "/" + file;
}

void AdConfigParser::StartParseConfig(const std::string& url) {
    LOG_DEBUG("StartParseConfig:{}", url);
    // Emptied first because a source already listed is skipped: without this, a second read would
    // keep the old ids and keys.
    listPlatform.clear();
    // The app file goes before the common one so that its entry wins when both list the same
    // source. An error here also leaves the other two files unread, and the sources per kind at
    // the values they had.
    ParseJsonDataApp();
    ParseJsonDataCommon();
    ParseJsonPriority();
}

void AdConfigParser::ParseJsonDataApp() {
    // For the pad app on iOS this gives "ad_config_ios_hd.json"; the common and priority files
    // have no "_hd" form.
    const std::string name = std::string("ad_config_") + PlatformWord() +
                             (AppCheckGate::appForPad() ? "_hd" : "") + ".json";
    const std::string path = std::string("GameData/adconfig/") + name;
    const auto data = FileUtil::ReadDataAuto(path);
    if (!data) {
        throw Error("{}: the advert configuration file is {}", path,
                    FileUtil::MissingOrEmpty(path));
    }
    ParseData(*data, path);
}

// Serves both the packaged app file and a download. Within StartParseConfig the callback runs
// before the common and priority files are read, so a listener then sees the app's networks but
// not yet the sources or lists of those files.
void AdConfigParser::ParseData(ByteSpan data, const std::string& source) {
    const Json root = Json::Parse(AsText(data), source);
    ParsePlatformData(root);
    if (callback) callback(*this);
}

void AdConfigParser::ParsePlatformData(const Json& rootData) {
    const auto platform = rootData.Find("platform");
    // A file without "platform" adds no networks and is not an error.
    if (!platform) return;
    for (const Json& item : platform->Elements()) {
        const std::string& source = item["source"].AsString();
        // The first entry of a source wins, within one file and across files; a later one is
        // dropped whole, not merged.
        if (IsInPlatformList(source)) continue;
        auto info = std::make_shared<AdInfo>();
        info->source = source;
        // These three, like the source, must be present in an entry that is not skipped; the keys
        // below fall back to "0" through GetJsonKey.
        info->appid = item["appid"].AsString();
        info->key_banner = item["key_banner"].AsString();
        info->key_insert = item["key_insert"].AsString();
        info->appkey = GetJsonKey(item, "appkey");
        info->key_splash = GetJsonKey(item, "key_splash");
        info->key_splash_insert = GetJsonKey(item, "key_splash_insert");
        info->key_native = GetJsonKey(item, "key_native");
        info->key_video = GetJsonKey(item, "key_video");
        info->key_insert_video = GetJsonKey(item, "key_insert_video");
        listPlatform.push_back(std::move(info));
    }
}

void AdConfigParser::ParseJsonDataCommon() {
    const std::string path =
        CommonPath((std::string("ad_config_common_") + PlatformWord() + ".json").c_str());
    const Json root = ReadJson(FileUtil::ReadStringFromResources(path), path);
    const Json source = root["ad_source"];
    adSourceSplash = source["source_splash"].AsString();
    adSourceSplashInsert = source["source_splash_insert"].AsString();
    adSourceInsert = source["source_insert"].AsString();
    adSourceBanner = source["source_banner"].AsString();
    // Native and video may be left out, unlike the four above, and then keep their present value,
    // which at the first read is "gdt" and "unity".
    if (source.Has("source_native")) adSourceNative = source["source_native"].AsString();
    if (source.Has("source_video")) adSourceVideo = source["source_video"].AsString();
    ParsePlatformData(root);
}

void AdConfigParser::ParseJsonPriority() {
    const std::string path =
        CommonPath((std::string("ad_config_priority_") + PlatformWord() + ".json").c_str());
    const Json root = ReadJson(FileUtil::ReadStringFromResources(path), path);
    // The order of the entries in each array is the order of the fallback walk. The cursors are
    // not touched here, so a reread leaves them at their places.
    ParsePriorityItem(listPriorityBanner, "priority_banner", root);
    ParsePriorityItem(listPriorityInsert, "priority_insert", root);
    ParsePriorityItem(listPrioritySplash, "priority_splash", root);
    ParsePriorityItem(listPrioritySplashInsert, "priority_splash_insert", root);
    ParsePriorityItem(listPriorityVideo, "priority_video", root);
    ParsePriorityItem(listPriorityNative, "priority_native", root);
}

void AdConfigParser::ParsePriorityItem(std::vector<AdInfoPtr>& list, const char* key,
                                       const Json& json) {
    list.clear();
    for (const Json& item : json[key].Elements()) {
        auto info = std::make_shared<AdInfo>();
        // The ids stay empty here, not "0"; take the source to GetAdInfo or GetAdKey to get them.
        info->source = item["source"].AsString();
        list.push_back(std::move(info));
    }
}

std::string AdConfigParser::GetJsonKey(const Json& data, const char* key) {
    // "0" is the shared mark for nothing given: GetAppId and GetAdKey return it as well. A key
    // that is present with an empty text stays empty.
    return data.Has(key) ? data[key].AsString() : "0";
}

bool AdConfigParser::IsInPlatformList(const std::string& src) const {
    return GetAdInfo(src) != nullptr;
}

AdInfoPtr AdConfigParser::GetAdInfo(const std::string& source) const {
    for (const AdInfoPtr& info : listPlatform) {
        if (info->source == source) return info;
    }
    return nullptr;
}

std::vector<AdInfoPtr>* AdConfigParser::GetListPriority(int type) {
    switch (type) {
        case SOURCE_TYPE_SPLASH: return &listPrioritySplash;
        case SOURCE_TYPE_BANNER: return &listPriorityBanner;
        case SOURCE_TYPE_INSERT: return &listPriorityInsert;
        case SOURCE_TYPE_SPLASH_INSERT: return &listPrioritySplashInsert;
        case SOURCE_TYPE_NATIVE: return &listPriorityNative;
        case SOURCE_TYPE_VIDEO: return &listPriorityVideo;
        default: return nullptr;
    }
}

int* AdConfigParser::GetIndexPriority(int type) {
    switch (type) {
        case SOURCE_TYPE_SPLASH: return &indexPrioritySplash;
        case SOURCE_TYPE_BANNER: return &indexPriorityBanner;
        case SOURCE_TYPE_INSERT: return &indexPriorityInsert;
        case SOURCE_TYPE_SPLASH_INSERT: return &indexPrioritySplashInsert;
        case SOURCE_TYPE_NATIVE: return &indexPriorityNative;
        case SOURCE_TYPE_VIDEO: return &indexPriorityVideo;
        default: return nullptr;
    }
}

void AdConfigParser::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess,
                                           const Bytes* data) {
    // A success with null data counts as a failure and takes the packaged file. Neither way clears
    // listPlatform, so sources already listed keep their entries.
    if (isSuccess && data) {
        LOG_DEBUG("StartParseConfig:OnHttpRequestFinished Success");
        ParseData(*data, "the downloaded advert configuration");
    } else {
        ParseJsonDataApp();
    }
}

void AdConfigParser::OnConfiFinish() {
    if (callback) callback(*this);
}

// The configuration.

void AdConfig::Init() {
    platformWrapper = AdConfigPlatformWrapper::platform();
    try {
        adConfigParser.StartParseConfig(AppCommon::urlAdConfig());
        // Each network is registered for all seven kinds before the next one has its turn: two
        // networks make 14 calls. An optional key that was not given is still registered, as "0".
        for (const AdInfoPtr& info : adConfigParser.listPlatform) {
            for (const Registration& registration : kRegistrations) {
                platformWrapper->InitPlatform(info->source, registration.type, info->appid,
                                              info->appkey, (*info).*registration.key);
            }
        }
        platformWrapper->SetNoAdDay(Config::main().NO_AD_DAY());
        platformWrapper->SetEnableAdSplash(true);
    } catch (const Error& error) {
        // What was read before the error stays: if the priority file fails, GetAppId still answers
        // from the networks of the other two files, though none was registered. Only Error is
        // caught here.
        readError = error.what();
        LOG_ERROR("the adverts are left unset: {}", readError);
    }
}

std::string AdConfig::GetAdSource(int type) const {
    // This channel overrides the files for every kind, even after a failed read.
    if (Config::main().channel() == "inmobi") return "inmobi";
    const AdConfigParser& p = adConfigParser;
    switch (type) {
        case AdConfigParser::SOURCE_TYPE_SPLASH: return p.adSourceSplash;
        case AdConfigParser::SOURCE_TYPE_INSERT: return p.adSourceInsert;
        case AdConfigParser::SOURCE_TYPE_SPLASH_INSERT: return p.adSourceSplashInsert;
        case AdConfigParser::SOURCE_TYPE_NATIVE: return p.adSourceNative;
        case AdConfigParser::SOURCE_TYPE_VIDEO: return p.adSourceVideo;
        // Banner, kind 6 and any unknown number all get the banner source.
        default: return p.adSourceBanner;
    }
}

std::string AdConfig::GetAppId(const std::string& source) const {
    const AdInfoPtr info = adConfigParser.GetAdInfo(source);
    return info ? info->appid : "0";
}

std::string AdConfig::GetAdKey(const std::string& source, int type) const {
    const AdInfoPtr info = adConfigParser.GetAdInfo(source);
    // "0" can mean an unlisted network, an unknown kind or a key left out; the caller cannot tell
    // which from the result.
    if (!info) return "0";
    switch (type) {
        case AdConfigParser::SOURCE_TYPE_SPLASH: return info->key_splash;
        case AdConfigParser::SOURCE_TYPE_BANNER: return info->key_banner;
        case AdConfigParser::SOURCE_TYPE_INSERT: return info->key_insert;
        case AdConfigParser::SOURCE_TYPE_SPLASH_INSERT: return info->key_splash_insert;
        case AdConfigParser::SOURCE_TYPE_NATIVE: return info->key_native;
        case AdConfigParser::SOURCE_TYPE_VIDEO: return info->key_video;
        case AdConfigParser::SOURCE_TYPE_INSERT_VIDEO: return info->key_insert_video;
        default: return "0";
    }
}

void AdConfig::InitPriority(const std::string& src, int type) {
    std::vector<AdInfoPtr>* list = adConfigParser.GetListPriority(type);
    int* index = adConfigParser.GetIndexPriority(type);
    if (!list || !index) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i]->source == src) {
            *index = static_cast<int>(i);
            return;
        }
    }
}

AdInfoPtr AdConfig::GetNextPriority(int type) {
    std::vector<AdInfoPtr>* list = adConfigParser.GetListPriority(type);
    int* index = adConfigParser.GetIndexPriority(type);
    if (!list || !index) return nullptr;
    // Advances before it reads, so the entry at the cursor, taken as already tried, is passed
    // over. With admob, gdt, unity and InitPriority at "gdt", the cursor is 1; the next call gives
    // unity at 2, and the one after moves to 3 and gives null. Without InitPriority the first call
    // gives the entry at 1.
    ++*index;
    LOG_DEBUG("GetNextPriority:listPriority.Count={} type={} idx={}", list->size(), type, *index);
    // At the end the cursor stays beyond the list, so later calls also give null until
    // InitPriority sets it again.
    if (*index < static_cast<int>(list->size())) return (*list)[static_cast<std::size_t>(*index)];
    return nullptr;
}

// This and the methods below forward to the wrapper, so Init must have run. They leave the parser
// alone: after SetAppId or SetAdKey, GetAppId and GetAdKey still answer from the files.
void AdConfig::InitSDK() const { platformWrapper->InitSDK(); }
void AdConfig::SetNoAdDay(int day) const { platformWrapper->SetNoAdDay(day); }
void AdConfig::SetEnableAdSplash(bool enable) const { platformWrapper->SetEnableAdSplash(enable); }
void AdConfig::SetAdSource(int type, const std::string& source) const {
    platformWrapper->SetAdSource(type, source);
}
void AdConfig::SetAppId(const std::string& source, const std::string& appid) const {
    platformWrapper->SetAppId(source, appid);
}
void AdConfig::SetAdKey(const std::string& source, int type, const std::string& key) const {
    platformWrapper->SetAdKey(source, type, key);
}
void AdConfig::SetConfig(int type, const std::string& source, const std::string& appid,
                         const std::string& adkey) const {
    platformWrapper->SetConfig(type, source, appid, adkey);
}
void AdConfig::AdSplashSetConfig(const std::string& source, const std::string& appId,
                                 const std::string& appKey, const std::string& type) const {
    platformWrapper->AdSplashSetConfig(source, appId, appKey, type);
}
void AdConfig::AdSplashInsertSetConfig(const std::string& source, const std::string& appId,
                                       const std::string& appKey, const std::string& type) const {
    platformWrapper->AdSplashInsertSetConfig(source, appId, appKey, type);
}
void AdConfig::AdSplashInitAd(const std::string& source, int type) const {
    platformWrapper->AdSplashInitAd(source, type);
}
void AdConfig::AdSplashShow() const { platformWrapper->AdSplashShow(); }

}  // namespace zilun
