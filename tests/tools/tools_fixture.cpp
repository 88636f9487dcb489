/*
 * Helpers for the tools' tests: they read picture headers, make and write sample pictures, and
 * start the app as a desktop player. Both start functions take the Android options, override what
 * differs, start the app and then point AppsConfig at the test's project folder. StartTools writes
 * its own configuration first, while StartEdition reads the built stores of an edition.
 */
#include "tools/tools_fixture.h"

#include <fstream>

#include "engine/storage/files.h"
#include "framework/app/config/config.h"

namespace zilun {

PictureFile ReadPictureFile(const Path& file) {
    PictureFile result;
    const auto bytes = ReadFile(file);
    // The fixed offsets read below go up to byte 25, so a missing or very short file is returned
    // as Other with no size.
    if (!bytes || bytes->size() < 32) return result;
    const auto& b = *bytes;
    if (b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G') {
        result.kind = PictureFile::Kind::Png;
        const auto be32 = [&](std::size_t at) {
            return static_cast<int>((b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) |
                                    b[at + 3]);
        };
        // PNG stores width and height as big-endian 32-bit numbers at bytes 16 and 20, inside the
        // header chunk that comes first.
        result.size = {be32(16), be32(20)};
        result.colourType = b[25];
        return result;
    }
    if (b[0] == 0xFF && b[1] == 0xD8) {
        result.kind = PictureFile::Kind::Jpeg;
        // The frame header holds the size.
        std::size_t at = 2;
        // Walks the segments from just after the two-byte start marker. The bound keeps the
        // furthest read, at + 8, inside the file; if no frame header turns up, the kind stays Jpeg
        // and the size stays zero.
        while (at + 9 < b.size()) {
            if (b[at] != 0xFF) return result;
            const int marker = b[at + 1];
            const std::size_t length = (static_cast<std::size_t>(b[at + 2]) << 8) | b[at + 3];
            if (marker >= 0xC0 && marker <= 0xC3) {
                // The frame header gives height before width, so the later pair of bytes comes
                // first here.
                result.size = {(b[at + 7] << 8) | b[at + 8], (b[at + 5] << 8) | b[at + 6]};
                return result;
            }
            // The length counts its own two bytes but not the two marker bytes: a segment at 2
            // with length 16 is followed by one at 20.
            at += 2 + length;
        }
    }
    return result;
}

bool AllOpaque(const Path& file) {
    const auto bytes = ReadFile(file);
    const TexturePtr picture = bytes ? Texture::Decode(*bytes) : nullptr;
    // A file that cannot be read or decoded counts as not opaque.
    if (!picture) return false;
    const ByteSpan pixels = picture->rawPixels();
    // Steps over four bytes a pixel, taking alpha as the first of them.
    for (std::size_t alpha = 0; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) return false;
    }
    return true;
}

TexturePtr PatternPicture(Size size, PixelFormat format) {
    TexturePtr picture = Texture::Create(size, format);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Red and green wrap at 256: x = 37 gives 259, stored as 3. Neighbouring pixels
            // therefore differ, and the same size gives the same picture each time.
            picture->SetPixel(
                x, y,
                Color::FromBytes(static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                                 static_cast<std::uint8_t>((x ^ y) & 0xFF)));
        }
    }
    return picture;
}

void WritePicture(const Path& file, const Texture& picture) {
    std::filesystem::create_directories(file.parent_path());
    // Only the exact extension ".jpg" selects JPEG, which is lossy; any other name, ".jpeg"
    // included, is written as PNG.
    WriteFileAtomically(file,
                        file.extension() == ".jpg" ? picture.EncodeJpeg(90) : picture.EncodePng());
}

Engine& ToolsFixture::StartTools(SystemLanguage language) {
    // The desktop reads the iOS configuration until the copyright page switches it.
    const char* platform =
        R"({"APPID": {"huawei": "777"}, "SHARE": {"HAVE_SHARE": false, "platform": []}})";
    WriteResource("ConfigData/config/config_ios.json", platform);
    // The plain and the hd configuration get the same text, and both are in place before the app
    // starts.
    WriteResource("ConfigData/config/config_ios_hd.json", platform);
    EngineOptions options = AndroidOptions(language);
    options.platform = Platform::DesktopPlayer;
    Engine& started = StartApp(std::move(options));
    AppsConfig::SetRootDirPC(root().string());
    return started;
}

Engine& ToolsFixture::StartEdition(const std::string& edition, SystemLanguage language,
                                   const std::optional<Path>& stores) {
    const Path from = stores.value_or(EditionStores(edition));
    EngineOptions options = AndroidOptions(language);
    options.platform = Platform::DesktopPlayer;
    options.productName = "Zilun Idioms";
    options.identifier = "org.zilun.idiom";
    // Assigning the lists, rather than adding to them, drops any folders the Android options had
    // put there.
    options.resourceFolders = {from / "resources"};
    options.assetFolders = {from / "assets"};
    Engine& started = StartApp(std::move(options));
    AppsConfig::SetRootDirPC(root().string());
    return started;
}

Path EditionStores(const std::string& edition) {
    std::error_code error;
    const Path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Goes up from the program's file past its folder: /build/tests/run leads to /build/editions.
    // If the link cannot be read, self is empty and the result is a path relative to the working
    // folder.
    return self.parent_path().parent_path() / "editions" / edition;
}

}  // namespace zilun
