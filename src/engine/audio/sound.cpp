#include "engine/audio/sound.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include <dlfcn.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "engine/system/application.h"
#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(AudioSource, Component) {}

namespace {

/// Where libasound would print its own complaints. They go to the diagnostic log, so that a machine
/// without a sound card shows only our one-line warning.
void AlsaToLog(const char* file, int line, const char* function, int error, const char* format,
               ...) {
    if (!Log::verbose()) return;
    char text[512];
    va_list args;
    va_start(args, format);
    // The format is libasound's own, a literal at each of its call sites.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(text, sizeof text, format, args);
#pragma GCC diagnostic pop
    va_end(args);
    LOG_DEBUG("ALSA {}:{} {}: {}{}", file, line, function, text,
              error ? std::string(" (error ") + std::to_string(error) + ")" : std::string());
}

/// SDL opens ALSA through libasound, which it links; the handler is set on that same copy when it
/// is loaded, and nothing happens when SDL was built without it.
void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    if (void* set = dlsym(alsa, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(set)(&AlsaToLog);
    }
    dlclose(alsa);  // Only the reference taken here: SDL keeps the library loaded.
}

/// The sound device, opened on first use. Without one, SDL's silent driver stands in, so that
/// clips decode and play their length the same; when even that fails, sounds are skipped.
struct Mixer : Singleton<Mixer> {
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Init() {
        const bool headless = Application::main().options().headless;
        if (!headless && TryOpen()) return;
        if (!headless) LOG_WARNING("No sound device ({}): the game runs silent", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!TryOpen()) LOG_DEBUG("No silent sound driver either: {}", SDL_GetError());
    }

    ~Mixer() {
        if (!isOpen) return;
        StopMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool TryOpen() {
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(32);
        isOpen = true;
        return true;
    }

    void StopMusic() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        music = nullptr;
        musicBytes = nullptr;
        musicOwner = nullptr;
    }

    bool isOpen = false;
    Mix_Music* music = nullptr;
    std::shared_ptr<const Bytes> musicBytes;  ///< Streamed from while the music plays.
    Handle<const AudioSource> musicOwner;
};

SDL_RWops* ReadFrom(const Bytes& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool StartsWith(ByteSpan bytes, std::size_t at, std::string_view mark) {
    return bytes.size() >= at + mark.size() && AsText(bytes.subspan(at, mark.size())) == mark;
}

/// WAV, Ogg or MPEG audio, by the marks that they begin with.
bool LooksLikeSound(ByteSpan bytes) {
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) return true;
    if (StartsWith(bytes, 0, "OggS") || StartsWith(bytes, 0, "ID3")) return true;
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

}  // namespace

struct AudioClip::Samples {
    explicit Samples(Mix_Chunk* decoded) : chunk(decoded) {}
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    ~Samples() { Mix_FreeChunk(chunk); }  // Also silences the channels that still play it.

