// Poem files, read for the one level of a poem place under the app key "Poem".
#include "level_setup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zilun::fuzz::WriteConfiguration(
        "Poem", R"({"places": [{"id": "p", "game": "Poem", "gameId": "Poem"}]})");
    zilun::fuzz::Stores::main().WriteAsset("GameRes/guanka/item_p.json",
                                           R"({"items": [{"id": "x"}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zilun;
    fuzz::Stores& stores = fuzz::Stores::main();
    stores.WriteAsset("GameRes/guanka/poem/x.json", fuzz::Text(data, size));
    stores.Restart();
    fuzz::ReadPlace(0);
    return 0;
}
