#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/singleton.h"
#include "services/bridge/ad_bridge.h"

namespace zilun {

class HttpRequest;
class Json;

/// One advert network with its ids and unit keys per advert kind; "0" for a key never given. In a
/// priority list only `source` is set.
struct AdInfo {
    std::string source;
    std::string appid;
    std::string appkey;
    std::string key_splash;
    std::string key_splash_insert;
    std::string key_banner;
    std::string key_insert;
    std::string key_native;
    std::string key_video;
    std::string key_insert_video;
};

using AdInfoPtr = std::shared_ptr<AdInfo>;

/// Reads the three advert files: the app's own list of networks, the common one (the network of
/// each kind, and more networks), and the priority lists of the fallback walk.
class AdConfigParser {
public:
    // Advert kinds: the index of every per-kind table.
    static constexpr int SOURCE_TYPE_SPLASH = 0;
    static constexpr int SOURCE_TYPE_BANNER = 1;
    static constexpr int SOURCE_TYPE_INSERT = 2;
    static constexpr int SOURCE_TYPE_SPLASH_INSERT = 3;
    static constexpr int SOURCE_TYPE_NATIVE = 4;
    static constexpr int SOURCE_TYPE_VIDEO = 5;
    static constexpr int SOURCE_TYPE_INSERT_VIDEO = 6;  ///< A unit key only.

    static constexpr const char* COUNTRY_CN = "cn";
    static constexpr const char* COUNTRY_OTHER = "other";
    static constexpr const char* SPLASH_TYPE_SPLASH = "splash";
    static constexpr const char* SPLASH_TYPE_INSERT = "splash_insert";

    using OnAdConfigFinishedDelegate = std::function<void(AdConfigParser& ad)>;

    /// The network of each kind; the defaults hold until the common file is read.
    std::string adSourceSplash = "admob";
    std::string adSourceSplashInsert = "admob";
    std::string adSourceInsert = "admob";
    std::string adSourceBanner = "admob";
    std::string adSourceNative = "gdt";
    std::string adSourceVideo = "unity";

    OnAdConfigFinishedDelegate callback;
    /// The app's own networks first, then the common file's that are not listed yet.
    std::vector<AdInfoPtr> listPlatform;
    std::vector<AdInfoPtr> listPriorityBanner;
    std::vector<AdInfoPtr> listPriorityInsert;
    std::vector<AdInfoPtr> listPrioritySplash;
    std::vector<AdInfoPtr> listPrioritySplashInsert;
    std::vector<AdInfoPtr> listPriorityVideo;
    std::vector<AdInfoPtr> listPriorityNative;
    // The fallback cursor of each kind: an index into its priority list.
    int indexPriorityBanner = 0;
    int indexPriorityInsert = 0;
    int indexPrioritySplash = 0;
    int indexPrioritySplashInsert = 0;
    int indexPriorityVideo = 0;
    int indexPriorityNative = 0;

    /// Reads all three files; `url` is only logged. A missing file or key throws.
    void StartParseConfig(const std::string& url);
    void ParseJsonDataApp();
    void ParseJsonDataCommon();
    void ParseJsonPriority();
    /// The app file's bytes, from `source`, which an error names: its networks, then `callback`.
    void ParseData(ByteSpan data, const std::string& source);
    void ParsePlatformData(const Json& rootData);
    static void ParsePriorityItem(std::vector<AdInfoPtr>& list, const char* key, const Json& json);
    /// The key's text, or "0" when it is absent.
    static std::string GetJsonKey(const Json& data, const char* key);
    bool IsInPlatformList(const std::string& src) const;
    AdInfoPtr GetAdInfo(const std::string& source) const;
    /// The list of kinds 0 to 5; null for any other.
    std::vector<AdInfoPtr>* GetListPriority(int type);
    int* GetIndexPriority(int type);
    /// Always on Android, where the Chinese files are read.
    static bool IsInChina();
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    void OnConfiFinish();

    /// "ConfigDataCommon/adconfig/" + region + "/" + file.
    static std::string CommonPath(const char* file);
};

/// The advert configuration of this build, read at its first use, with the networks registered
/// with the plug-in. It answers the advert front: the network of a kind, a network's keys, and the
/// next network after a failure.
class AdConfig : public Singleton<AdConfig> {
public:
    /// Reads the files and registers every network. A read error ends it there, leaving the
    /// networks unregistered, and is kept in `readError`.
    void Init();

    std::string GetAdSource(int type) const;
    /// "0" for a network that no file lists.
    std::string GetAppId(const std::string& source) const;
    /// "0" for a network that no file lists, or a kind outside 0 to 6.
    std::string GetAdKey(const std::string& source, int type) const;
    /// Sets the kind's cursor to the first place of `src` in its list; an unlisted one leaves it.
    void InitPriority(const std::string& src, int type);
    /// Advances the kind's cursor; the network there, or null past the end.
    AdInfoPtr GetNextPriority(int type);

    void InitSDK() const;
    void SetNoAdDay(int day) const;
    void SetEnableAdSplash(bool enable) const;
    void SetAdSource(int type, const std::string& source) const;
    void SetAppId(const std::string& source, const std::string& appid) const;
    void SetAdKey(const std::string& source, int type, const std::string& key) const;
    void SetConfig(int type, const std::string& source, const std::string& appid,
                   const std::string& adkey) const;
    void AdSplashSetConfig(const std::string& source, const std::string& appId,
                           const std::string& appKey, const std::string& type) const;
    void AdSplashInsertSetConfig(const std::string& source, const std::string& appId,
                                 const std::string& appKey, const std::string& type) const;
    void AdSplashInitAd(const std::string& source, int type) const;
    void AdSplashShow() const;

    AdConfigParser adConfigParser;
    std::unique_ptr<AdConfigBasePlatformWrapper> platformWrapper;
    /// Why the configuration stopped short; empty when it was read whole.
    std::string readError;
};

}  // namespace zilun
