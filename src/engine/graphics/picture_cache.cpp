/*
 * Reads a resource's file on each load and decodes it only when no held texture matches its bytes,
 * so files with equal contents share one texture. Load hashes the bytes, asks Held for a match and
 * adds what it decodes to byBytes_, all under mutex_.
 */
#include "engine/graphics/picture_cache.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"

namespace zilun {
namespace {

std::size_t HashOf(ByteSpan bytes) {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

TexturePtr PictureCache::Load(const std::string& path) {
    const auto file = ResourceStore::main().Find(path, ResourceKind::Picture);
    if (!file) return nullptr;
    auto bytes = ReadFile(*file);
    if (bytes) {
        // Held until the new texture is stored, so two threads loading the same bytes cannot both
        // decode them.
        const std::lock_guard lock(mutex_);
        const std::size_t key = HashOf(*bytes);
        if (TexturePtr held = Held(key, *bytes)) return held;
        if (auto texture = Texture::DecodeOrLeave(*bytes, PixelFormat::ARGB32, file->string())) {
            byBytes_.emplace(key, texture);
            return texture;
        }
    }
    // A file that is there but holds no picture is drawn blank, as one damaged further on is.
    return Texture::DrawnBlank(file->string(), Texture::WhyNotAPicture(bytes));
}

void PictureCache::TellNotAPicture(const std::string& file, const std::string& why) {
    const std::lock_guard lock(toldMutex_);
    if (toldNotAPicture_.insert(file).second) LOG_WARNING("{}: {}; it is drawn blank", file, why);
}

// Must be called with mutex_ locked, because it erases entries as it searches.
TexturePtr PictureCache::Held(std::size_t key, const Bytes& bytes) {
    for (auto [it, end] = byBytes_.equal_range(key); it != end;) {
        const TexturePtr& held = it->second;
        if (!held->encoded_) {
            // Changed by whoever loaded it, so theirs alone from now on.
            it = byBytes_.erase(it);
            continue;
        }
        // Equal hashes do not prove equal files, so the bytes themselves are compared too.
        if (held->format_ == PixelFormat::ARGB32 && *held->encoded_ == bytes) return held;
        ++it;
    }
    return nullptr;
}

}  // namespace zilun
