#pragma once

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/texture.h"
#include "engine/net/web_client.h"
#include "engine/scene/object.h"

namespace zilun {

class Button;
class Image;
class RawImage;

using OnTextureHttpRequestFinishedDelegate =
    std::function<void(bool isSuccess, const TexturePtr& tex, const std::string& data)>;

/// Textures into sprites and pictures, read back, resized, cropped, saved and rounded. Rectangles
/// are pixels of the source, y from the bottom row.
class TextureUtil : public Component {
public:
    static Sprite CreateSpriteFromTex(const TexturePtr& tex, Border border = {});
    static Sprite CreateSpriteFromResource(const std::string& file, Border border = {});
    static Sprite CreateSpriteFromAsset(const std::string& file);

    static TexturePtr RenderTexture2Texture2D(const RenderTarget& rt, PixelFormat format,
                                              const Rect& rc);
    static TexturePtr RenderTexture2Texture2D(const RenderTarget& rt, const Rect& rc) {
        return RenderTexture2Texture2D(rt, PixelFormat::ARGB32, rc);
    }
    static TexturePtr RenderTexture2Texture2D(const RenderTarget& rt);
    /// Stretched to the new size; the aspect ratio is not kept.
    static TexturePtr ConvertSize(const Texture& tex, int wNew, int hNew,
                                  PixelFormat format = PixelFormat::ARGB32);
    static TexturePtr GetSubTexture(const Texture& tex, const Rect& rc);
    /// JPEG at quality 75 when the extension is exactly "jpg", PNG for any other. Folders are not
    /// made.
    static void SaveTextureToFile(const Texture& tex, const std::string& filepath);
    /// How many times its place on the screen a downloaded picture may be on a side: a 1024-pixel
    /// icon for a place of 176 pixels passes, one that claims thousands of pixels does not.
    static constexpr float kMostTimesItsPlace = 6;
    /// A downloaded picture for a place of `place` canvas units, or null. Only its header is read
    /// before it is weighed: bytes that are no picture, and a picture more than kMostTimesItsPlace
    /// times its place in the screen's pixels on a side, are refused without decoding anything,
    /// with a warning that says why. One that passes is decoded at once, straight at the smallest
    /// whole fraction of its size that still covers its place on the screen; one that proves
    /// damaged gives null too. The web roads decode what they download here as well.
    static TexturePtr LoadDownloadedPicture(const Bytes& data, Vec2 place,
                                            const std::string& source);
    /// Corners rounded with a radius of `value` times the shorter side.
    static TexturePtr RoundRectTexture(const Texture& tex, float value);

    static void UpdateSpriteTexture(Object& obj, const std::string& filepath);
    static void UpdateSpriteTexture(Object& obj, const TexturePtr& tex);
    /// With `isUpdateSize` a centre-anchored image takes the texture's size, and a stretched one
    /// keeps its margins. A non-zero border makes the image nine-sliced.
    static void UpdateImageTexture(Image& image, const TexturePtr& tex, bool isUpdateSize,
                                   Border border = {});
    static void UpdateImageTexture(Image& image, const std::string& filepath, bool isUpdateSize,
                                   Border border = {});
    static void UpdateButtonTexture(Button& btn, const TexturePtr& tex, bool isUpdateSize,
                                    Border border = {});
    static void UpdateButtonTexture(Button& btn, const std::string& filepath, bool isUpdateSize,
                                    Border border = {});
    static void UpdateRawImageTexture(RawImage& image, const TexturePtr& tex, bool isUpdateSize,
                                      Border border = {});
    static void UpdateRawImageTexture(RawImage& image, const std::string& filepath,
                                      bool isUpdateSize);

    /// The box around the fully opaque pixels, as differences of the extreme indices.
    static Rect GetRectNotAlpha(const TexturePtr& tex);
    /// The same picture with every pixel opaque.
    static TexturePtr ConvertJpg2AlphaPng(const TexturePtr& tex);

    // Pictures from the web, on web builds; elsewhere only what the texture cache holds.
    void UpdateSpriteTextureWeb(Object& obj, const std::string& url,
                                OnTextureHttpRequestFinishedDelegate callback, std::string data);
    void UpdateImageTextureWeb(Image& image, const std::string& url,
                               OnTextureHttpRequestFinishedDelegate callback, std::string data,
                               bool isAutoUpdate = true);
    void OnGetSpriteDidFinish(bool isSuccess, const TexturePtr& tex, bool isLocal,
                              const std::string& filepath) const;
    void OnGetImageDidFinish(bool isSuccess, const TexturePtr& tex, bool isLocal,
                             const std::string& filepath) const;

    Handle<Object> objSprite;
    std::string dataSprite;
    Handle<Image> imageHttp;
    std::string dataImage;
    bool isAutoUpdateImage = true;
    OnTextureHttpRequestFinishedDelegate callbackHttp;

private:
    void OnHttpRequestFinished(bool isSprite, const WebResponse& response) const;
};

}  // namespace zilun
