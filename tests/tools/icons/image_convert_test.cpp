#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/storage/files.h"
#include "tools/capture/shot_paths.h"
#include "tools/icons/image_convert.h"
#include "tools/tools_fixture.h"

namespace zilun {
namespace {

class IconSets : public ToolsFixture {
protected:
    Path iconRoot() const { return root() / "ResourceData/ZezeRazizez/Test"; }
    Path out() const { return root() / "ProjectOutPut/ZezeRazizez/Test"; }
};

TEST_F(IconSets, TheJobListNamesEveryFileOnce) {
    StartTools();
    const auto& jobs = ImageConvert::main().listItem;
    ASSERT_EQ(jobs.size(), 112u);
    std::set<std::string> destinations;
    for (const IconInfo& job : jobs) destinations.insert(job.dstPath);
    EXPECT_EQ(destinations.size(), jobs.size());
    const auto job = [&](const Path& dst) {
        for (const IconInfo& info : jobs) {
            if (info.dstPath == dst.string()) return info;
        }
        return IconInfo{};
    };
    EXPECT_EQ(job(out() / "icon/android/mipmap-hdpi/ic_launcher.png").w, 72);
    EXPECT_EQ(job(out() / "iconhd/android/mipmap-mdpi/ic_launcher.png").w, 48);
    EXPECT_EQ(job(out() / "icon/share/icon_512.png").srcPath,
              (iconRoot() / "icon/icon.png").string());
    EXPECT_EQ(job(out() / "icon/share/icon_android_512.png").srcPath,
              (out() / "icon/icon_android.png").string());
    EXPECT_EQ(job(out() / "iconhd/microsoft/StoreLogo.png").w, 50);
}

// Both sets from captured icons: 126 files at their sizes, the JPEG icon preferred, the rounded
// icon's sets keeping its clear corners and the plain icon's opaque.
TEST_F(IconSets, WritesEverySetFromTheCapturedIcons) {
    for (const char* set : {"icon", "iconhd"}) {
        WritePicture(iconRoot() / set / "icon.jpg",
                     *PatternPicture({1024, 1024}, PixelFormat::RGB24));
        // A stale PNG beside it is not the one used.
        WritePicture(iconRoot() / set / "icon.png", *Texture::Create({16, 16}));
    }
    StartTools();
    ImageConvert::main().OnConvertIcon();

    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out())) {
        if (entry.is_regular_file()) ++files;
    }
    EXPECT_EQ(files, 126);
    // The stores refuse an alpha channel in an icon that has no transparency: those made from the
    // JPEG are RGB files, those made from the rounded icon keep its alpha.
    constexpr int kRgb = 2;
    constexpr int kRgba = 6;
    for (const IconInfo& job : ImageConvert::main().listItem) {
        const PictureFile file = ReadPictureFile(job.dstPath);
        EXPECT_EQ(file.size, Size(job.w, job.h)) << job.dstPath;
        const bool rounded = Path(job.srcPath).filename() == "icon_android.png";
        EXPECT_EQ(file.colourType, rounded ? kRgba : kRgb) << job.dstPath;
    }
    struct Main {
        const char* file;
        int side;
        PictureFile::Kind kind;
        int colourType = -1;
    };
    for (const Main& m : {Main{"icon_android.png", 1024, PictureFile::Kind::Png, kRgba},
                          Main{"icon_android_512.png", 512, PictureFile::Kind::Png, kRgba},
                          Main{"icon_android_512.jpg", 512, PictureFile::Kind::Jpeg},
                          Main{"icon_512.png", 512, PictureFile::Kind::Png, kRgb},
                          Main{"icon_1024.jpg", 1024, PictureFile::Kind::Jpeg},
                          Main{"icon_android_1024.jpg", 1024, PictureFile::Kind::Jpeg}}) {
        const PictureFile file = ReadPictureFile(out() / "iconhd" / m.file);
        EXPECT_EQ(file.kind, m.kind) << m.file;
        EXPECT_EQ(file.size, Size(m.side, m.side)) << m.file;
        EXPECT_EQ(file.colourType, m.colourType) << m.file;
    }
    EXPECT_TRUE(AllOpaque(out() / "icon/ios/icon_1024.png"));
    EXPECT_TRUE(AllOpaque(out() / "icon/qq/icon_16.png"));
    EXPECT_FALSE(AllOpaque(out() / "icon/android/mipmap-xxxhdpi/ic_launcher.png"));

