#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/storage/files.h"

namespace zilun {

class PictureWriter;
class Texture;

/// One icon file to make: the source resized to a square.
struct IconInfo {
    std::string srcPath;
    std::string dstPath;
    int w = 0;
    int h = 0;
};

/// Turns the two captured 1024-pixel icons (normal and HD) into every icon the stores and platforms
/// ask for: a rounded Android icon with its 512 and 1024 copies, then the iOS, Android launcher,
/// share, store and Microsoft sets. The files are written in parallel, each through a temporary
/// file.
class ImageConvert : public Singleton<ImageConvert> {
public:
    /// The rounded icon's corner radius over its side.
    static float RoundRectValue();

    void Init();

    /// Writes the main icons and then every job. Throws an Error naming the path that stopped it.
    void OnConvertIcon();
    void ConvertMainIcon(bool ishd);
    void DoConvertIcon(const IconInfo& info);
    /// The icon with the rounded corners of the Android icons.
    static std::shared_ptr<Texture> RoundRectTexture(const Texture& tex);
    /// Fits the start-up and background pictures into the largest store screen, in place.
    void OnConvertBg();
    void OnConvertScreenShot() {}

    void InitIos(bool ishd);
    void InitAndroid(bool ishd);
    void InitOther(bool ishd, const std::string& dir, const std::vector<int>& listsize);
    void InitMicrosoft(bool ishd);

    static Path GetRootDirIconSrc(bool ishd);
    static Path GetRootDirSaveIcon(bool ishd);
    /// icon.jpg when it is there, else icon.png.
    static Path GetIconFile(bool ishd);
    static Path GetRootDirResourceData();
    static Path GetRootDirBg() { return GetRootDirResourceData() / "Resources/App/UI/Bg"; }

    std::vector<IconInfo> listItem;
    const std::vector<int> imageSizeIos{20, 29,  40,  50,  57,  58,  60,  72,  76,  80,
                                        87, 100, 114, 120, 144, 152, 167, 180, 1024};
    const std::vector<int> imageSizeAndroid{72, 48, 96, 144, 192};
    const std::vector<std::string> resAndroid{"mipmap-hdpi", "mipmap-mdpi", "mipmap-xhdpi",
                                              "mipmap-xxhdpi", "mipmap-xxxhdpi"};
    const std::vector<int> imageSizeQQ{16};
    const std::vector<int> imageSizeShare{16, 28, 80, 120, 108, 512};
    const std::vector<int> imageSizeXiaomi{90, 136, 168, 192, 224};
    const std::vector<int> imageSizeHuawei{216};
    const std::vector<int> imageSizeMicrosoft{88, 24, 24, 300, 50, 48};
    const std::vector<std::string> resMicrosoft{"Square44x44Logo.scale-200",
                                                "Square44x44Logo.targetsize-24",
                                                "Square44x44Logo.targetsize-24_altform-unplated",
                                                "Square150x150Logo.scale-200",
                                                "StoreLogo",
                                                "LockScreenLogo.scale-200"};

private:
    void ConvertMainIcon(bool ishd, PictureWriter& writer);
};

}  // namespace zilun
