#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/base/singleton.h"
#include "engine/net/web_client.h"

namespace zilun {

/// Sound effects, each played over the others, while the sound switch is on.
class AudioPlay : public Component, public SceneSingleton<AudioPlay> {
public:
    /// Nothing, and nothing loaded, while the sound is off.
    void PlayFile(const std::string& audiofile) const;
    void PlayBtnSound() const;
    void PlayAudioClip(const AudioClipPtr& clip) const;
    /// Fetches the clip and plays it under the sound switch.
    void PlayUrl(const std::string& url);
    /// Starts the source's own clip, which only a caller assigns.
    void Play() const;
    void Pause() const;
    void Stop() const;
    /// The Windows store's media player reports here; nothing follows from it.
    void OnMediaPlayerEvent(const std::string& status);

    Handle<AudioSource> audioSource;

protected:
    void OnCreate() override;

private:
    void OnUrlLoaded(const WebResponse& response) const;
};

/// The background music, while the music switch is on. It plays its clip once from the start at
/// each call and does not loop. The scene carries one; it starts the music on its first frame.
class MusicBgPlay : public Component, public SceneSingleton<MusicBgPlay> {
public:
    /// Callers test the music switch first. Never in the desktop player.
    void PlayMusicBg() const;
    void SetMusicBg() const;
    void Play() const;
    void Stop() const;
    void Pause() const;

    Handle<AudioSource> audioSource;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// A sound player that plays nothing.
class AudioPlayNAudio : public Component {
public:
    void Stop() {}
    void Play() {}
    void Pause() {}
    void PlayFile(const std::string& /*audiofile*/) {}
    void PlayUrl(const std::string& /*url*/) {}

    Handle<AudioSource> audioSource;

protected:
    void OnCreate() override;
};

class AudioUtil {
public:
    /// Plays the clip on the object "AudioPlayer", whatever the sound switch says.
    static void PlayFileResource(const std::string& file);
};

}  // namespace zilun
