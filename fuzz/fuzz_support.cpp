/*
 * Gives the fuzz targets one set of temporary store folders and one engine per process. A target
 * writes its files, calls Restart to get an engine that starts with them in place, and runs its
 * readers under Refusable, whose refusals are printed or dropped here. No engine exists until the
 * first Restart, though files can be written before it.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/log.h"

namespace zilun::fuzz {

namespace {

void Write(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

bool Verbose() {
    // Looked up once per process. Only the variable's presence counts, so a value of "0" turns the
    // output on too.
    static const bool verbose = std::getenv("ZILUN_FUZZ_VERBOSE") != nullptr;
    return verbose;
}

void NoteRefusal(const Error& error) {
    if (Verbose()) std::fprintf(stderr, "refused: %s\n", error.what());
}

Stores& Stores::main() {
    // Never destroyed: the engine's singletons are gone by the time static objects end, so the
    // last engine is left running and only the folders are removed at exit.
    static Stores* stores = new Stores;
    return *stores;
}

Stores::Stores() {
    std::string pattern = "/dev/shm/zilun-fuzz-XXXXXX";
    // mkdtemp writes the real name over the six X's in place, so `pattern` names the new folder
    // from here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    for (const char* folder : {"resources", "assets", "data"}) {
        std::filesystem::create_directories(root_ / folder);
    }
    if (!Verbose()) Log::Redirect([](LogLevel, std::string_view) {});
    // atexit takes a plain function, which can capture nothing, so the folder is reached through
    // main(). The error code keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(main().root_, error);
    });
}

void Stores::WriteResource(std::string_view path, std::string_view bytes) const {
    Write(root_ / "resources" / path, bytes);
}

void Stores::WriteAsset(std::string_view path, std::string_view bytes) const {
    Write(root_ / "assets" / path, bytes);
}

Engine& Stores::Restart() {
    // The old engine must be gone before its data folder is removed and before the next is built;
    // the assignment below alone would construct the new one while the old still ran.
    engine_.reset();
    std::error_code error;
    // Takes the cache along, as it lies inside. Resources and assets stay, so configuration
    // written once serves every later start.
    std::filesystem::remove_all(root_ / "data", error);
    EngineOptions options;
    options.platform = Platform::DesktopPlayer;
    options.headless = true;
    options.seed = 1;
    options.language = SystemLanguage::Chinese;
    options.resourceFolders = {root_ / "resources"};
    options.resourceFolders.insert(options.resourceFolders.end(), moreResources_.begin(),
                                   moreResources_.end());
    options.assetFolders = {root_ / "assets"};
    options.dataFolder = root_ / "data";
    options.cacheFolder = root_ / "data" / "cache";
    engine_ = std::make_unique<Engine>(std::move(options));
    return *engine_;
}

void WriteConfiguration(std::string_view appKey, std::string_view placeList) {
    const Stores& stores = Stores::main();
    // The key is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    stores.WriteResource(
        "ConfigData/config/config_common.json",
        R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": ")" + std::string(appKey) + "\"}");
    for (const char* name : {"config_android", "config_ios"}) {
        stores.WriteResource(std::string("ConfigData/config/") + name + ".json",
                             R"({"APPID": {}, "SHARE": {"HAVE_SHARE": false, "platform": []}})");
    }
    stores.WriteAsset("GameData/common/channel.json", R"({"channel_android": "taptap"})");
    stores.WriteResource("ConfigDataCommon/language/language.csv", "KEY,CN,EN\nSTR_C,通,C\n");
    stores.WriteResource("ConfigData/language/language.csv", "KEY,CN,EN\nSTR_M,主,M\n");
    stores.WriteAsset("GameRes/language/language.csv", "KEY,CN,EN\nSTR_G,关,G\n");
    stores.WriteAsset("GameRes/place/place_list.json", placeList);
}

}  // namespace zilun::fuzz
