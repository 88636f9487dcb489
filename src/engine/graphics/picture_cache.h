#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/singleton.h"
#include "engine/graphics/texture.h"

namespace zilun {

/// The resource pictures loaded while the engine runs, by a hash of their file's bytes. They are
/// kept, as the pictures of a cache are: a screen built again takes the same textures, whose
/// smaller copies and whose copies in the graphics device are then made only once. The end of the
/// engine lets them go, so the next start reads every file afresh.
class PictureCache : public Singleton<PictureCache> {
public:
    /// What Texture::FromResource gives for `path`.
    TexturePtr Load(const std::string& path);
    /// Warns that `file` holds no picture, as `why` says, once a file.
    void TellNotAPicture(const std::string& file, const std::string& why);

private:
    /// The held texture of those bytes that nobody has changed, or null.
    TexturePtr Held(std::size_t key, const Bytes& bytes);

    std::mutex mutex_;
    std::unordered_multimap<std::size_t, TexturePtr> byBytes_;
    std::mutex toldMutex_;
    std::unordered_set<std::string> toldNotAPicture_;  ///< Files warned of once already.
};

}  // namespace zilun
