#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"

namespace zilun {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    /// The sound at a resource path (without extension); null when there is nothing at the path.
    /// A resource of another kind is an error. A sound file that cannot be decoded gives a clip
    /// that stays silent, told once as a warning that names the file: a damaged sound must not
    /// end what was going on when it was asked for.
    static AudioClipPtr FromResource(const std::string& path);
    /// WAV, Ogg or MPEG bytes; null when they are none of these.
    static AudioClipPtr Decode(Bytes encoded);

    const std::string& name() const { return name_; }  ///< The resource path, if it has one.
    /// Whether the clip is known to play nothing, its file being damaged.
    bool silent() const { return !encoded_ || undecodable_; }

    AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

private:
    friend class AudioSource;
    struct Samples;

    /// Decoded on first use as a one-shot; music streams from the encoded bytes instead.
    Samples* samples() const;
    /// The first time only, warns that the clip is damaged; from then on it stays silent.
    void GiveUp(std::string_view why) const;

    std::string name_;
    std::string file_;  ///< The file it came from, for the warning.
    std::shared_ptr<const Bytes> encoded_;
    mutable std::unique_ptr<Samples> samples_;
    mutable bool undecodable_ = false;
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
    /// How many sounds of this source are sounding now, the music included.
    int soundsPlaying() const;

    AudioClipPtr clip;

protected:
    void OnDestroy() override;

private:
    bool hasPlayed_ = false;
    /// The mixer channels of this source's one-shots that may still sound, with their clips.
    std::vector<std::pair<int, AudioClipPtr>> oneShots_;

    void ForgetEndedOneShots();
};

}  // namespace zilun
