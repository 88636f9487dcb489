/*
 * Makes sprites and textures, puts them on sprites, images and buttons, and fetches pictures by
 * address. Conversions draw the source into a render target and read pixels back, or copy pixel by
 * pixel through a colour image. The update methods that take a path get the texture from the
 * shared cache and pass it to their texture overload. A web update stores its target, callback and
 * data in members, then either finishes from the cache or waits for the response, which is
 * decoded, checked against its place, cached and shown.
 */
#include "framework/app/texture/texture_util.h"

#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/graphics/material.h"
#include "engine/storage/files.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/caches/load_texture.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/app/files/file_util.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/image/color_image.h"

namespace zilun {

ZILUN_COMPONENT(TextureUtil, Component) {}

Sprite TextureUtil::CreateSpriteFromTex(const TexturePtr& tex, Border border) {
    return Sprite{tex, border};
}

Sprite TextureUtil::CreateSpriteFromResource(const std::string& file, Border border) {
    return CreateSpriteFromTex(LoadTexture::LoadFromResource(file), border);
}

Sprite TextureUtil::CreateSpriteFromAsset(const std::string& file) {
    return CreateSpriteFromTex(LoadTexture::LoadFromAsset(file));
}

TexturePtr TextureUtil::RenderTexture2Texture2D(const RenderTarget& rt, PixelFormat format,
                                                const Rect& rc) {
    return rt.ReadPixels(rc, format);
}

TexturePtr TextureUtil::RenderTexture2Texture2D(const RenderTarget& rt) {
    const Size size = rt.size();
    return rt.ReadPixels({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
}

TexturePtr TextureUtil::ConvertSize(const Texture& tex, int wNew, int hNew, PixelFormat format) {
    // The result has exactly the size asked for, and the proportions are not compared: a 200x100
    // texture asked for as 50x50 comes back as 50x50.
    RenderTarget target({wNew, hNew});
    target.Blit(tex);
    return target.ReadPixels({0, 0, static_cast<float>(wNew), static_cast<float>(hNew)}, format);
}

TexturePtr TextureUtil::GetSubTexture(const Texture& tex, const Rect& rc) {
    RenderTarget target(tex.size());
    target.Blit(tex);
    // Width and height are cut to whole pixels, so a rectangle 10.9 wide reads 10 columns; the
    // corner is passed on unchanged.
    return target.ReadPixels({rc.x, rc.y, static_cast<float>(static_cast<int>(rc.width)),
                              static_cast<float>(static_cast<int>(rc.height))});
}

void TextureUtil::SaveTextureToFile(const Texture& tex, const std::string& filepath) {
    // Only the extension "jpg" selects JPEG, which has no alpha channel; any other, "jpeg"
    // included, is written as PNG.
    const bool jpeg = FileUtil::GetFileExt(filepath) == "jpg";
    WriteFileAtomically(filepath, jpeg ? tex.EncodeJpeg(75) : tex.EncodePng());
}

namespace {

/// The largest whole factor, no more than `most`, that divides both sides of `size`.
int WholeShrink(Size size, float most) {
    // Tries factors from the largest down. For 600x400 and a `most` of 3.7 it starts at 3, which
    // does not divide 400, and settles on 2. A `most` below 2 skips the loop and gives 1, so the
    // picture keeps its size.
    for (int k = std::max(1, static_cast<int>(most)); k > 1; --k) {
        if (size.x % k == 0 && size.y % k == 0) return k;
    }
    return 1;
}

}  // namespace

// Gives null for data that is no picture, for a picture too large for its place and for one whose
// pixels fail to decode, so callers need a single test. The size is judged before DecodeNow, which
// a refused picture does not reach.
TexturePtr TextureUtil::LoadDownloadedPicture(const Bytes& data, Vec2 place,
                                              const std::string& source) {
    TexturePtr tex = Texture::Decode(data, PixelFormat::ARGB32, source);
    if (!tex) {
        LOG_WARNING("{}: {}", source, Texture::WhyNotAPicture(data));
        return nullptr;
    }
    // Weighed, and shrunk, against the place in the screen's pixels, which may be more than its
    // canvas units (a tablet's); it is never drawn smaller than its units.
    Vec2 shown = place;
    if (const Handle<AppSceneBase>& root = AppSceneBase::main(); root) {
        // The larger value is taken for each side: a place of 100x50 units covering 200x100 pixels
        // counts as 200x100, while one covering 50x25 pixels stays at 100x50.
        shown = glm::max(shown, Common::CanvasToScreenSize(root->sizeCanvas, place));
    }
    const Vec2 size(static_cast<float>(tex->width()), static_cast<float>(tex->height()));
    // One side over the limit is enough to refuse. An empty place is refused as well, which also
    // keeps zero out of the divisions below.
    if (place.x <= 0 || place.y <= 0 || size.x > shown.x * kMostTimesItsPlace ||
        size.y > shown.y * kMostTimesItsPlace) {
        LOG_WARNING("{}: the {}x{} picture is refused for a place of {}x{} pixels", source,
                    tex->width(), tex->height(), shown.x, shown.y);
        return nullptr;
    }
    // The smaller ratio decides, so that neither side falls below the shown size. An 800x600
    // picture shown at 200x300 has the ratios 4 and 2; it is halved to 400x300, where a factor of
    // 4 would leave only 150 rows for 300.
    const int k = WholeShrink(tex->size(), std::min(size.x / shown.x, size.y / shown.y));
    // The factor divides both sides without remainder, so the proportions stay exact.
    if (k > 1) tex = tex->Resized(tex->size() / k);
    if (!tex->DecodeNow()) return nullptr;
    return tex;
}

TexturePtr TextureUtil::RoundRectTexture(const Texture& tex, float value) {
    const MaterialPtr material = Material::Create("Custom/RoundRect");
    material->SetFloat("_RADIUSBUCE", value);
    RenderTarget target(tex.size());
    target.Blit(tex, material.get());
    return RenderTexture2Texture2D(target);
}

void TextureUtil::UpdateSpriteTexture(Object& obj, const std::string& filepath) {
    UpdateSpriteTexture(obj, TextureCache::main().Load(filepath));
}

void TextureUtil::UpdateSpriteTexture(Object& obj, const TexturePtr& tex) {
    // An object without a sprite renderer is left as it is.
    if (auto* renderer = obj.Get<SpriteRenderer>()) renderer->sprite = CreateSpriteFromTex(tex);
}

void TextureUtil::UpdateImageTexture(Image& image, const TexturePtr& tex, bool isUpdateSize,
                                     Border border) {
    // A texture that failed to load leaves the image with its present sprite and size.
    if (!tex) return;
    Transform& rect = image.transform();
    // Both offsets are read before SetSize, which would otherwise have changed them by the time
    // they are needed again.
    const Vec2 offsetMin = rect.offsetMin();
    const Vec2 offsetMax = rect.offsetMax();
    image.sprite = CreateSpriteFromTex(tex, border);
    // A default border leaves the image type as it was.
    if (border != Border{}) image.type = Image::Type::Sliced;
    if (!isUpdateSize) return;
    rect.SetSize({static_cast<float>(tex->width()), static_cast<float>(tex->height())});
    // A rectangle anchored other than at its centre gets its old offsets back, so its layout wins
    // over the picture's size; a centred one keeps the size just set.
    if (!rect.isCentreAnchored()) rect.SetOffsets(offsetMin, offsetMax);
    LOG_DEBUG("rctranOrigin rctran.offsetMin={} rctran.offsetMax={}", rect.offsetMin(),
              rect.offsetMax());
}

void TextureUtil::UpdateImageTexture(Image& image, const std::string& filepath, bool isUpdateSize,
                                     Border border) {
    UpdateImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateButtonTexture(Button& btn, const TexturePtr& tex, bool isUpdateSize,
                                      Border border) {
    // The button's picture is the Image on its own object; a button without one is left unchanged.
    if (auto* image = btn.object().Get<Image>()) {
        UpdateImageTexture(*image, tex, isUpdateSize, border);
    }
}

void TextureUtil::UpdateButtonTexture(Button& btn, const std::string& filepath, bool isUpdateSize,
                                      Border border) {
    UpdateButtonTexture(btn, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateRawImageTexture(RawImage& image, const TexturePtr& tex, bool isUpdateSize,
                                        Border /*border*/) {
    if (!tex) return;
    Transform& rect = image.transform();
    // Saved ahead of the resize for the same reason as with Image: they are put back below unless
    // the anchors are centred.
    const Vec2 offsetMin = rect.offsetMin();
    const Vec2 offsetMax = rect.offsetMax();
    image.texture = tex;
    if (!isUpdateSize) return;
    rect.SetSize({static_cast<float>(tex->width()), static_cast<float>(tex->height())});
    if (!rect.isCentreAnchored()) rect.SetOffsets(offsetMin, offsetMax);
    LOG_DEBUG("rctranOrigin rctran.offsetMin={} rctran.offsetMax={}", rect.offsetMin(),
              rect.offsetMax());
}

void TextureUtil::UpdateRawImageTexture(RawImage& image, const std::string& filepath,
                                        bool isUpdateSize) {
    UpdateRawImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize);
}

Rect TextureUtil::GetRectNotAlpha(const TexturePtr& tex) {
    if (!tex) return {};
    ColorImage image;
    image.Init(tex);
    const int w = image.width();
    const int h = image.height();
    // The minimums start one past the last pixel and the maximums at 0, so the first pixel that
    // counts replaces both minimums.
    int left = w, bottom = h, right = 0, top = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only full opacity counts, so soft, partly transparent edges lie outside the area.
            if (image.GetImageColorOrigin({x, y}).a >= 1.0f) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, y);
                top = std::max(top, y);
            }
        }
    }
    LOG_DEBUG("tex.width={} fillXLeft={} fillXRight={}", w, left, right);
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
            static_cast<float>(top - bottom)};
}

