/*
 * Checks when sounds and music play, and that missing, damaged or undownloadable ones stay quiet.
 * StartPlayer puts a button sound in the resources before the app starts and returns a player;
 * file clips pass through AudioCache, whose dicItem shows what was loaded, while downloads come
 * from a loopback server. The sound and music switches live in the preferences, so the tests set
 * them through Common before playing.
 */
#include "framework/app/sound/audio_play.h"

#include "engine/base/log.h"
#include "engine/net/web_client.h"
#include "engine/scene/object.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_cache.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"
#include "support/loopback_http.h"

namespace zilun {
namespace {

class AudioPlayTest : public AppFixture {
protected:
    AudioPlay& StartPlayer() {
        WriteResource("AppCommon/Audio/BtnClick.wav", Wave());
        StartApp();
        return Object::Create("AppScene").Add<AudioPlay>();
    }

    /// Silence, a tenth of a second unless told otherwise.
    static std::string Wave(float seconds = 0.1f) {
        // Samples are 16-bit, so a tenth of a second is 4410 samples and 8820 bytes of data.
        const auto samples = static_cast<std::uint32_t>(seconds * 44100);
        std::string wav = "RIFF";
        // WAV numbers are stored lowest byte first; shifting them out one by one keeps that order
        // on any machine.
        const auto put32 = [&wav](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        const auto put16 = [&wav](std::uint16_t v) {
            wav += static_cast<char>(v & 0xFF);
            wav += static_cast<char>(v >> 8);
        };
        // The RIFF size leaves out its own first 8 bytes: 36 for the rest of the 44-byte header
        // plus the samples, 8856 for a tenth of a second.
        put32(36 + samples * 2);
        wav += "WAVEfmt ";
        put32(16);
        // The format fields follow in fixed order: PCM, one channel, the sample rate, bytes per
        // second, bytes per sample frame and bits per sample. The rates have to agree with the
        // two-byte samples.
        put16(1);
        put16(1);
        put32(44100);
        put32(44100 * 2);
        put16(2);
        put16(16);
        wav += "data";
        put32(samples * 2);
        wav += std::string(std::size_t{samples} * 2, '\0');
        return wav;
    }

    /// Plays `url` and lets its download end.
    void PlayAndFetch(AudioPlay& player, const std::string& url) {
        player.PlayUrl(url);
        // Each round waits for the transfers and then runs a frame; the loop ends once the client
        // is idle, or after 20 rounds.
        for (int i = 0; i < 20 && WebClient::main().isBusy(); ++i) {
            WebClient::main().WaitForTransfers();
            RunFrames(1);
        }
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
    // A missing clip leaves no entry behind, so the file written next is found by the same name. A
    // damaged clip is treated differently and is not reported again.
    EXPECT_FALSE(AudioCache::main().dicItem.contains("AppCommon/Audio/None"));
    WriteResource("AppCommon/Audio/None.wav", Wave());
    EXPECT_NE(AudioCache::main().Load("AppCommon/Audio/None"), nullptr);
}

TEST_F(AudioPlayTest, ADamagedClipIsToldOnceAndStaysSilent) {
    // Empty, not a sound at all, and a sound whose header promises what is not there.
    WriteResource("AppCommon/Audio/PopUp/PopupClose.ogg", "");
    WriteResource("AppCommon/Audio/PopUp/PopupOpen.ogg", "OggS and then nothing of a sound");
    // Thirty bytes end inside the 44-byte header, before any sample.
    WriteResource("AppCommon/Audio/Game/LetterItemSel.wav", Wave().substr(0, 30));
    WriteResource("AppCommon/Audio/Bg.ogg", "OggS");
    AudioPlay& player = StartPlayer();
    auto& music = Object::Create("MusicBgPlay").Add<MusicBgPlay>();
    Common::SetBool("KEY_ENABLE_PLAYSOUND", true);
    // Capturing starts after the player and the music exist, so the lines counted below come from
    // the plays.
    LogCapture log;
    const std::vector<std::string> clips = {"PopUp/PopupClose", "PopUp/PopupOpen",
                                            "Game/LetterItemSel"};
    for (int round = 0; round < 2; ++round) {
        for (const std::string& clip : clips) {
            EXPECT_NO_THROW(player.PlayFile("AppCommon/Audio/" + clip)) << clip;
        }
        EXPECT_NO_THROW(music.PlayMusicBg());
    }
    player.PlayBtnSound();  // A sound one still plays beside them.
    log.Stop();
    const std::vector<std::string> warnings = log.Lines(LogLevel::Warning);

    EXPECT_EQ(player.audioSource->soundsPlaying(), 1);
    EXPECT_FALSE(music.audioSource->isPlaying());
    // Two rounds make eight attempts, but each damaged file warns once: three clips and the music,
    // four in all. They come in the order of the first round, with the music last.
    ASSERT_EQ(warnings.size(), clips.size() + 1) << ::testing::PrintToString(warnings);
    for (std::size_t i = 0; i < clips.size(); ++i) {
        EXPECT_NE(warnings[i].find((resourceFolder() / "AppCommon/Audio" / clips[i]).string()),
                  std::string::npos)
            << warnings[i];
    }
    EXPECT_NE(warnings.back().find("Bg.ogg"), std::string::npos) << warnings.back();
}

TEST_F(AudioPlayTest, ADownloadedClipPlaysUnderTheSoundSwitchAndAFailureIsQuiet) {
    testing::LoopbackHttp server;
    server.Answer("/word.wav", 200, Wave(5));  // Long enough to be still playing when asked.
    server.Answer("/page", 200, "<html>no sound</html>");
    AudioPlay& player = StartPlayer();

    Common::SetBool("KEY_ENABLE_PLAYSOUND", false);
    PlayAndFetch(player, server.Url("/word.wav"));
    EXPECT_EQ(server.requests(), 1) << "fetched with the sound off";
    EXPECT_EQ(player.audioSource->soundsPlaying(), 0) << "but not played";

    Common::SetBool("KEY_ENABLE_PLAYSOUND", true);
    PlayAndFetch(player, server.Url("/word.wav"));
    EXPECT_EQ(player.audioSource->soundsPlaying(), 1);
    // The clip lasts five seconds and would still be counted below, hiding whether the failed
    // downloads played something.
    player.Stop();

    // The page arrives with status 200 but holds no sound, while the closed port gives no answer
    // at all; both ways of failing must end in silence.
    PlayAndFetch(player, server.Url("/page"));
    PlayAndFetch(player, "http://127.0.0.1:" + std::to_string(testing::ClosedPort()) + "/x.mp3");
    EXPECT_EQ(player.audioSource->soundsPlaying(), 0);
}

TEST_F(AudioPlayTest, TheMusicStartsOnItsFirstFrameWhenSwitchedOnAndNeverInTheDesktopPlayer) {
    WriteResource("AppCommon/Audio/Bg.wav", Wave());
    StartApp();
    Common::SetBool("KEY_BACKGROUND_MUSIC", true);
    auto& music = Object::Create("MusicBgPlay").Add<MusicBgPlay>();
    // The music is not asked to play here; its first frame has to start it.
    RunFrames(1);
    ASSERT_TRUE(music.audioSource);
    EXPECT_NE(music.audioSource->clip, nullptr);
    StopEngine();

    EngineOptions options = AndroidOptions();
    options.platform = Platform::DesktopPlayer;
    StartApp(options);
    auto& silent = Object::Create("MusicBgPlay").Add<MusicBgPlay>();
    // Asked for directly, the music still gets no clip on this platform, so the refusal does not
    // depend on the first frame.
    silent.PlayMusicBg();
    EXPECT_EQ(silent.audioSource->clip, nullptr);
}

}  // namespace
}  // namespace zilun
