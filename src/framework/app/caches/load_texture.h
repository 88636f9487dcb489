#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace zilun {

/// Where pictures come from. Each gives null when there is no file. A file that is there but holds
/// no picture (empty, not PNG or JPEG, or too large) gives a blank texture, in every store, with a
/// warning, once, that names the file and says why; bytes handed over as they are give null, with
/// an error that says why.
class LoadTexture {
public:
    /// The resource, else the asset, else the plain file.
    static TexturePtr LoadFileAuto(const std::string& filePath);
    static TexturePtr LoadFromResource(const std::string& file);
    /// Null when there is no such asset.
    static TexturePtr LoadFromAsset(const std::string& file);
    static TexturePtr LoadFromFile(const std::string& filePath);
    /// Raw RGBA pixels, as many as the texture holds.
    static TexturePtr LoadFromRGBData(ByteSpan data, int w, int h);
    static TexturePtr LoadFromDataWithFormat(const Bytes& data, PixelFormat format);
};

}  // namespace zilun
