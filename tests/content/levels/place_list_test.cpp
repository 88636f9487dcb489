/*
 * Checks how the place list is read from JSON and how the current place and level then move
 * through it. Each test writes small files into the fixture's folders, calls Start or Restart, and
 * queries LevelManager, sometimes with the parser, the preferences or the language tables beside
 * it. These are shared singletons: levels are stored per place, and the accessors answer for
 * whatever placeLevel is at that moment. So the order matters, with files written before the read
 * that should find them and placeLevel set before a level is stored or asked for.
 */
#include <filesystem>
#include <limits>

#include "content/content_fixture.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/storage/preferences.h"
#include "framework/app/language/language.h"
#include "support/log_capture.h"

namespace zilun {

namespace {

/// Three places of three, two and one levels.
constexpr const char* kThreePlaces = R"({"places": [
    {"id": "a", "game": "Text", "gameId": "Riddle"},
    {"id": "b", "game": "Text", "gameId": "Riddle"},
    {"id": "c", "game": "Text", "gameId": "Riddle"}]})";

// Builds a level file with ids r0 to r(count-1). The comma goes before each item but the first,
// which keeps the array valid JSON: Riddles(2) gives r0 and r1 with the answers 答0 and 答1. The
// group type "x" later becomes a folder in the picture path.
std::string Riddles(int count) {
    std::string items;
    for (int i = 0; i < count; ++i) {
        items += (i ? "," : "") + std::string(R"({"id": "r)") + std::to_string(i) +
                 R"(", "head": "问", "end": "答)" + std::to_string(i) +
                 R"(", "tips": "", "type": ""})";
    }
    return R"({"type": "x", "items": [)" + items + "]}";
}

// Records the levels it is told to show, so a test can check both their order and how many
// rebuilds took place.
struct Screen : Tracked, GameLevelDelegate {
    void UpdateGuankaLevel(int level) override { shown.push_back(level); }
    std::vector<int> shown;
};

}  // namespace

class PlaceListTest : public ContentFixture {
protected:
    // The id in the place list picks the level file, as in item_a.json for place a. The three
    // counts differ, so maxGuankaNum alone tells whose levels are loaded.
    void WriteThreePlaces() {
        WriteAsset("GameRes/place/place_list.json", kThreePlaces);
        WriteAsset("GameRes/guanka/item_a.json", Riddles(3));
        WriteAsset("GameRes/guanka/item_b.json", Riddles(2));
        WriteAsset("GameRes/guanka/item_c.json", Riddles(1));
    }
};

TEST_F(PlaceListTest, ReadsEachPlaceWithItsDefaults) {
    // "items" is passed over when "places" is present. Place a has both "game" and "game_type" to
    // show that "game" wins, b has only the second, and c has only an id, so its other fields show
    // the defaults.
    WriteAsset("GameRes/place/place_list.json", R"({
        "items": [{"id": "ignored"}],
        "places": [
            {"id": "a", "game": "Image", "game_type": "Text", "gameId": "Idiom", "type": "lock",
             "title": "T", "language": "idiom", "prefab": "AppCommon/Prefab/Game/UIGame"},
            {"id": "b", "game_type": "Text", "type": "video"},
            {"id": "c"}]})");
    // Only b has a picture on disk, so it gets the .png path, while a falls back to the .jpg path
    // although no such file was written.
    WriteAsset("GameRes/place/image/b.png", "png");
    channel_ = "gp";  // the store-review gate stays closed
    Start();
    const ItemList& places = LevelManager::main().ParsePlaceList();
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0]->gameType, "Image");
    EXPECT_EQ(places[0]->gameId, "Idiom");
    EXPECT_EQ(places[0]->title, "T");
    EXPECT_EQ(places[0]->language, "idiom");
    EXPECT_EQ(places[0]->pic, "GameRes/place/image/a.jpg");
    EXPECT_EQ(places[1]->gameType, "Text");
    EXPECT_EQ(places[1]->pic, "GameRes/place/image/b.png");
    EXPECT_EQ(places[1]->icon, places[1]->pic);
    EXPECT_EQ(places[2]->type, "none");
    EXPECT_EQ(places[2]->title, "STR_PLACE_c");
    EXPECT_EQ(places[2]->language, "language");
    EXPECT_EQ(places[2]->index, 2);
    EXPECT_FALSE(places[0]->isAd || places[1]->isAd);
    // The prefab path is shared, not kept per place: a sets it, but it is empty again once c,
    // which names none, has been parsed.
    EXPECT_EQ(GameLevelParse::main().pathGamePrefab, "") << "the last place's value remains";

    EXPECT_EQ(LevelManager::main().GetPlaceItemInfo(-1), nullptr);
    EXPECT_EQ(LevelManager::main().GetPlaceItemInfo(3), nullptr);
    // With nothing stored the player stands at level 0 and the finished index is -1, because 0
    // would already mean that the first level is won.
    EXPECT_EQ(LevelManager::main().gameLevel(), 0);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), -1);
}

