/*
 * Prepares the folders and the engine for tests of the content, and writes the tables and
 * databases they read. Start() writes the configuration, starts the engine over it and then
 * registers the host and its database classes. It keeps its arguments, so that Restart() can
 * repeat the start over the same folders.
 */
#include "content/content_fixture.h"

#include <sqlite3.h>

#include <filesystem>

#include <fmt/core.h>

#include "content/db/access/sql_text.h"

#include "host/db_interface_host/register_db_interface_host.h"
#include "host/host.h"

namespace zilun {

void ContentFixture::Start(Platform platform, std::string_view appKey) {
    platform_ = platform;
    appKey_ = std::string(appKey);
    // fmt turns doubled braces into single ones and fills the lone pair, so the key "Idiom" ends
    // the file with "APP_NAME_KEYWORD": "Idiom"}. The platform files below are written without fmt
    // and need no doubling.
    WriteResource(
        "ConfigData/config/config_common.json",
        fmt::format(R"({{"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "{}"}})", appKey));
    for (const char* name : {"config_android", "config_ios"}) {
        WriteResource(fmt::format("ConfigData/config/{}.json", name),
                      R"({"APPID": {}, "SHARE": {"HAVE_SHARE": false, "platform": []}})");
    }
    // Written anew at each start, so a test that wants another channel sets channel_ before it
    // calls Start() or Restart().
    WriteAsset("GameData/common/channel.json",
               fmt::format(R"({{"channel_android": "{}"}})", channel_));
    WriteResource("ConfigDataCommon/language/language.csv", "KEY,CN,EN\nSTR_COMMON,通用,Common\n");
    WriteResource("ConfigData/language/language.csv", "KEY,CN,EN\nSTR_MAIN,主表,Main\n");
    EngineOptions options;
    options.platform = platform;
    options.language = SystemLanguage::Chinese;
    StartEngine(std::move(options));
    RegisterHost(HostInfo{"Zilun", "1.0.0", "com.keltra.zilun", channel_});
    RegisterDBInterfaceHost(JavaRegistry::main());
}

void ContentFixture::WriteTable(std::string_view assetPath, std::string_view rows) const {
    WriteAsset(assetPath, fmt::format("KEY,CN,EN\n{}", rows));
}

void ContentFixture::PackDatabase(const std::string& name, const std::string& table,
                                  const std::vector<std::string>& columns,
                                  const std::vector<std::vector<std::string>>& rows) const {
    const Path path = assetFolder() / "GameRes" / name;
    std::filesystem::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    // An existing file is opened, not replaced, and creating a table that is already in it fails.
    // A test that packs the same name again removes the old file first.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string create = "CREATE TABLE " + sql::Identifier(table) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        create += (i ? ", " : "") + sql::Identifier(columns[i]) + " TEXT";
    }
    ASSERT_EQ(sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The insert names no columns, so a row needs one value for each column, in the same order.
    for (const auto& row : rows) {
        ASSERT_EQ(sqlite3_exec(db, sql::Insert(table, row).c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    sqlite3_close(db);
}

}  // namespace zilun
