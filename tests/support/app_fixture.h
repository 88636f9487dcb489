#pragma once

#include <string>
#include <string_view>

#include "host/host.h"
#include "support/engine_fixture.h"

namespace zilun {

/// An engine with the host's plug-in classes and the files that the application framework reads
/// at start-up: configuration, channel, string tables, image and colour tables. A test changes one
/// of them with WriteResource or WriteAsset before StartApp.
class AppFixture : public EngineFixture {
protected:
    static constexpr const char* kCommonTable =
        "KEY,CN,EN\n"
        "STR_COMMON_ONLY,公共,Common\n"
        "STR_SHARED,公共表,common table\n";
    static constexpr const char* kMainTable =
        "KEY,CN,EN\n"
        "APP_NAME,字轮,Zilun\n"
        "APP_NAME_HD,字轮HD,Zilun HD\n"
        "STR_SHARED,主表,main table\n"
        "STR_MAIN_ONLY,主,Main\n";

    void SetUp() override;

    /// The channel of "GameData/common/channel.json".
    void WriteChannel(std::string_view channel);

    static HostInfo DefaultHost();
    static EngineOptions AndroidOptions(
        SystemLanguage language = SystemLanguage::ChineseSimplified);
    Engine& StartApp(EngineOptions options, HostInfo host = DefaultHost());
    Engine& StartApp() { return StartApp(AndroidOptions()); }
};

}  // namespace zilun
