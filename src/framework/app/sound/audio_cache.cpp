/*
 * Loads a sound on its first request and gives that same clip for its path until it is removed.
 */
#include "framework/app/sound/audio_cache.h"

namespace zilun {

AudioClipPtr AudioCache::Load(const std::string& filepath) {
    if (auto found = dicItem.find(filepath); found != dicItem.end()) return found->second;
    AudioClipPtr clip = AudioClip::FromResource(filepath);
    if (clip) dicItem.emplace(filepath, clip);
    return clip;
}

}  // namespace zilun
