#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/levels/place/level_parse_base.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/storage/files.h"
#include "framework/app/language/string_table.h"
#include "tools/levels/auto_guanka_json.h"
#include "tools/tools_fixture.h"

namespace zilun {
namespace {

class LevelTool : public ToolsFixture {
protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        WriteAsset("GameRes/place/place_list.json",
                   R"({"places": [{"id": "pics", "game": "Image", "gameId": "Idiom"}]})");
    }
    Path images() const { return assetFolder() / "GameRes/image/pics"; }

    AutoGuankaJson& StartTool() {
        StartTools();
        AutoGuankaJson& tool = Object::Create("Tool").Add<AutoGuankaJson>();
        tool.Prepare(assetFolder());
        return tool;
    }
};

// Pictures are fitted into both boxes, enlarged when small; only exact "png" and "jpg" count; the
// list and skeleton it writes are what the game reads.
TEST_F(LevelTool, FitsThePicturesAndWritesAListTheGameLoads) {
    WritePicture(images() / "a.png", *PatternPicture({2048, 1024}));
    WritePicture(images() / "b.jpg", *PatternPicture({100, 50}, PixelFormat::RGB24));
    WritePicture(images() / "c.PNG", *PatternPicture({64, 64}));
    std::ofstream(images() / "notes.txt") << "not a level";
    AutoGuankaJson& tool = StartTool();
    tool.OnClickBtnGuanka();

    const Path thumbs = assetFolder() / "GameRes/image_thumb/pics";
    EXPECT_EQ(ReadPictureFile(images() / "a.png").size, Size(1024, 512));
    EXPECT_EQ(ReadPictureFile(thumbs / "a.png").size, Size(256, 128));
    EXPECT_EQ(ReadPictureFile(images() / "b.jpg").size, Size(1024, 512));
    EXPECT_EQ(ReadPictureFile(thumbs / "b.jpg").kind, PictureFile::Kind::Jpeg);
    EXPECT_EQ(ReadPictureFile(thumbs / "b.jpg").size, Size(256, 128));
    EXPECT_EQ(ReadPictureFile(images() / "c.PNG").size, Size(64, 64));
    EXPECT_FALSE(std::filesystem::exists(thumbs / "c.PNG"));

    const Path written = assetFolder() / "GameRes/guanka_new";
    EXPECT_EQ(AsText(*ReadFile(written / "pics.csv")), "KEY,CN,EN\na,,\nb,,\n");
    // An author moves the list into place; the game then reads it as the place's levels.
    std::filesystem::create_directories(assetFolder() / "GameRes/guanka");
    std::filesystem::copy_file(written / "item_pics.json",
                               assetFolder() / "GameRes/guanka/item_pics.json");
    ItemInfo place;
    place.id = "pics";
    const ItemList levels = ReadGuankaItemIds(place);
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->id, "a");
    EXPECT_EQ(levels[1]->id, "b");
    EXPECT_EQ(levels[0]->pic, "GameRes/image/pics/a.png");
}

// A place id from someone else's level pack becomes a folder and file name: one that is not a
// plain file name ends the run, naming it, before anything is written. "../../victim" made the tool
// fit a picture outside the asset folder and write a level list and a table beside it.
TEST_F(LevelTool, APlaceIdThatIsNotAPlainFileNameEndsTheRunNamingIt) {
    const Path victim = assetFolder() / "victim/keep.png";
    WritePicture(victim, *PatternPicture({64, 32}));
    WritePicture(images() / "a.png", *PatternPicture({64, 32}));
    const auto before = ReadFile(victim);
    struct Case {
        const char* json;   // the id as the place list writes it
        const char* shown;  // as the message names it
    };
    for (const Case& c :
         {Case{"../../victim", R"("../../victim")"}, Case{"..", R"("..")"}, Case{".", R"(".")"},
          Case{"", R"("")"}, Case{"a/b", R"("a/b")"},
          Case{R"(..\\..\\victim)", R"("..\..\victim")"}, Case{R"(pics\u0000x)", R"("pics\x00x")"},
          Case{R"(a\tb)", R"("a\x09b")"}}) {
        WriteAsset("GameRes/place/place_list.json",
                   std::string(R"({"places": [{"id": ")") + c.json + R"(", "game": "Image"}]})");
        AutoGuankaJson& tool = StartTool();
        try {
            tool.OnClickBtnGuanka();
            ADD_FAILURE() << "the run went on with the place id " << c.shown;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("place id ") + c.shown),
                      std::string::npos)
                << error.what();
        }
        StopEngine();
    }
    EXPECT_EQ(ReadFile(victim), before);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(entry.path().extension() != ".csv" && name.rfind("item_", 0) != 0)
            << entry.path();
    }
}

