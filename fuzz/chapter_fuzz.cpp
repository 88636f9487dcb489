// Word-collect chapter files: JSON in a ".txt" file, with letters and answers as "|" lists.
#include "content/levels/parse/game_level_parse.h"
#include "level_setup.h"

// Feeds each input to the word-collect readers as the chapter file of index 0. The place list is
// written once at the start; each run then replaces the chapter, restarts the engine over it,
// reads the place, and parses the list once more directly.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zilun::fuzz::WriteConfiguration(
        "ZezeRazizez",
        R"({"places": [{"id": "c1", "game": "WordList", "gameId": "ZezeRazizez"}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zilun;
    fuzz::Stores& stores = fuzz::Stores::main();
    stores.WriteAsset(LevelParseZezeRazizez::ChapterPath(0), fuzz::Text(data, size));
    stores.Restart();
    fuzz::ReadPlace(0);
    fuzz::Refusable([] {
        GameLevelParse& parse = GameLevelParse::main();
        // Drops the list that ReadPlace may have left, so that a new parse has to fill it before
        // level 0 is used below.
        parse.listGuanka.reset();
        parse.ParseGuankaZezeRazizezList();
        if (parse.listGuanka && !parse.listGuanka->empty()) {
            parse.GetRandomOtherLevelIndex(0);
            parse.UpdateLetterString(0);
        }
    });
    return 0;
}