TEST_F(PlaceListTest, APlaceListThatGivesNoPlaceIsNamedAndReadAgain) {
    // Each would open a place page with nothing on it.
    const struct {
        const char* file;
        bool resource;  // else an asset
        const char* why;
    } cases[] = {
        {nullptr, false, "missing"},
        {"", false, "empty"},
        {"", true, "empty"},
        {R"({"places": []})", false, "no place"},
    };
    for (const auto& [file, resource, why] : cases) {
        SCOPED_TRACE(why);
        // The case before left a valid asset list behind, so both copies are cleared first. The
        // remove call just returns false when the file does not exist.
        std::filesystem::remove(assetFolder() / "GameRes/place/place_list.json");
        std::filesystem::remove(resourceFolder() / "GameRes/place/place_list.json");
        if (file && resource) WriteResource("GameRes/place/place_list.json", file);
        if (file && !resource) WriteAsset("GameRes/place/place_list.json", file);
        Restart();
        try {
            LevelManager::main().placeTotal();
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("GameRes/place/place_list.json"), message.npos) << message;
            EXPECT_NE(message.find(why), message.npos) << message;
        }
        // There is no Restart before this second read: a failed read must not be kept as an empty
        // list, or the new place would go unseen.
        WriteAsset("GameRes/place/place_list.json", R"({"places": [{"id": "late"}]})");
        EXPECT_EQ(LevelManager::main().placeTotal(), 1) << "the list is read again";
    }
}

TEST_F(PlaceListTest, MarksAdvertPlacesOnlyWhileTheGateIsOpen) {
    WriteAsset(
        "GameRes/place/place_list.json",
        R"({"places": [{"id": "a", "type": "lock"}, {"id": "b", "type": "video"}, {"id": "c"}]})");
    // The channel is left at the fixture's default here, which leaves the gate open. "lock" and
    // "video" then both mark an advert place, while c, with no type, stays free of it.
    Start();
    const ItemList& places = LevelManager::main().ParsePlaceList();
    EXPECT_TRUE(places[0]->isAd);
    EXPECT_TRUE(places[1]->isAd);
    EXPECT_FALSE(places[2]->isAd);
}

TEST_F(PlaceListTest, AWrongTypeNamesTheFileAndKey) {
    // A place that is not an object must not become a place with an empty id.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"places": [{"id": "a"}, {"id": "b", "gameId": 7}, {"id": "c"}]})", "gameId"},
        {R"({"places": [{"id": "a"}, "b", 7, {"id": "c"}]})", "\"places\"[1]"},
        {R"({"items": [{"id": "a"}, {"id": "b"}, null]})", "\"items\"[2]"},
    };
    // The expected part is the key when a field has the wrong type and the list name with the
    // index when an element is no object. In the second case elements 1 and 2 are both wrong and
    // the first is named. The third shows that "items" serves as the list when "places" is absent.
    for (const auto& [file, part] : cases) {
        WriteAsset("GameRes/place/place_list.json", file);
        Restart();
        try {
            LevelManager::main().ParsePlaceList();
            ADD_FAILURE() << "no error for " << file;
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("place_list.json"), message.npos) << message;
            EXPECT_NE(message.find(part), message.npos) << message;
        }
    }
}

TEST_F(PlaceListTest, NextLevelRunsThroughThePlacesAndBackToTheFirst) {
    WriteThreePlaces();
    Start();
    LevelManager& levels = LevelManager::main();
    Screen screen;
    levels.gameScreen = &screen;

    levels.placeLevel = 2;
    // Place c has a single level, so level 0 is also its last and the next step has to leave the
    // place.
    levels.ParseGuanka();
    levels.SetGameLevel(0);
    // SetGameLevel stores under the current place, so placeLevel moves to 0 for the stale 5 and
    // back to 2 before the step.
    levels.placeLevel = 0;
    levels.SetGameLevel(5);  // a stale level of the first place, overwritten on entry
    levels.placeLevel = 2;
    levels.GotoNextLevel();
    EXPECT_EQ(levels.placeLevel, 0);
    EXPECT_EQ(levels.gameLevel(), 0);
    EXPECT_EQ(levels.maxGuankaNum(), 3);
    EXPECT_EQ(screen.shown, std::vector<int>{0});

    // Place a has levels 0 to 2: the first two steps show 1 and 2, and the third enters place b at
    // level 0.
    levels.GotoNextLevel();
    levels.GotoNextLevel();
    levels.GotoNextLevel();  // past the last of three
    EXPECT_EQ(levels.placeLevel, 1);
    EXPECT_EQ(screen.shown, (std::vector<int>{0, 1, 2, 0}));
    levels.GotoPreLevel();
    EXPECT_EQ(levels.placeLevel, 0) << "before the first level comes the place before";

    levels.gameScreen = nullptr;
    // GotoPreLevel added the fifth entry and entered place a at level 0, so this step gives 1.
    // Without a screen the level still advances.
    levels.GotoNextLevelWithoutPlace();
    EXPECT_EQ(levels.gameLevel(), 1);
    EXPECT_EQ(screen.shown.size(), 5u) << "no live screen, no rebuild";
}

