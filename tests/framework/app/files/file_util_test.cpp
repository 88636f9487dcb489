/*
 * Checks the file helpers: cutting paths, deleting folders that contain links, finding a file
 * among resources, assets and plain files, and parsing property lists. The path and folder tests
 * run without the app, while the reading tests write their resources and assets first and then
 * start it. A file that cannot be read is reported in two ways, as an empty optional or as an
 * Error, and the tests pin down which one applies.
 */
#include "framework/app/files/file_util.h"

#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

TEST(FileUtilPaths, CutsNamesExtensionsAndFolders) {
    EXPECT_EQ(FileUtil::GetFileExt("GameRes/place/a.json"), "json");
    EXPECT_EQ(FileUtil::GetFileExt("GameRes/place/a"), "");
    EXPECT_EQ(FileUtil::GetFileName("GameRes/image/idiom1/pic.png"), "pic");
    EXPECT_EQ(FileUtil::GetFileName("pic"), "pic");
    // The dot is looked for in the whole path, folder names included, so "a.b/c" is cut to "a"
    // although the file itself has no extension.
    EXPECT_EQ(FileUtil::GetFileBeforeExtWithOutDot("a.b/c"), "a");
    EXPECT_EQ(FileUtil::GetFileBeforeExtWithOutDot("ConfigData/config/x.json"),
              "ConfigData/config/x");
    EXPECT_EQ(FileUtil::GetFileBeforeExt("x.json"), "x.");
    EXPECT_EQ(FileUtil::GetFileDir("a/b/c.txt"), "a/b");
    // Without a slash there is no folder to cut off, and the name comes back unchanged, not as an
    // empty text.
    EXPECT_EQ(FileUtil::GetFileDir("c.txt"), "c.txt");
}

// Links inside the folder, and the folder itself as a link, go; what they point at stays as it was.
TEST(FileUtilFolders, DeletingAFolderNeverFollowsALink) {
    namespace fs = std::filesystem;
    const TemporaryFolder root;
    const Path outside = root.path() / "outside";
    root.Write("outside/keep.txt", "keep");
    root.Write("outside/inner/keep.txt", "keep");
    // Read-only is a mark to check at the end: a deletion that changes permissions through the
    // link would alter this file even if it did not remove it.
    fs::permissions(outside / "keep.txt", fs::perms::owner_read);
    root.Write("doomed/a.txt", "a");
    root.Write("doomed/sub/b.txt", "b");
    fs::create_directory_symlink(outside, root.path() / "doomed/sub/folder-link");
    fs::create_symlink(outside / "keep.txt", root.path() / "doomed/file-link");
    fs::create_directory_symlink(outside, root.path() / "doomed-link");

    FileUtil::DeleteDir((root.path() / "doomed").string());
    FileUtil::DeleteDir((root.path() / "doomed-link").string());

    // symlink_status looks at the link itself. A plain exists() would follow it and answer for the
    // target, so a link left behind with its target gone would pass as deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root.path() / "doomed")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root.path() / "doomed-link")));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_TRUE(fs::exists(outside / "inner/keep.txt"));
    EXPECT_EQ(fs::status(outside / "keep.txt").permissions(), fs::perms::owner_read)
        << "the target of a link keeps its attributes";
    // Makes the file writable again, since some systems refuse to delete a read-only file and the
    // temporary folder has to go.
    fs::permissions(outside / "keep.txt", fs::perms::owner_all);
}

class FileUtilTest : public AppFixture {};

