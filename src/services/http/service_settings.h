#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/singleton.h"

namespace zilun {

/// The web hosts and credentials of the services, from "GameData/common/services.json". Every
/// host ships blank, and an address on a blank host is empty, so the request fails at once and
/// nothing is sent.
class ServiceSettings : public Singleton<ServiceSettings> {
public:
    static constexpr const char* FILE = "GameData/common/services.json";

    /// A missing file leaves every host blank; a malformed one throws, naming it.
    void Init();
    /// The settings that `text`, the file's content, holds; a malformed one throws, naming the
    /// file. For a reader that comes before the game's own file access, as the host does.
    static ServiceSettings Parse(std::string_view text);

    /// The origin of a host key ("country", "taptap", "cloud", ...), without a trailing "/".
    std::string Host(std::string_view key) const;
    /// The host's origin followed by `pathAndQuery`; empty when the host is blank.
    std::string Url(std::string_view key, std::string_view pathAndQuery) const;

    /// Read again on the next use, for a test that writes the file.
    static void Reload();

    /// The query values that sign the address of a promotion list; they go together.
    struct Signature {
        std::string sign;
        std::string t;
    };
    /// The signature of the house-banner list.
    const Signature& AdBannerList() const { return adBannerList_; }
    /// The signature of a list of apps ("home", "more_kids", ...); blank when none is set.
    Signature AppList(std::string_view list) const;
    /// The address of the promotion list at `path` on the maker's cloud storage, with its
    /// signature as the query; empty while the host is blank.
    std::string SignedListUrl(std::string_view path, const Signature& signature) const;

    std::string speechClientId;
    std::string speechClientSecret;
    std::string speechCuid;

private:
    std::map<std::string, std::string, std::less<>> hosts_;
    Signature adBannerList_;
    std::map<std::string, Signature, std::less<>> appLists_;
};

}  // namespace zilun
