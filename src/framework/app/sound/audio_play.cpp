/*
 * Plays sound effects and background music through audio sources that the components add to their
 * own objects when created. Effects asked for by file, by address or as a ready clip end in
 * one-shot playback once the sound switch has been read, and the files come from the shared clip
 * cache. Music instead assigns its clip to the source and then starts it. Creation has to come
 * before playback, since the other methods use the source without testing it.
 */
#include "framework/app/sound/audio_play.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/template/schema.h"
#include "framework/app/consts/app_res.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_cache.h"

namespace zilun {

ZILUN_COMPONENT(AudioPlay, Component) {}
ZILUN_COMPONENT(MusicBgPlay, Component) {}
ZILUN_COMPONENT(AudioPlayNAudio, Component) {}

void AudioPlay::OnCreate() {
    audioSource = &object().Add<AudioSource>();
    BecomeMain();
}

void AudioPlay::PlayFile(const std::string& audiofile) const {
    // The switch is read at each call, so a change counts from the next sound; a switch that was
    // not saved yet reads as off.
    if (!Common::GetBool(settings_keys::PLAY_SOUND, false)) return;
    if (AudioClipPtr clip = AudioCache::main().Load(audiofile)) audioSource->PlayOneShot(clip);
}

void AudioPlay::PlayBtnSound() const { PlayFile(AppRes::AUDIO_BTN_CLICK); }

void AudioPlay::PlayAudioClip(const AudioClipPtr& clip) const {
    if (!clip || !Common::GetBool(settings_keys::PLAY_SOUND, false)) return;
    audioSource->PlayOneShot(clip);
}

void AudioPlay::PlayUrl(const std::string& url) {
    // Android and iOS go straight to the request. Of the rest, the store and the editor stop
    // inside this block, while the web and desktop players log the address and then fetch as well.
    if (!Common::isAndroid() && !Common::isiOS()) {
        // The Windows store plays addresses in its own media player, which lies above the
        // framework; the speech client, the one caller, opens it there itself.
        if (Common::isWinUWP()) return;
        LOG_DEBUG("PlayUrl:url={}", WebClient::ForLog(url));
        if (Common::isEditor()) return;
    }
    WebClient::main().Get(url, *this,
                          [this](const WebResponse& response) { OnUrlLoaded(response); });
}

void AudioPlay::OnUrlLoaded(const WebResponse& response) const {
    if (!response.ok()) {
        LOG_ERROR(
            "cannot play {}: {}", WebClient::ForLog(response.url),
            response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        return;
    }
    // The switch is read here, after the data has arrived, so turning the sound off during a
    // download silences that clip.
    PlayAudioClip(AudioClip::Decode(response.body));
}

void AudioPlay::Play() const {
    LOG_DEBUG("AudioPlay play()");
    audioSource->Play();
}

void AudioPlay::Pause() const {
    if (audioSource->isPlaying()) audioSource->Pause();
}

void AudioPlay::Stop() const { audioSource->Stop(); }

void AudioPlay::OnMediaPlayerEvent(const std::string& status) {
    if (status == "media_complete") LOG_DEBUG("AudioPlay media_complete");
}

void MusicBgPlay::OnCreate() {
    audioSource = &object().Add<AudioSource>();
    BecomeMain();
}

void MusicBgPlay::OnFirstFrame() {
    if (Common::GetBool(settings_keys::BACKGROUND_MUSIC, false)) PlayMusicBg();
}

void MusicBgPlay::PlayMusicBg() const {
    if (Common::isDesktopPlayer()) return;
    // The clip has to be in place before the start, because Play takes whatever the source holds.
    SetMusicBg();
    Play();
}

void MusicBgPlay::SetMusicBg() const {
    audioSource->clip = AudioCache::main().Load(AppRes::AUDIO_BG);
}

void MusicBgPlay::Play() const {
    LOG_DEBUG("AudioPlay play()");
    audioSource->Play();
}

void MusicBgPlay::Stop() const { audioSource->Stop(); }

void MusicBgPlay::Pause() const {
    if (audioSource->isPlaying()) audioSource->Pause();
}

void AudioPlayNAudio::OnCreate() { audioSource = &object().Add<AudioSource>(); }

void AudioUtil::PlayFileResource(const std::string& file) {
    LOG_DEBUG("PlayFileResource:{}", file);
    Object* player = Scene::main().Find("AudioPlayer");
    // Without that object, or without a source on it, the call does nothing.
    if (!player) return;
    LOG_DEBUG("PlayFileResource:audioPlayer");
    if (auto* source = player->Get<AudioSource>())
        source->PlayOneShot(AudioCache::main().Load(file));
}

}  // namespace zilun
