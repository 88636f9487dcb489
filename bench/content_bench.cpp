// Parsing and database speed on generated content: a place of sayings at two sizes, an idiom
// dictionary, and a favourites store.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/db/access/sql_text.h"
#include "content/db/dictionary/db_idiom.h"
#include "content/db/favourites/db_love.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/random.h"
#include "engine/java/java_registry.h"
#include "engine/system/engine.h"
#include "host/db_interface_host/register_db_interface_host.h"
#include "host/host.h"
#include "support/engine_fixture.h"

namespace zilun {

namespace {

constexpr int kSayings = 15'000;
constexpr int kIdioms = 30'000;
constexpr int kFavourites = 10'000;

std::string Sayings(int count) {
    std::string items;
    // An item takes 88 bytes of fixed text in UTF-8, two for the separator and the number twice:
    // 100 bytes for a five-digit number, 102 for six digits. At 110 each, the string does not have
    // to grow and copy itself in the loop.
    items.reserve(static_cast<std::size_t>(count) * 110);
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        // The separator goes before every item but the first, since JSON allows no comma after the
        // last one.
        items += (i ? ",\n" : "") + std::string(R"({"id": "歇后语)") + n +
                 R"(", "xiehouyu": [{"content": "竹篮打水)" + n + R"("}, {"content": "一场空"}]})";
    }
    return R"({"type": "s", "items": [)" + items + "]}";
}

/// Packs the idiom dictionary as the asset build does: text columns, indexes on id and title.
void PackIdioms(const Path& path) {
    std::filesystem::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::string create = "CREATE TABLE TableIdiom (";
    for (const std::string& column : DBIdiom::Columns()) create += column + " TEXT,";
    // The loop leaves a comma after the last column, and this turns it into the closing bracket:
    // "a TEXT,b TEXT," becomes "a TEXT,b TEXT)".
    create.back() = ')';
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    // One transaction holds all the rows. Without it SQLite would commit each of the 30,000
    // inserts on its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < kIdioms; ++i) {
        std::vector<std::string> row(DBIdiom::Columns().size(), "释义文字，较长的一段说明。");
        // The number makes these two values different in every row, while the other columns share
        // one text. LookUpIdiom builds its keys in this same form, "i" and a number below kIdioms,
        // so the two must change together.
        row[0] = "i" + std::to_string(i);
        row[1] = "成语" + std::to_string(i);
        sqlite3_exec(db, sql::Insert("TableIdiom", row).c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // The indexes come after the rows, so that each is built once over the full table and not
    // updated at every insert.
    sqlite3_exec(db, "CREATE INDEX TableIdiom_id ON TableIdiom (id)", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE INDEX TableIdiom_title ON TableIdiom (title)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
}

/// The generated content, written once, and an engine over it on the Android road through the
/// host while a benchmark here runs. The engine ends with the benchmark, for the benchmarks of
/// other files start engines of their own and only one can run at a time.
class Content {
public:
    /// Ends before the program's other statics, which the engine still uses.
    static Content& main() {
        static Content* content = new Content;
        return *content;
    }

    /// Holds the engine for one benchmark.
    class Use {
    public:
        Use() { main().Start(); }
        ~Use() { main().engine_.reset(); }
        // A copy would reset the shared engine when it ended, while the first holder was still
        // using it.
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    };

private:
    // Runs once for each Use. The first run also makes the content, in two halves: the files
    // before the engine exists, the favourites through the running engine.
    void Start() {
        if (!written_) Write();
        EngineOptions options;
        options.headless = true;
        options.resourceFolders = {resources_.path()};
        options.assetFolders = {assets_.path()};
        options.dataFolder = data_.path();
        options.cacheFolder = data_.path() / "cache";
        options.seed = 1;
        engine_ = std::make_unique<Engine>(std::move(options));
        RegisterHost(HostInfo{"Zilun", "1.0.0", "com.keltra.zilun", "taptap"});
        RegisterDBInterfaceHost(JavaRegistry::main());
        // The flag is still false here on the first run, because Write does not set it. Setting it
        // only after the favourites lets one flag guard both halves, and later starts do not add
        // the 10,000 again.
        if (!written_) {
            for (int i = 0; i < kFavourites; ++i) {
                auto saying = std::make_shared<DBInfoXiehouyu>();
                saying->head = "歇后语" + std::to_string(i);
                saying->end = "一场空";
                DBLoveXiehouyu::main().AddItem(saying);
            }
            written_ = true;
        }
        // Reached here so that whatever its first use costs falls outside the timed loops.
        DBIdiom::main();
    }

    void Write() {
        resources_.Write("ConfigData/config/config_common.json",
                         R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "Riddle"})");
        resources_.Write("ConfigData/config/config_android.json",
                         R"({"APPID": {}, "SHARE": {"HAVE_SHARE": false, "platform": []}})");
        resources_.Write("ConfigDataCommon/language/language.csv", "KEY,CN,EN\n");
        resources_.Write("ConfigData/language/language.csv", "KEY,CN,EN\n");
        assets_.Write("GameData/common/channel.json", R"({"channel_android": "taptap"})");
        // The order matters: ParseSayings picks a place by its index, 0 for small and 1 for large.
        assets_.Write("GameRes/place/place_list.json", R"({"places": [
            {"id": "small", "game": "Text", "gameId": "Xiehouyu"},
            {"id": "large", "game": "Text", "gameId": "Xiehouyu"}]})");
        assets_.Write("GameRes/guanka/item_small.json", Sayings(kSayings));
        assets_.Write("GameRes/guanka/item_large.json", Sayings(kSayings * 10));
        PackIdioms(assets_.path() / "GameRes" / "Idiom.db");
        // The content is held by a plain pointer, so nothing else deletes it. Write runs once, and
        // so this is registered once.
        std::atexit([] { delete &main(); });
    }

    // The folders are declared before the engine, so that the engine is destroyed first, while
    // they still exist.
    TemporaryFolder resources_;
    TemporaryFolder assets_;
    TemporaryFolder data_;
    bool written_ = false;
    std::unique_ptr<Engine> engine_;
};

void ParseSayings(benchmark::State& state) {
    const Content::Use content;
    LevelManager::main().placeLevel = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LevelManager::main().ParseGuanka();
        benchmark::DoNotOptimize(LevelManager::main().maxGuankaNum());
    }
    // Iterations times the sayings in the place gives a rate in sayings per second, so the two
    // sizes can be compared directly though one holds ten times as many.
    state.SetItemsProcessed(state.iterations() * LevelManager::main().maxGuankaNum());
}
BENCHMARK(ParseSayings)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("large")
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

void LookUpIdiom(benchmark::State& state) {
    const Content::Use content;
    IdiomItemInfo idiom;
    for (auto _ : state) {
        // A new random key each time keeps the measure from being that of one row asked for again
        // and again. Building the key string is part of the measured time.
        DBIdiom::main().GetItemById(idiom, "i" + std::to_string(Random::main().Range(0, kIdioms)));
        benchmark::DoNotOptimize(idiom.title);
    }
}
BENCHMARK(LookUpIdiom)->Unit(benchmark::kMicrosecond);

void ListFavourites(benchmark::State& state) {
    const Content::Use content;
    DBLove::main().GetDB("Xiehouyu");
    for (auto _ : state) {
        // The list is new in each pass, so growing it from empty and releasing its items are
        // measured too.
        std::vector<ItemInfoPtr> list;
        DBLove::main().GetAllItem(list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(ListFavourites)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zilun
