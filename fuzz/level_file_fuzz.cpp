// Level list files, read by every family's parser in turn, and the level place list itself.
#include "content/levels/parse/game_level_parse.h"
#include "level_setup.h"

namespace {

// One place per family, each with its own copy of the input as its level file.
constexpr const char* kPlaces = R"({"places": [
    {"id": "p0", "game": "Text", "gameId": "Riddle"},
    {"id": "p1", "game": "Text", "gameId": "Xiehouyu"},
    {"id": "p2", "game": "Image", "gameId": "Idiom"},
    {"id": "p3", "game": "Connect", "gameId": "Connect"},
    {"id": "p4", "game": "Text", "gameId": "Words"},
    {"id": "p5", "game": "Text", "gameId": "Poem"}]})";
constexpr int kPlaceCount = 6;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zilun::fuzz::WriteConfiguration("Idiom", kPlaces);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zilun;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::Stores& stores = fuzz::Stores::main();
    for (int i = 0; i < kPlaceCount; ++i) {
        stores.WriteAsset("GameRes/guanka/item_p" + std::to_string(i) + ".json", text);
    }
    stores.Restart();
    for (int i = 0; i < kPlaceCount; ++i) fuzz::ReadPlace(i);
    fuzz::Refusable([] { LevelManager::main().ParseGuankaItemId(0); });
    fuzz::Refusable([] {
        GameLevelParse::main().ParseGuankaItemId(LevelParseBase::GUANKA_ITEM_NUM_ONE_GROUP);
    });

    // The same bytes as a place list.
    fuzz::Refusable([&] {
        LevelParseBase places;
        places.ParsePlaceList(Bytes(data, data + size));
        for (int i = 0; i < 3; ++i) places.GetPlaceItemInfo(i);
    });
    return 0;
}
