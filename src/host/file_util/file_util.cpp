#include "engine/graphics/texture.h"
#include "engine/storage/stores.h"
#include "host/host_classes.h"

namespace zilun {

namespace {

/// The size of the last picture decoded on this thread, as the plug-in keeps it for its caller.
Size& LastDecodedSize() {
    thread_local Size size;
    return size;
}

Bytes ReadAsset(const std::string& file) {
    if (auto bytes = AssetFolder::main().Read(file)) return std::move(*bytes);
    throw Error("no asset {}", file);
}

/// Raw RGBA pixels, rows from the bottom up, as a texture takes them.
/// `file` is the one the bytes came from, when there is one.
Bytes DecodeToPixels(Bytes encoded, std::string_view what, std::string file = {}) {
    const std::string why = Texture::WhyNotAPicture(encoded);
    TexturePtr texture = Texture::Decode(std::move(encoded), PixelFormat::RGBA32, std::move(file));
    if (!texture) throw Error("{}: {}", what, why);
    LastDecodedSize() = texture->size();
    const ByteSpan pixels = texture->rawPixels();
    return {pixels.begin(), pixels.end()};
}

}  // namespace

void RegisterFileUtil(JavaRegistry& registry) {
    registry.Define("com.keltra.common.FileUtil")
        .Static("FileIsExistAsset",
                [](const std::string& file) { return AssetFolder::main().Find(file).has_value(); })
        .Static("ReadDataAsset", [](const std::string& file) { return ReadAsset(file); })
        .Static("ReadRGBDataAsset",
                [](const std::string& file) { return DecodeToPixels(ReadAsset(file), file, file); })
        .Static("ReadRGBDataFromByte",
                [](const Bytes& data) { return DecodeToPixels(data, "the picture"); })
        .Static("GetRGBDataWidth", [] { return LastDecodedSize().x; })
        .Static("GetRGBDataHeight", [] { return LastDecodedSize().y; });
}

}  // namespace zilun
