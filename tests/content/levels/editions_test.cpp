/*
 * Starts the engine on the stores of each shipped edition and walks through every place and every
 * level in it. LevelManager gives the places and their lists, and GameLevelParse completes each
 * level before it is checked. An edition that has not been built is skipped, not failed.
 */
#include <filesystem>

#include "content/db/dictionary/db_idiom.h"
#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "host/db_interface_host/register_db_interface_host.h"
#include "host/host.h"
#include "support/engine_fixture.h"

namespace zilun {

namespace {

/// The stores that the asset build made for each edition, beside the test programs.
Path EditionsFolder() {
    // The link /proc/self/exe is resolved to the program's real path and two names are cut off:
    // /out/tests/prog becomes /out, and the result /out/editions.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "editions";
}

}  // namespace

/// Every level of every place of a shipped edition gives its letters and its answers.
class EditionTest : public EngineFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditionTest, EveryLevelHasLettersAndAnswers) {
    const Path edition = EditionsFolder() / GetParam();
    if (!std::filesystem::exists(edition)) GTEST_SKIP() << "the asset build has not run";
    EngineOptions options;
    options.resourceFolders = {edition / "resources"};
    options.assetFolders = {edition / "assets"};
    options.language = SystemLanguage::Chinese;
    StartEngine(std::move(options));
    RegisterHost(HostInfo{"Zilun", "1.0.0", "com.keltra.zilun", "taptap"});
    RegisterDBInterfaceHost(JavaRegistry::main());

    LevelManager& levels = LevelManager::main();
    // Without this check an edition with no places would pass, since the loop below would never
    // run.
    ASSERT_GT(levels.placeTotal(), 0);
    for (int place = 0; place < levels.placeTotal(); ++place) {
        const ItemInfoPtr info = levels.GetPlaceItemInfo(place);
        // Place and level ids are added to any failure inside the loops, which otherwise would not
        // say which level is wrong.
        SCOPED_TRACE(info->id);
        const ItemList list = levels.GetGuankaListOfPlace(place);
        EXPECT_FALSE(list.empty());
        for (const ItemInfoPtr& item : list) {
            const auto level = std::static_pointer_cast<WordItemInfo>(item);
            GameLevelParse::main().ParseItem(level);
            SCOPED_TRACE(level->id);
            EXPECT_FALSE(level->listLetter.empty());
            EXPECT_FALSE(level->listAnswer.empty());
            for (const std::string& answer : level->listAnswer) EXPECT_FALSE(answer.empty());
            if (info->gameId == "Idiom") {
                // The cast is to a reference, so a record of another type throws and fails the
                // test. An empty translation means that the idiom was not found.
                EXPECT_FALSE(dynamic_cast<const IdiomItemInfo&>(*level->dbInfo).translation.empty())
                    << "not in the idiom dictionary";
            }
        }
    }
}

// The values are both the folder names under editions and the suffixes of the test names.
INSTANTIATE_TEST_SUITE_P(Shipped, EditionTest,
                         ::testing::Values("idiom", "kids", "poem", "riddle", "words"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace zilun