    const auto rounded = Texture::Decode(*ReadFile(out() / "icon/icon_android.png"));
    ASSERT_TRUE(rounded);
    EXPECT_LT(rounded->GetPixel(2, 2).a, 0.1f);
    EXPECT_GT(rounded->GetPixel(512, 512).a, 0.9f);
    // Made from the JPEG: the 16-pixel PNG would give a flat picture.
    const auto copy = Texture::Decode(*ReadFile(out() / "icon/icon_512.png"));
    EXPECT_NE(copy->GetPixel(10, 10), copy->GetPixel(300, 200));
}

TEST_F(IconSets, AMissingIconEndsTheRunNamingIt) {
    StartTools();
    try {
        ImageConvert::main().OnConvertIcon();
        FAIL() << "converted without an icon";
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find((iconRoot() / "icon/icon.png").string()),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(out() / "icon/icon_android.png"));
}

// The message names the icon and says what is wrong with it: a picture that is only too large is
// still a PNG.
TEST_F(IconSets, AnUnreadableIconEndsTheRunNamingItAndWhy) {
    // A sound PNG whose header says 60000 pixels wide.
    std::string wide(AsText(PatternPicture({4, 1})->EncodePng()));
    wide[18] = '\xEA';
    wide[19] = '\x60';
    struct Case {
        std::string bytes;
        std::vector<std::string> why;
    };
    for (const Case& c : {Case{"not a picture", {"not a PNG or JPEG picture"}},
                          Case{"", {"the file is empty"}}, Case{wide, {"60000x1", "16384"}}}) {
        SCOPED_TRACE(c.why.front());
        std::filesystem::create_directories(iconRoot() / "icon");
        std::ofstream(iconRoot() / "icon/icon.jpg", std::ios::binary) << c.bytes;
        StartTools();
        try {
            ImageConvert::main().OnConvertIcon();
            ADD_FAILURE() << "converted a broken icon";
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("icon/icon.jpg"), std::string::npos) << message;
            for (const std::string& why : c.why) {
                EXPECT_NE(message.find(why), std::string::npos) << message;
            }
            if (c.bytes == wide) {
                EXPECT_EQ(message.find("not a PNG"), std::string::npos) << message;
            }
        }
    }
}

// The start-up picture and the app's backgrounds are fitted, in place, into the largest store
// screen of their own orientation; other files are left alone.
TEST_F(IconSets, FitsTheBackgroundsIntoTheLargestScreen) {
    const Path startup = assetFolder() / "GameData/startup.jpg";
    const Path upright = resourceFolder() / "App/UI/Bg/hills.png";
    const Path notes = resourceFolder() / "App/UI/Bg/notes.txt";
    WritePicture(startup, *PatternPicture({1024, 512}, PixelFormat::RGB24));
    WritePicture(upright, *PatternPicture({512, 1024}));
    std::ofstream(notes) << "not a picture";
    StartTools();
    ImageConvert::main().OnConvertBg();
    EXPECT_EQ(ReadPictureFile(startup).size, Size(2732, 1366));
    EXPECT_EQ(ReadPictureFile(startup).kind, PictureFile::Kind::Jpeg);
    EXPECT_EQ(ReadPictureFile(upright).size, Size(1366, 2732));
    EXPECT_EQ(AsText(*ReadFile(notes)), "not a picture");
}

}  // namespace
}  // namespace zilun