TexturePtr TextureUtil::ConvertJpg2AlphaPng(const TexturePtr& tex) {
    if (!tex) return nullptr;
    ColorImage image;
    image.Init(tex);
    TexturePtr result = Texture::Create(tex->size(), PixelFormat::ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Colours are copied and alpha becomes 1 for every pixel, in a new texture; the source
            // keeps its own alpha.
            result->SetPixel(x, y, image.GetImageColorOrigin({x, y}).WithAlpha(1));
        }
    }
    return result;
}

void TextureUtil::UpdateSpriteTextureWeb(Object& obj, const std::string& url,
                                         OnTextureHttpRequestFinishedDelegate callback,
                                         std::string data) {
    // These members are set before the cache is asked, because the finishing method reads them on
    // both paths. A second web call replaces the callback, even between a sprite and an image, so
    // use a separate TextureUtil for requests that overlap.
    callbackHttp = std::move(callback);
    objSprite = &obj;
    dataSprite = std::move(data);
    if (TextureCache::main().IsInCache(url)) {
        // Passing true for `isLocal` means that a cached sprite is set without calling the
        // callback.
        OnGetSpriteDidFinish(true, TextureCache::main().Load(url), true, url);
        return;
    }
    // On other platforms a picture that is not cached is not requested, and the callback is not
    // called.
    if (!Common::isWeb()) return;
    WebClient::main().Get(
        url, *this, [this](const WebResponse& response) { OnHttpRequestFinished(true, response); });
}

