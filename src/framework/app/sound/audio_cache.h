#pragma once

#include <map>
#include <string>

#include "engine/audio/sound.h"
#include "engine/base/singleton.h"

namespace zilun {

/// The sound clips loaded so far, by resource path. A miss is not remembered.
class AudioCache : public Singleton<AudioCache> {
public:
    /// Null when no sound lies at the path; a resource of another kind throws.
    AudioClipPtr Load(const std::string& filepath);
    void DeleteItem(const std::string& key) { dicItem.erase(key); }
    void DestoryAllItem() { dicItem.clear(); }

    std::map<std::string, AudioClipPtr, std::less<>> dicItem;
};

/// One song, as a media player lists it.
struct MusicItemInfo {
    std::string title;
    std::string album;
    std::string url;
    std::string id;
    std::string year;
    std::string artist;
};

}  // namespace zilun
