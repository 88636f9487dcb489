#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/singleton.h"
#include "framework/records/item_info.h"

namespace zilun {

/// A share target with its app id and key.
struct SharePlatformInfo {
    std::string source;
    std::string appId;
    std::string appKey;
};

/// Look-ups with defaults. A value of the wrong type still throws, naming the document and key.
class JsonUtil {
public:
    static bool ContainsKey(const std::optional<Json>& data, std::string_view key);
    static std::string JsonGetString(const Json& data, std::string_view key,
                                     std::string_view strdefault);
    static std::string GetString(const Json& data, std::string_view key,
                                 std::string_view strdefault) {
        return JsonGetString(data, key, strdefault);
    }
    static bool JsonGetBool(const Json& data, std::string_view key, bool def);
    static bool GetBool(const Json& data, std::string_view key, bool def) {
        return JsonGetBool(data, key, def);
    }
    static int GetInt(const Json& data, std::string_view key, int def);
};

/// The desktop tools' project folder.
class AppsConfig {
public:
    /// The one given to SetRootDirPC or, until one is, the machine's own: "C:/Zilun" on Windows,
    /// else the player's folder + "/projects".
    static std::string ROOT_DIR_PC();
    /// The tools' `--root`: every reader of the project folder sees it from here on.
    static void SetRootDirPC(std::string root);
};

/// The configuration: the common file (app family, features, advert-free days, share link), the
/// channel file (the store the build is for) and the file of the platform (store app ids, share
/// targets). All three are required; a missing one, or one that is not JSON, throws from the first
/// use of `main`, naming the file.
class Config : public Singleton<Config> {
public:
    static constexpr const char* FILE_COMMON = "ConfigData/config/config_common.json";
    static constexpr const char* FILE_CHANNEL = "GameData/common/channel.json";

    void Init();

    /// The platform word of the builds that are neither Android nor iOS nor the Windows store.
    static std::string& osDefault();

    /// The file of the platform, "ConfigData/config/config_android.json" on Android, with "_hd"
    /// before the extension for the tablet edition.
    static std::string PlatformFilePath(bool isHd);

    std::string channel() const;
    /// Advert-free days of use: none on "taptap" and "gp", nor once the store-review gate of
    /// "xiaomi" and "huawei" is open.
    int NO_AD_DAY() const;
    bool APP_FOR_KIDS() const { return GetBoolKeyCommon("APP_FOR_KIDS", true); }
    bool Is3D() const { return GetBoolKeyCommon("3D", false); }
    bool isHaveShop() const;
    bool isHaveIntroduce() const;
    bool isHaveShare() const;
    /// Throws when the common file has no share link.
    std::string shareAppUrl() const;
    std::string appId() const;

    std::string GetAppIdOfStore(std::string_view store) const;
    std::string GetString(std::string_view key, std::string_view def) const;
    std::string GetStringCommon(std::string_view key, std::string_view def) const;
    bool GetBoolKey(std::string_view key, bool def) const;
    bool GetBoolKeyCommon(std::string_view key, bool def) const;
    bool IsHaveKey(std::string_view key) const;
    std::string GetShareAppId(std::string_view source) const {
        return GetShareIdorKey(source, "id");
    }
    std::string GetShareAppKey(std::string_view source) const {
        return GetShareIdorKey(source, "key");
    }
    std::string GetShareIdorKey(std::string_view source, std::string_view key) const;

    /// Reads the file of the platform again for the given edition. The store and share lists keep
    /// their entries and get the new ones after them.
    void ReParseJson(bool ishd);
    void AddShareBrother(std::string source, std::string appid, std::string appkey);
    std::string GetAppNameJson(bool ishd) const;

    void ParseJsonCommon();
    void ParseJsonChannel();
    void ParseJson(bool ishd);

    std::vector<SharePlatformInfo> listSharePlatform;
    std::vector<ItemInfoPtr> listAppStore;
    std::optional<Json> rootJson;
    std::optional<Json> rootJsonCommon;
    std::optional<Json> rootJsonChannel;
    std::optional<Json> jsonShare;
};

}  // namespace zilun