void TextureUtil::UpdateImageTextureWeb(Image& image, const std::string& url,
                                        OnTextureHttpRequestFinishedDelegate callback,
                                        std::string data, bool isAutoUpdate) {
    callbackHttp = std::move(callback);
    imageHttp = &image;
    dataImage = std::move(data);
    isAutoUpdateImage = isAutoUpdate;
    if (TextureCache::main().IsInCache(url)) {
        // Unlike a cached sprite, a cached image does call the callback, and it does so before
        // this method returns.
        OnGetImageDidFinish(true, TextureCache::main().Load(url), false, url);
        return;
    }
    if (!Common::isWeb()) return;
    WebClient::main().Get(url, *this, [this](const WebResponse& response) {
        OnHttpRequestFinished(false, response);
    });
}

void TextureUtil::OnHttpRequestFinished(bool isSprite, const WebResponse& response) const {
    // An image's place is its rectangle; a sprite's in the world is at most the whole screen.
    const Screen& screen = Screen::main();
    Vec2 place(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    // The place is narrowed in steps: the screen, then the canvas if there is a scene root, then
    // the image's own rectangle. An image that is gone by now leaves the canvas size in force.
    if (const Handle<AppSceneBase>& root = AppSceneBase::main(); root) place = root->sizeCanvas;
    if (!isSprite && imageHttp) place = imageHttp->transform().size();
    // An empty body skips decoding and its warning. The status is not tested here, so the callback
    // can get success with a null texture, or failure with a picture, and has to look at both.
    TexturePtr tex =
        response.body.empty() ? nullptr : LoadDownloadedPicture(response.body, place, response.url);
    if (isSprite) {
        OnGetSpriteDidFinish(response.ok(), tex, false, response.url);
    } else {
        OnGetImageDidFinish(response.ok(), tex, false, response.url);
    }
}

void TextureUtil::OnGetSpriteDidFinish(bool isSuccess, const TexturePtr& tex, bool isLocal,
                                       const std::string& filepath) const {
    if (isSuccess && tex) {
        // Only a successful, accepted picture enters the cache, so a failed address can be
        // requested again.
        TextureCache::main().AddCache(filepath, tex);
        if (objSprite) UpdateSpriteTexture(*objSprite, tex);
    }
    if (!isLocal && callbackHttp) callbackHttp(isSuccess, tex, dataSprite);
}

void TextureUtil::OnGetImageDidFinish(bool isSuccess, const TexturePtr& tex, bool /*isLocal*/,
                                      const std::string& filepath) const {
    if (isSuccess && tex) {
        TextureCache::main().AddCache(filepath, tex);
        // With automatic update off, showing the picture is left to the callback. Only the sprite
        // changes here; the rectangle and the image type stay as they were.
        if (isAutoUpdateImage && imageHttp) imageHttp->sprite = CreateSpriteFromTex(tex);
    }
    if (callbackHttp) callbackHttp(isSuccess, tex, dataImage);
}

}  // namespace zilun
