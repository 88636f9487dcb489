#include "framework/app/sound/audio_play.h"

#include "engine/scene/object.h"

#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_cache.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class AudioPlayTest : public AppFixture {
protected:
    AudioPlay& StartPlayer() {
        WriteResource("AppCommon/Audio/BtnClick.wav", Wave());
        StartApp();
        return Object::Create("AppScene").Add<AudioPlay>();
    }

    /// A tenth of a second of silence.
    static std::string Wave() {
        const std::uint32_t samples = 4410;
        std::string wav = "RIFF";
        const auto put32 = [&wav](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        const auto put16 = [&wav](std::uint16_t v) {
            wav += static_cast<char>(v & 0xFF);
            wav += static_cast<char>(v >> 8);
        };
        put32(36 + samples * 2);
        wav += "WAVEfmt ";
        put32(16);
        put16(1);
        put16(1);
        put32(44100);
        put32(44100 * 2);
        put16(2);
        put16(16);
        wav += "data";
        put32(samples * 2);
        wav += std::string(samples * 2, '\0');
        return wav;
    }
};

TEST_F(AudioPlayTest, WithTheSoundOffNothingIsLoaded) {
    AudioPlay& player = StartPlayer();
    ASSERT_EQ(AudioPlay::main().get(), &player);
    Common::SetBool("KEY_ENABLE_PLAYSOUND", false);
    player.PlayBtnSound();
    EXPECT_TRUE(AudioCache::main().dicItem.empty());
    Common::SetBool("KEY_ENABLE_PLAYSOUND", true);
    player.PlayBtnSound();
    EXPECT_TRUE(AudioCache::main().dicItem.contains("AppCommon/Audio/BtnClick"));
}

TEST_F(AudioPlayTest, AMissingClipIsQuietAndTriedAgainNextTime) {
    AudioPlay& player = StartPlayer();
    Common::SetBool("KEY_ENABLE_PLAYSOUND", true);
    player.PlayFile("AppCommon/Audio/None");
    EXPECT_FALSE(AudioCache::main().dicItem.contains("AppCommon/Audio/None"));
    WriteResource("AppCommon/Audio/None.wav", Wave());
    EXPECT_NE(AudioCache::main().Load("AppCommon/Audio/None"), nullptr);
}

TEST_F(AudioPlayTest, TheMusicStartsOnItsFirstFrameWhenSwitchedOnAndNeverInTheDesktopPlayer) {
    WriteResource("AppCommon/Audio/Bg.wav", Wave());
    StartApp();
    Common::SetBool("KEY_BACKGROUND_MUSIC", true);
    auto& music = Object::Create("MusicBgPlay").Add<MusicBgPlay>();
    RunFrames(1);
    ASSERT_TRUE(music.audioSource);
    EXPECT_NE(music.audioSource->clip, nullptr);
    StopEngine();

    EngineOptions options = AndroidOptions();
    options.platform = Platform::DesktopPlayer;
    StartApp(options);
    auto& silent = Object::Create("MusicBgPlay").Add<MusicBgPlay>();
    silent.PlayMusicBg();
    EXPECT_EQ(silent.audioSource->clip, nullptr);
}

}  // namespace
}  // namespace zilun
