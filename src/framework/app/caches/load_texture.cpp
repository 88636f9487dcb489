/*
 * Turns resources, assets, plain files and bytes in memory into textures. The file loaders keep
 * two failures apart: null means nothing was found and lets LoadFileAuto() go on to the next
 * store, while an asset or file that is there but cannot be decoded becomes a blank texture and
 * ends the search.
 */
#include "framework/app/caches/load_texture.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/base/log.h"
#include "framework/app/files/file_util.h"

namespace zilun {
namespace {

std::int64_t MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

/// The picture of a file that is there, read as `bytes` (none when it is empty or unreadable).
TexturePtr PictureOfFile(const std::optional<Bytes>& bytes, const std::string& file) {
    // Missing bytes are taken for an empty file, so callers first check that the file exists;
    // otherwise an absent one would get a blank texture instead of null.
    if (!bytes) return Texture::DrawnBlank(file, "the file is empty");
    TexturePtr tex = Texture::Decode(*bytes, PixelFormat::ARGB32, file);
    return tex ? tex : Texture::DrawnBlank(file, Texture::WhyNotAPicture(*bytes));
}

}  // namespace

TexturePtr LoadTexture::LoadFileAuto(const std::string& filePath) {
    if (TexturePtr tex = LoadFromResource(filePath)) return tex;
    if (TexturePtr tex = LoadFromAsset(filePath)) return tex;
    return LoadFromFile(filePath);
}

TexturePtr LoadTexture::LoadFromResource(const std::string& file) {
    // The resource store is asked for the path without its extension, unlike the asset and file
    // loaders, which use the path as it is.
    TexturePtr tex = Texture::FromResource(FileUtil::GetFileBeforeExtWithOutDot(file));
    if (!tex) LOG_DEBUG("LoadFromResource file={}", file);
    return tex;
}

TexturePtr LoadTexture::LoadFromAsset(const std::string& file) {
    if (!FileUtil::FileIsExistAsset(file)) return nullptr;
    const auto start = std::chrono::steady_clock::now();
    const auto bytes = FileUtil::ReadDataAsset(file);
    TexturePtr tex = PictureOfFile(bytes, file);
    LOG_DEBUG("LoadFromAsset time tick={}ms", MillisecondsSince(start));
    return tex;
}

TexturePtr LoadTexture::LoadFromFile(const std::string& filePath) {
    std::error_code error;
    // The overload with an error code reports a failed lookup as false instead of throwing. A
    // folder gives null too, as it is not a regular file.
    if (!std::filesystem::is_regular_file(filePath, error)) return nullptr;
    return PictureOfFile(FileUtil::ReadDataFromFile(filePath), filePath);
}

TexturePtr LoadTexture::LoadFromRGBData(ByteSpan data, int w, int h) {
    // RGBA32 takes four bytes a pixel, so a picture of 2 by 3 needs 24 bytes of data.
    TexturePtr tex = Texture::Create({w, h}, PixelFormat::RGBA32);
    tex->SetRawPixels(data);
    return tex;
}

TexturePtr LoadTexture::LoadFromDataWithFormat(const Bytes& data, PixelFormat format) {
    LOG_DEBUG("LoadFromDataWithFormat 1 format={}", static_cast<int>(format));
    TexturePtr tex = Texture::Decode(data, format);
    // There is no file to name here, so the caller gets null and has to check for it.
    if (!tex) {
        LOG_ERROR("picture: {}", Texture::WhyNotAPicture(data));
        return nullptr;
    }
    LOG_DEBUG("LoadFromDataWithFormat 2 format={}", static_cast<int>(tex->format()));
    return tex;
}

}  // namespace zilun
