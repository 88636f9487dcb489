/*
 * Decodes sounds from bytes and from resources, then plays them through AudioSource components and
 * counts what is playing. WAV data is built in memory, while Ogg and MP3 data comes from the sox
 * program where it is installed. Decode answers null for bytes that are not a sound; loading a
 * resource tells a missing one, which is null, from one that does not decode, which throws.
 */
#include "engine/audio/sound.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/storage/files.h"
#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

/// A mono 16-bit WAV of a soft tone.
Bytes ToneWav(float seconds) {
    constexpr int kRate = 22050;
    const int samples = static_cast<int>(seconds * kRate);
    Bytes wav;
    const auto text = [&](std::string_view part) {
        wav.insert(wav.end(), part.begin(), part.end());
    };
    const auto number = [&](std::uint32_t value, int bytes) {
        // Lowest byte first, as WAV stores its numbers: 22050 is 0x5622 and goes out as 22 56 00
        // 00.
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    text("RIFF");
    // The size of what follows this field: 36 bytes of headers and two per sample. For 0.1 s that
    // is 36 + 2205 × 2 = 4446.
    number(36 + samples * 2, 4);
    text("WAVEfmt ");
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // mono
    number(kRate, 4);
    // Bytes per second, then bytes per sample and bits per sample. The three must agree with the
    // rate and the mono 16-bit layout.
    number(kRate * 2, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(samples * 2, 4);
    for (int i = 0; i < samples; ++i) {
        // A peak of 3000 lies well inside the 16-bit range, so the cast below cannot overflow.
        const double wave = std::sin(2 * 3.14159265 * 440 * i / kRate) * 3000;
        number(static_cast<std::uint16_t>(static_cast<std::int16_t>(wave)), 2);
    }
    return wav;
}

class SoundTest : public WidgetTest {};

TEST_F(SoundTest, OnlySoundBytesDecode) {
    EXPECT_NE(AudioClip::Decode(ToneWav(0.1f)), nullptr);
    EXPECT_EQ(AudioClip::Decode(ToBytes("not a sound at all")), nullptr);
    EXPECT_EQ(AudioClip::Decode({}), nullptr);
    // The signature of a real file format that holds no sound.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0};
    EXPECT_EQ(AudioClip::Decode(png), nullptr);
}

/// The bytes of a short tone that sox writes in the format of `extension`; none without sox.
std::optional<Bytes> SoxTone(const Path& folder, const std::string& extension) {
    const Path file = folder / ("tone." + extension);
    const std::string command =
        "sox -n -r 22050 -c 1 '" + file.string() + "' synth 0.3 sine 440 2>/dev/null";
    // A failing status stands both for sox being absent and for a format it cannot write, and the
    // caller treats the two alike.
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return ReadFile(file);
}

TEST_F(SoundTest, OggAndMpegBytesDecodeAndPlay) {
    for (const char* extension : {"ogg", "mp3"}) {
        const auto bytes = SoxTone(dataFolder(), extension);
        // Skipping leaves the whole test, so when Ogg cannot be written MP3 is not tried either.
        if (!bytes) GTEST_SKIP() << "sox cannot write " << extension;
        const AudioClipPtr clip = AudioClip::Decode(*bytes);
        ASSERT_NE(clip, nullptr) << extension;
        auto& source = Object::Create("Sounds").Add<AudioSource>();
        source.PlayOneShot(clip);
        EXPECT_EQ(source.soundsPlaying(), 1) << extension;
        source.clip = clip;
        // Play adds the source's own clip beside the one-shot that is still sounding, hence two.
        source.Play();
        EXPECT_EQ(source.soundsPlaying(), 2) << extension;
        source.Stop();
        // A damaged stream is refused, not played.
        Bytes damaged(bytes->begin(), bytes->begin() + 4);
        // The stream's first four bytes stay and 60 zeros follow, so the start is genuine but no
        // audio comes after it.
        damaged.resize(64, 0);
        EXPECT_EQ(AudioClip::Decode(damaged), nullptr) << extension;
    }
}

TEST_F(SoundTest, OneShotsOverlapAndTheSourceStopsThemAll) {
    auto& source = Object::Create("Sounds").Add<AudioSource>();
    const AudioClipPtr tone = AudioClip::Decode(ToneWav(2));
    ASSERT_NE(tone, nullptr);
    EXPECT_FALSE(source.isPlaying());
    source.PlayOneShot(tone);
    source.PlayOneShot(tone);
    // A null clip is ignored: it neither fails nor adds to the count.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(source.soundsPlaying(), 2) << "a one-shot does not cut off the one before";

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Stop also clears sounds that are paused, so the count falls to 0 without playing them on.
    source.Stop();
    EXPECT_EQ(source.soundsPlaying(), 0);
}

TEST_F(SoundTest, ASourcePlaysItsClipAndStopsOnlyItsOwnSounds) {
    Object& object = Object::Create("Music");
    auto& music = object.Add<AudioSource>();
    music.Play();  // Without a clip, nothing.
    EXPECT_FALSE(music.isPlaying());
    music.clip = AudioClip::Decode(ToneWav(3));
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    // Play after Pause makes the source sound again without the clip being set a second time.
    music.Play();
    EXPECT_TRUE(music.isPlaying());

    auto& other = Object::Create("Other").Add<AudioSource>();
    other.PlayOneShot(AudioClip::Decode(ToneWav(1)));
    EXPECT_EQ(other.soundsPlaying(), 1);
    other.Stop();
    EXPECT_EQ(other.soundsPlaying(), 0);
    EXPECT_TRUE(music.isPlaying()) << "one source does not stop another's music";
}

TEST_F(SoundTest, AResourceIsASoundNothingOrAnError) {
    WriteResource("AppCommon/Audio/BtnClick.wav", AsText(ToneWav(0.1f)));
    WriteResource("AppCommon/Audio/Notes.txt", "words");
    StartEngine();  // Again, so that the store sees the new files.

    // Resources are asked for without their extension, and the clip's name is that same path.
    const AudioClipPtr click = AudioClip::FromResource("AppCommon/Audio/BtnClick");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "AppCommon/Audio/BtnClick");
    EXPECT_EQ(AudioClip::FromResource("AppCommon/Audio/Missing"), nullptr);
    // The name is found, as a text file, but its content is no sound. That is an error, unlike the
    // missing name above.
    EXPECT_THROW(AudioClip::FromResource("AppCommon/Audio/Notes"), Error);
}

}  // namespace
}  // namespace zilun::testing
