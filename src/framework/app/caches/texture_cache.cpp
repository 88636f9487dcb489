#include "framework/app/caches/texture_cache.h"

#include "engine/base/log.h"
#include "framework/app/caches/load_texture.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {

TexturePtr TextureCache::Load(const std::string& filepath) {
    if (Common::isBlankString(filepath)) return nullptr;
    if (auto found = dicItem.find(filepath); found != dicItem.end()) return found->second;
    // A file that holds no picture gives a blank texture, kept like any other, so that it is told
    // once; only a path with no file gives null, and is tried again next time.
    TexturePtr tex = LoadTexture::LoadFromAsset(filepath);
    if (!tex) tex = LoadTexture::LoadFromResource(filepath);
    if (!tex) tex = LoadTexture::LoadFromFile(filepath);
    if (!tex) {
        LOG_WARNING("{}: no picture at this path", filepath);
        return nullptr;
    }
    dicItem.emplace(filepath, tex);
    return tex;
}

TexturePtr TextureCache::Load(const std::string& filepath, const Material& mat) {
    if (auto found = dicItemMat.find(filepath); found != dicItemMat.end()) return found->second;
    const TexturePtr plain = Load(filepath);
    if (!plain) return nullptr;
    TexturePtr drawn = mat.Apply(*plain);
    if (drawn) dicItemMat.emplace(filepath, drawn);
    return drawn;
}

void TextureCache::AddCache(const std::string& key, TexturePtr tex) {
    if (tex && !dicItem.contains(key)) dicItem.emplace(key, std::move(tex));
}

}  // namespace zilun
