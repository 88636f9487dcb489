#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"

namespace zilun {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    /// The sound at a resource path (without extension); null when there is nothing at the path.
    /// A resource of another kind is an error.
    static AudioClipPtr FromResource(const std::string& path);
    /// WAV, Ogg or MPEG bytes; null when they are none of these.
    static AudioClipPtr Decode(Bytes encoded);

    const std::string& name() const { return name_; }  ///< The resource path, if it has one.

private:
    std::string name_;
};

/// Plays sounds. Without a sound device everything works the same, silently.
class AudioSource : public Component {
public:
    /// Plays `sound` over whatever else is playing.
    void PlayOneShot(const AudioClipPtr& sound);

    /// Plays `clip` from its beginning, once.
    void Play();
    // These two act on the one-shots as well.
    void Pause();
    void Stop();
    bool isPlaying() const;

    AudioClipPtr clip;
};

}  // namespace zilun