// Picture names are level ids and the skeleton's keys: read by the game's own table reader, the
// skeleton holds one row per picture whatever its name, and no row a name smuggles in.
TEST_F(LevelTool, TheSkeletonHoldsOneRowPerPictureWhateverItsName) {
    const std::vector<std::string> ids = {
        "#hash",      "a\"b",      "plain",
        "semi;colon", "tab\there", "zz,injected\nSTR_EVIL,hacked,hacked\nzz",
    };
    for (const std::string& id : ids)
        WritePicture(images() / (id + ".png"), *PatternPicture({8, 8}));
    AutoGuankaJson& tool = StartTool();
    tool.OnClickBtnGuanka();
    const auto text = ReadFile(assetFolder() / "GameRes/guanka_new/pics.csv");
    ASSERT_TRUE(text);
    const auto records = ReadStringTableRecords(AsText(*text), "pics.csv");
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const StringTableRecord& record : records) keys.push_back(record.fields.at(0));
    std::vector<std::string> expected = {"KEY"};
    for (const std::string& id : ids) expected.push_back(ReplaceAll(id, "\n", "\r\n"));
    EXPECT_EQ(keys, expected);
    ASSERT_EQ(tool.listGuankaJson.size(), ids.size());
    EXPECT_EQ(tool.listGuankaJson.back().id, ids.back());
}