    Mix_Chunk* chunk;
};

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

AudioClipPtr AudioClip::FromResource(const std::string& path) {
    const ResourceStore& store = ResourceStore::main();
    if (const auto file = store.Find(path, ResourceKind::Sound)) {
        auto bytes = ReadFile(*file);
        const char* why = !bytes ? "it cannot be read" : bytes->empty() ? "the file is empty" : "";
        AudioClipPtr clip = bytes ? Decode(std::move(*bytes)) : nullptr;
        const bool damaged = !clip;
        if (damaged) clip = std::make_shared<AudioClip>();
        clip->name_ = path;
        clip->file_ = file->string();
        if (damaged) clip->GiveUp(*why ? why : "it is damaged");
        return clip;
    }
    if (store.Find(path, ResourceKind::Any)) throw Error("{} is not a sound", path);
    return nullptr;
}

void AudioClip::GiveUp(std::string_view why) const {
    if (undecodable_) return;
    undecodable_ = true;
    LOG_WARNING("{}: the sound cannot be decoded ({}); it is not played",
                file_.empty() ? name_ : file_, why);
}

AudioClipPtr AudioClip::Decode(Bytes encoded) {
    if (!LooksLikeSound(encoded)) return nullptr;
    if (Mixer::main().isOpen) {
        // Opening the stream reads its header, without decoding the whole sound.
        Mix_Music* probe = Mix_LoadMUS_RW(ReadFrom(encoded), 1);
        if (!probe) return nullptr;
        Mix_FreeMusic(probe);
    }
    auto clip = std::make_shared<AudioClip>();
    clip->encoded_ = std::make_shared<const Bytes>(std::move(encoded));
    return clip;
}

AudioClip::Samples* AudioClip::samples() const {
    if (!samples_ && !silent() && Mixer::main().isOpen) {
        if (Mix_Chunk* chunk = Mix_LoadWAV_RW(ReadFrom(*encoded_), 1)) {
            samples_ = std::make_unique<Samples>(chunk);
        } else {
            GiveUp(Mix_GetError());
        }
    }
    return samples_.get();
}

void AudioSource::ForgetEndedOneShots() {
    std::erase_if(oneShots_, [](const std::pair<int, AudioClipPtr>& shot) {
        // A channel that has ended may already be playing someone else's sound.
        const Mix_Chunk* ours = shot.second->samples_->chunk;
        return Mix_Playing(shot.first) == 0 || Mix_GetChunk(shot.first) != ours;
    });
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound) {
    if (!sound) return;
    const AudioClip::Samples* samples = sound->samples();
    if (!samples) return;
    hasPlayed_ = true;
    ForgetEndedOneShots();
    const int channel = Mix_PlayChannel(-1, samples->chunk, 0);
    if (channel >= 0) {
        oneShots_.emplace_back(channel, sound);
    } else {
        LOG_DEBUG("no free channel for \"{}\": {}", sound->name(), Mix_GetError());
    }
}

void AudioSource::Play() {
    Mixer& mixer = Mixer::main();
    if (!clip || !mixer.isOpen) return;
    mixer.StopMusic();
    if (clip->silent()) return;
    Mix_Music* music = Mix_LoadMUS_RW(ReadFrom(*clip->encoded_), 1);
    if (!music) {
        clip->GiveUp(Mix_GetError());
        return;
    }
    mixer.music = music;
    mixer.musicBytes = clip->encoded_;
    mixer.musicOwner = this;
    hasPlayed_ = true;
    if (Mix_PlayMusic(music, 0) != 0) {
        LOG_WARNING("sound \"{}\" cannot be played: {}", clip->name(), Mix_GetError());
    }
}

void AudioSource::Pause() {
    if (!hasPlayed_) return;
    Mixer& mixer = Mixer::main();
    if (!mixer.isOpen) return;
    if (mixer.musicOwner.get() == this && Mix_PlayingMusic()) Mix_PauseMusic();
    ForgetEndedOneShots();
    for (const auto& [channel, sound] : oneShots_) Mix_Pause(channel);
}

void AudioSource::Stop() {
    if (!hasPlayed_) return;
    Mixer& mixer = Mixer::main();
    if (!mixer.isOpen) return;
    if (mixer.musicOwner.get() == this) mixer.StopMusic();
    ForgetEndedOneShots();
    for (const auto& [channel, sound] : oneShots_) Mix_HaltChannel(channel);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return soundsPlaying() > 0; }

int AudioSource::soundsPlaying() const {
    if (!hasPlayed_) return 0;
    Mixer& mixer = Mixer::main();
    if (!mixer.isOpen) return 0;
    int count = 0;
    if (mixer.musicOwner.get() == this && Mix_PlayingMusic() && !Mix_PausedMusic()) ++count;
    for (const auto& [channel, sound] : oneShots_) {
        if (Mix_Playing(channel) && !Mix_Paused(channel) &&
            Mix_GetChunk(channel) == sound->samples_->chunk) {
            ++count;
        }
    }
    return count;
}

void AudioSource::OnDestroy() {
    // A source that never played leaves the sound device unopened.
    if (hasPlayed_) Stop();
}

}  // namespace zilun