TEST_F(PlaceListTest, ProgressSurvivesARestartButThePlaceDoesNot) {
    WriteThreePlaces();
    Start();
    LevelManager::main().placeLevel = 1;
    LevelManager::main().SetGameLevel(1);
    LevelManager::main().SetGameLevelFinish(0);
    Restart();
    EXPECT_EQ(LevelManager::main().placeLevel, 0);
    // The key ends in the place index, which keeps the progress of each place apart.
    EXPECT_EQ(Preferences::main().GetInt("KEY_GAME_LEVEL_PLACE1"), 1);
    // The restart put placeLevel back to 0, so it must be set again before the levels of place 1
    // can be read.
    LevelManager::main().placeLevel = 1;
    EXPECT_EQ(LevelManager::main().gameLevel(), 1);
    EXPECT_EQ(LevelManager::main().gameLevelFinish(), 0);
}

// An older or tampered folder may hold any number; below -1 the first level must still open.
TEST_F(PlaceListTest, AFinishedIndexBelowMinusOneReadsAsNoneWon) {
    WriteThreePlaces();
    Start();
    // The values go straight into the preferences, under the key of place 0, so it is the reading
    // side that must bring them up to -1.
    for (const int stored : {-2, -40, std::numeric_limits<int>::min()}) {
        Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", stored);
        EXPECT_EQ(LevelManager::main().gameLevelFinish(), -1) << stored;
    }
    // From -1 upwards a value passes unchanged; 2 is the last index of place a's three levels.
    for (const int stored : {-1, 0, 2}) {
        Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", stored);
        EXPECT_EQ(LevelManager::main().gameLevelFinish(), stored);
    }
}

TEST_F(PlaceListTest, ViewingAPlaceMakesItCurrentAtItsFirstLevel) {
    WriteThreePlaces();
    Start();
    LevelManager::main().placeLevel = 1;
    LevelManager::main().SetGameLevel(1);
    const ItemList levels = LevelManager::main().GetGuankaListOfPlace(1);
    EXPECT_EQ(levels.size(), 2u);
    EXPECT_EQ(LevelManager::main().gameLevel(), 0);

    // The total is 3 + 2 + 1 = 6, and gathering it leaves the last place, index 2, as the current
    // one.
    EXPECT_EQ(LevelManager::main().GetGuankaListOfAllPlace().size(), 6u);
    EXPECT_EQ(LevelManager::main().placeLevel, 2);
}

TEST_F(PlaceListTest, APlaceWithoutANameIsNumberedAndTheMissingKeyWarnedOnce) {
    WriteThreePlaces();
    WriteTable(LanguageManager::FILE_PLACE, "STR_PLACE_a,甲地,Field A\n");
    Start();
    // The main and common tables are read at their first use, after these.
    WriteResource("ConfigData/language/language.csv",
                  "KEY,CN,EN\nPLACE_LEVEL,第xxx章,Chapter xxx\n");
    WriteResource("ConfigDataCommon/language/language.csv",
                  "KEY,CN,EN\nSTR_PLACE_c,丙地,Field C\n");
    const ItemList& places = LevelManager::main().ParsePlaceList();
    LanguageManager& names = LanguageManager::main();
    // The capture starts after the list is parsed, so it holds only what the name lookups log.
    LogCapture log;
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(names.LanguageOfPlaceItem(*places[0]), "甲地");
        // No table has a name for b, so its index 1 becomes the number 2 in place of xxx in
        // PLACE_LEVEL.
        EXPECT_EQ(names.LanguageOfPlaceItem(*places[1]), "第2章");
        EXPECT_EQ(names.LanguageOfPlaceItem(*places[2]), "丙地")
            << "the table's own rule: a key it lacks is looked up in the common table";
    }
    const auto warnings = log.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(LanguageManager::FILE_PLACE), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("STR_PLACE_b"), std::string::npos) << warnings[0];

    Language::main().SetLanguage(static_cast<int>(SystemLanguage::English), false);
    names.UpdateLanguagePlace();
    // The numbered name follows the current language's PLACE_LEVEL text. The key of b is still
    // missing, but the switch does not bring a second warning.
    EXPECT_EQ(names.LanguageOfPlaceItem(*places[1]), "Chapter 2");
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(PlaceListTest, LevelIdsFillWholeGroups) {
    WriteThreePlaces();
    Start();
    LevelManager::main().ParseGuankaItemId(0);
    ASSERT_EQ(LevelManager::main().listGuankaItemId.size(), 3u);
    // The picture path is made of the file's type "x" and the level's id.
    EXPECT_EQ(LevelManager::main().listGuankaItemId[2]->pic, "GameRes/image/x/r2.png");

    // Three records do not fill a group of five, so they repeat from the start: indexes 3 and 4
    // take r0 and r1 again.
    GameLevelParse::main().ParseGuankaItemId(LevelParseBase::GUANKA_ITEM_NUM_ONE_GROUP);
    const ItemList& ids = GameLevelParse::main().listGuankaItemId;
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[3]->id, "r0");
    EXPECT_EQ(ids[4]->id, "r1");
}

}  // namespace zilun