// Some names cannot be keys: the reader skips a line beginning with "#" even inside a quoted
// field, and keeps the quotes of a quoted field that begins with one, so such a row would swallow
// the rest of the table or name another key. The run ends naming the picture, with no picture
// fitted.
TEST_F(LevelTool, APictureNameNoTableCanHoldEndsTheRunNamingIt) {
    for (const char* name : {"b\n#c.png", "\"quoted.png", "a,\"b.png"}) {
        WritePicture(images() / "a.png", *PatternPicture({64, 32}));
        WritePicture(images() / name, *PatternPicture({64, 32}));
        AutoGuankaJson& tool = StartTool();
        try {
            tool.OnClickBtnGuanka();
            ADD_FAILURE() << "the run went on with " << name;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find((images() / name).string()), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(ReadPictureFile(images() / "a.png").size, Size(64, 32)) << name;
        EXPECT_FALSE(std::filesystem::exists(assetFolder() / "GameRes/guanka_new/pics.csv"));
        StopEngine();
        std::filesystem::remove(images() / name);
    }
}

TEST_F(LevelTool, AnUnreadablePictureEndsTheRunNamingIt) {
    std::filesystem::create_directories(images());
    std::ofstream(images() / "broken.png") << "no picture here";
    AutoGuankaJson& tool = StartTool();
    try {
        tool.OnClickBtnGuanka();
        FAIL() << "the run went on";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("broken.png"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(assetFolder() / "GameRes/guanka_new/item_pics.json"));
}

TEST_F(LevelTool, APlaceWithoutPicturesEndsTheRunNamingTheFolder) {
    AutoGuankaJson& tool = StartTool();
    try {
        tool.OnClickBtnGuanka();
        FAIL() << "the run went on";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find(images().string()), std::string::npos)
            << error.what();
    }
}

// A place whose levels are not pictures has no folder to fit: it is passed over and the places
// after it are still done, but a picture place without its folder stops the run there.
TEST_F(LevelTool, PassesOverTextPlacesButNotAPicturePlaceWithoutPictures) {
    WriteAsset("GameRes/place/place_list.json", R"({"places": [
        {"id": "riddles", "game": "Text", "gameId": "Riddle"},
        {"id": "pics", "game": "Image", "gameId": "Idiom"},
        {"id": "sayings", "game": "Text", "gameId": "Xiehouyu"},
        {"id": "gone", "game": "ImageText"},
        {"id": "after", "game": "Image"}]})");
    WritePicture(images() / "a.png", *PatternPicture({64, 32}));
    WritePicture(assetFolder() / "GameRes/image/after/b.png", *PatternPicture({64, 32}));
    AutoGuankaJson& tool = StartTool();
    std::vector<std::string> passed;
    tool.callbackPlaceSkipped = [&](const std::string& place, const std::string& folder) {
        passed.push_back(place);
        EXPECT_NE(folder.find("GameRes/image/" + place), std::string::npos) << folder;
    };
    try {
        tool.OnClickBtnGuanka();
        FAIL() << "the run went on past a picture place without pictures";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("GameRes/image/gone"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(passed, (std::vector<std::string>{"riddles", "sayings"}));
    const Path written = assetFolder() / "GameRes/guanka_new";
    EXPECT_EQ(AsText(*ReadFile(written / "pics.csv")), "KEY,CN,EN\na,,\n");
    EXPECT_FALSE(std::filesystem::exists(written / "item_riddles.json"));
    EXPECT_FALSE(std::filesystem::exists(written / "item_after.json"));
}

// The closing line says what was made and where each kind of file went, and never claims a
// folder that a run which made nothing did not make.
TEST_F(LevelTool, TheSummarySaysWhereEachFileWentOrThatNothingWasMade) {
    WritePicture(images() / "a.png", *PatternPicture({64, 32}));
    WritePicture(images() / "b.png", *PatternPicture({64, 32}));
    AutoGuankaJson& tool = StartTool();
    tool.OnClickBtnGuanka();
    EXPECT_EQ(tool.placesMade, 1);
    const std::string made = tool.Summary();
    EXPECT_THAT(made, ::testing::StartsWith("2 levels of 1 places"));
    for (const char* folder : {"GameRes/image/", "GameRes/image_thumb/", "GameRes/guanka_new/"}) {
        EXPECT_THAT(made, ::testing::HasSubstr((assetFolder() / folder).string())) << folder;
    }
    EXPECT_TRUE(std::filesystem::exists(assetFolder() / "GameRes/image_thumb/pics/a.png"));

    // A list with no place is refused, naming it, as the game refuses it.
    StopEngine();
    std::filesystem::remove_all(assetFolder() / "GameRes");
    WriteAsset("GameRes/place/place_list.json", R"({"places": []})");
    try {
        StartTool().OnClickBtnGuanka();
        ADD_FAILURE() << "a list with no place is refused";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("place_list.json: it lists no place"));
    }

    // One whose places have no pictures makes nothing, and says so.
    StopEngine();
    std::filesystem::remove_all(assetFolder() / "GameRes");
    WriteAsset("GameRes/place/place_list.json",
               R"({"places": [{"id": "riddles", "game": "Text"}]})");
    AutoGuankaJson& again = StartTool();
    again.OnClickBtnGuanka();
    EXPECT_EQ(again.placesMade, 0);
    EXPECT_THAT(again.Summary(), ::testing::StartsWith("nothing made: "));
    EXPECT_FALSE(std::filesystem::exists(assetFolder() / "GameRes/guanka_new"));
}

}  // namespace
}  // namespace zilun