TEST_F(FileUtilTest, ReadsTheResourceBeforeTheAssetBeforeThePlainFile) {
    WriteResource("ConfigData/t.json", "resource");
    WriteAsset("ConfigData/t.json", "asset");
    WriteAsset("GameRes/only.json", "asset only");
    WriteAsset("a.b/c", "in a dotted folder");
    WriteResource("App/UI/Logo.png", "a picture");
    StartApp();
    EXPECT_EQ(FileUtil::ReadStringAuto("ConfigData/t.json"), "resource");
    EXPECT_EQ(FileUtil::ReadStringAuto("GameRes/only.json"), "asset only");
    // The extension cutter shortens this path to "a", so the asset has to be looked up by its full
    // name.
    EXPECT_EQ(FileUtil::ReadStringAuto("a.b/c"), "in a dotted folder");
    const Path plain = dataFolder() / "plain.txt";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read.
    std::ofstream(plain) << "plain";
    EXPECT_EQ(FileUtil::ReadStringAuto(plain.string()), "plain");
    EXPECT_EQ(FileUtil::ReadStringAuto("GameRes/none.json"), std::nullopt);
    EXPECT_TRUE(FileUtil::FileIsExist("GameRes/only.json"));
    // A resource is found without its extension. That it exists does not mean it has text: reading
    // the same path gives nullopt.
    EXPECT_TRUE(FileUtil::FileIsExist("App/UI/Logo"));
    EXPECT_EQ(FileUtil::ReadStringAuto("App/UI/Logo"), std::nullopt) << "a picture has no text";
    EXPECT_FALSE(FileUtil::FileIsExist(dataFolder().string())) << "a folder is not a file";
    EXPECT_FALSE(FileUtil::FileIsExistAsset("ConfigData/none.json"));
}

TEST_F(FileUtilTest, AnEmptyFileReadsAsNoneAndAMissingOneThrows) {
    WriteAsset("GameRes/empty.json", "");
    StartApp();
    EXPECT_EQ(FileUtil::ReadDataAsset("GameRes/empty.json"), std::nullopt);
    const std::string missing = (dataFolder() / "missing.txt").string();
    // Reading a given plain file throws when it is missing, whereas ReadStringAuto answers nullopt
    // after trying every place.
    EXPECT_THROW(FileUtil::ReadDataFromFile(missing), Error);
}

TEST_F(FileUtilTest, ReadsPropertyLists) {
    WriteResource("ConfigData/info.txt", R"(<plist><dict>
        <key>name</key><string>zilun</string>
        <key>count</key><integer>3</integer>
        <key>tags</key><array><string>a</string><dict><key>x</key><string>y</string></dict></array>
        <key>skipped</key><true/>
      </dict></plist>)");
    StartApp();
    Plist2Dictionary plist;
    plist.LoadFile("ConfigData/info.txt");
    EXPECT_EQ(std::get<std::string>(plist.dicRoot.at("name").data), "zilun");
    // Numbers are kept as the text of their element, so the count is the string "3".
    EXPECT_EQ(std::get<std::string>(plist.dicRoot.at("count").data), "3");
    const auto& tags =
        *std::get<std::shared_ptr<Plist2Dictionary::List>>(plist.dicRoot.at("tags").data);
    ASSERT_EQ(tags.size(), 2u);
    // An element of a kind that is not read, here <true/>, leaves out its key as well and does not
    // fail the load.
    EXPECT_FALSE(plist.dicRoot.contains("skipped"));
    EXPECT_THROW(plist.LoadXmlData("<plist><dict>"), Error);

    // Lists nested without end are refused before they overflow the stack.
    const auto nested = [](int depth) {
        std::string xml = "<plist><dict><key>deep</key>";
        for (int i = 0; i < depth; ++i) xml += "<array>";
        for (int i = 0; i < depth; ++i) xml += "</array>";
        return xml + "</dict></plist>";
    };
    // The limit is 256 arrays inside the outer dict; 257 is the first depth refused. The same
    // plist object is used throughout, so it must still load after a load that threw.
    EXPECT_NO_THROW(plist.LoadXmlData(nested(256)));
    for (int depth : {257, 100000}) EXPECT_THROW(plist.LoadXmlData(nested(depth)), Error) << depth;
}

}  // namespace
}  // namespace zilun
