#include "framework/app/caches/load_texture.h"

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "framework/app/files/file_util.h"

namespace zilun {
namespace {

std::int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

/// A blank texture for a file that is there but holds no picture, as the resource store gives
/// one: a damaged picture never ends the building of a screen, and it is told once a file.
TexturePtr DrawnBlank(const std::string& file, const std::string& why) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> told;
    {
        const std::lock_guard lock(mutex);
        if (told.insert(file).second) LOG_WARNING("{}: {}; it is drawn blank", file, why);
    }
    return Texture::Create({1, 1});
}

/// The picture of a file that is there, read as `bytes` (none when it is empty or unreadable).
TexturePtr PictureOfFile(const std::optional<Bytes>& bytes, const std::string& file) {
    if (!bytes) return DrawnBlank(file, "the file is empty");
    TexturePtr tex = Texture::Decode(*bytes, PixelFormat::ARGB32, file);
    return tex ? tex : DrawnBlank(file, Texture::WhyNotAPicture(*bytes));
}

}  // namespace

TexturePtr LoadTexture::LoadFileAuto(const std::string& filePath) {
    if (TexturePtr tex = LoadFromResource(filePath)) return tex;
    if (FileUtil::FileIsExistAsset(filePath)) {
        if (TexturePtr tex = LoadFromAsset(filePath)) return tex;
    }
    return LoadFromFile(filePath);
}

TexturePtr LoadTexture::LoadFromResource(const std::string& file) {
    TexturePtr tex = Texture::FromResource(FileUtil::GetFileBeforeExtWithOutDot(file));
    if (!tex) LOG_DEBUG("LoadFromResource file={}", file);
    return tex;
}

TexturePtr LoadTexture::LoadFromAsset(const std::string& file) {
    const auto start = std::chrono::steady_clock::now();
    const auto bytes = FileUtil::ReadDataAsset(file);
    if (!bytes && !FileUtil::FileIsExistAsset(file)) return nullptr;
    TexturePtr tex = PictureOfFile(bytes, file);
    LOG_DEBUG("LoadFromAsset time tick={}ms", MillisecondsSince(start));
    return tex;
}

TexturePtr LoadTexture::LoadFromFile(const std::string& filePath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error)) return nullptr;
    return PictureOfFile(FileUtil::ReadDataFromFile(filePath), filePath);
}

TexturePtr LoadTexture::LoadFromData(const Bytes& data, const std::string& source) {
    const auto start = std::chrono::steady_clock::now();
    TexturePtr tex = Texture::Decode(data, PixelFormat::ARGB32, source);
    if (!tex) LOG_ERROR("{}: {}", source, Texture::WhyNotAPicture(data));
    LOG_DEBUG("LoadFromData time tick={}ms", MillisecondsSince(start));
    return tex;
}

TexturePtr LoadTexture::LoadFromRGBData(ByteSpan data, int w, int h) {
    TexturePtr tex = Texture::Create({w, h}, PixelFormat::RGBA32);
    tex->SetRawPixels(data);
    return tex;
}

TexturePtr LoadTexture::LoadFromDataWithFormat(const Bytes& data, PixelFormat format) {
    LOG_DEBUG("LoadFromDataWithFormat 1 format={}", static_cast<int>(format));
    TexturePtr tex = Texture::Decode(data, format);
    if (!tex) {
        LOG_ERROR("picture: {}", Texture::WhyNotAPicture(data));
        return nullptr;
    }
    LOG_DEBUG("LoadFromDataWithFormat 2 format={}", static_cast<int>(tex->format()));
    return tex;
}

}  // namespace zilun
