/*
 * Checks the lookup tables for images and colours and the caches for textures and prefabs, against
 * resource files that each test writes itself. Images come from two tables, a common one and the
 * app's own, and the app's wins for a key that both hold. Tables are written before StartApp, then
 * read through the shared instances. Unknown keys and missing files give a fallback or null, while
 * malformed tables raise an Error that names the culprit.
 */
#include "framework/app/caches/image_res.h"

#include "engine/base/error.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/caches/texture_cache.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class ImageResTest : public AppFixture {};

TEST_F(ImageResTest, AKeyIsAnsweredWhollyByTheTableThatHoldsIt) {
    WriteResource("ConfigDataCommon/Image/ImageRes.json", R"({
        "BOTH": "Common/both", "BOTH_BOARD": "1,2,3,4",
        "COMMON": "Common/common", "COMMON_BOARD": "5,x,7,8"})");
    WriteResource("ConfigData/Image/ImageRes.json", R"({"BOTH": "App/both"})");
    StartApp();
    ImageRes& images = ImageRes::main();
    EXPECT_EQ(images.GetImage("BOTH"), "App/both");
    // The border is not borrowed from the common table, which does have BOTH_BOARD: it was meant
    // for a different picture.
    EXPECT_FALSE(images.IsHasBoard("BOTH")) << "the app's key has no border of its own";
    EXPECT_EQ(images.GetImage("COMMON"), "Common/common");
    EXPECT_TRUE(images.IsHasBoard("COMMON"));
    // The part that is not a number, "x", becomes 0 and the others keep their places.
    EXPECT_EQ(images.GetImageBoard("COMMON"), (Border{5, 0, 7, 8}));
    EXPECT_EQ(images.GetImage("NONE"), "");
}

TEST_F(ImageResTest, ReadsColoursWithAFallback) {
    WriteResource("ConfigData/Color/Color.json", R"({"Seal": "192,57,43", "Shade": "0,0,0,128"})");
    StartApp();
    // Three numbers give an opaque colour; a fourth, as in Shade, is the alpha.
    EXPECT_EQ(ColorConfig::main().GetColor("Seal"), Color::FromBytes(192, 57, 43));
    EXPECT_EQ(ColorConfig::main().GetColor("Shade"), Color::FromBytes(0, 0, 0, 128));
    EXPECT_EQ(ColorConfig::main().GetColor("None"), Color::Black());
    EXPECT_EQ(ColorConfig::main().GetColor("None", Color::White()), Color::White());
}

TEST_F(ImageResTest, BadTablesNameTheFileAndKey) {
    const struct {
        const char* path;
        const char* content;
        const char* named;
    } cases[] = {
        {"ConfigData/Color/Color.json", "", "ConfigData/Color/Color.json: the table is empty"},
        {"ConfigData/Color/Color.json", "[1]", "ConfigData/Color/Color.json"},
        {"ConfigData/Image/ImageRes.json", "{", "ConfigData/Image/ImageRes.json"},
    };
    for (const auto& c : cases) {
        // Each case gets an app of its own, started here and stopped at the end of the pass, so no
        // table read for one case is still held in the next.
        SetUp();
        WriteResource(c.path, c.content);
        StartApp();
        try {
            // The image table is asked for first, so in the colour cases it has to load without
            // error for the expected message to appear.
            ImageRes::main();
            ColorConfig::main();
            // Records the failure without leaving the test, so the engine is still stopped below;
            // FAIL would return at once.
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        StopEngine();
    }
    // Valid JSON, but the value is a number where a string is expected, so the message must name
    // the key.
    WriteResource("ConfigData/Color/Color.json", R"({"Seal": 5})");
    StartApp();
    try {
        ColorConfig::main().GetColor("Seal");
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("Seal"), std::string::npos) << error.what();
    }
}

TEST_F(ImageResTest, CachesPicturesAndTemplatesByPathAndForgetsMisses) {
    WriteAsset("GameRes/broken.png", "not a picture");
    WriteResource("Common/Prefab/T.xml", "<Object name=\"T\"/>");
    StartApp();
    WriteAsset("GameRes/pic.png", AsText(Texture::Create({2, 2})->EncodePng()));
    TextureCache& textures = TextureCache::main();
    const TexturePtr first = textures.Load("GameRes/pic.png");
    ASSERT_NE(first, nullptr);
    // Compares pointers: the second call has to hand out the very same texture, not an equal one.
    EXPECT_EQ(textures.Load("GameRes/pic.png"), first);
    EXPECT_EQ(textures.Load(" "), nullptr);
    EXPECT_NE(textures.Load("GameRes/broken.png"), nullptr) << "drawn blank";
    EXPECT_TRUE(textures.IsInCache("GameRes/broken.png"));
    // Unlike the broken picture, which is kept in the cache, a missing file gives null and leaves
    // no entry.
    EXPECT_EQ(textures.Load("GameRes/none.png"), nullptr);
    EXPECT_FALSE(textures.IsInCache("GameRes/none.png"));
    WriteResource("GameRes/both.png", AsText(Texture::Create({1, 1})->EncodePng()));
    WriteAsset("GameRes/both.png", AsText(Texture::Create({3, 3})->EncodePng()));
    // The two files differ in size, so 3 × 3 shows that the asset was chosen over the resource.
    EXPECT_EQ(textures.Load("GameRes/both.png")->size(), Size(3, 3)) << "the asset comes first";
    // The path is given without the .xml that the file carries.
    EXPECT_EQ(PrefabCache::main().Load("Common/Prefab/T"),
              PrefabCache::main().Load("Common/Prefab/T"));
    EXPECT_EQ(PrefabCache::main().Load("Common/Prefab/None"), nullptr);
}

}  // namespace
}  // namespace zilun
