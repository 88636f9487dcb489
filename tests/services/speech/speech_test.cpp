/*
 * Drives text to speech from Speak to a playing audio source, with loopback servers in place of
 * the token service and the audio service. A text needs a token before its audio can be asked for,
 * so the request counts show which step was reached. The cases also check that the token stays out
 * of the log and the cache. A case that changes the hosts restarts the engine and then creates a
 * new AudioPlay.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/net/web_client.h"
#include "engine/scene/object.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "services/http/http_request.h"
#include "services/services_fixture.h"
#include "services/speech/tts.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

/// A short MPEG clip made by sox, or none when this sox cannot write MP3.
std::optional<std::string> MakeMpegClip(const Path& folder) {
    const Path clip = folder / "tone.mp3";
    const std::string command =
        "sox -q -n -r 22050 -c 1 '" + clip.string() + "' synth 0.4 sine 523 2>/dev/null";
    // Both the exit status and the file are checked, so a sox without MP3 support leads to a
    // skipped test and not to an empty clip.
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(clip)) return std::nullopt;
    std::ifstream in(clip, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SpeechTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        clip = MakeMpegClip(dataFolder());
        // The skip returns from SetUp at once and the test body does not run, so the cases may use
        // the clip and the audio pointer without checking them.
        if (!clip) GTEST_SKIP() << "sox cannot write MP3 here";
        server.Answer("/oauth/2.0/token", 200,
                      R"({"access_token":"tok-abc","expires_in":2592000})");
        server.Answer("/text2audio", 200, *clip);
        // Written before StartApp, so that the speech hosts already name the server when the first
        // text is spoken.
        WriteHostsToServer();
        StartApp();
        Common::SetBool(settings_keys::PLAY_SOUND, true);
        audio = &Object::Create("AppScene").Add<AudioPlay>();
    }

    std::optional<std::string> clip;
    AudioPlay* audio = nullptr;
};

TEST_F(SpeechTest, TheFirstTextFetchesATokenOnceAndEveryTextIsPlayedAsMpeg) {
    LogCapture log(true);
    TTS::main().Speak("你好 世界");
    FinishTransfers();
    // The first text costs two requests, token and audio. The second costs only its audio, which
    // makes three in total further down.
    EXPECT_EQ(server.requests(), 2) << "the token, then the audio";
    EXPECT_GT(audio->audioSource->soundsPlaying(), 0) << "the MPEG answer plays";

    TTS::main().Speak("再见");
    FinishTransfers();
    log.Stop();
    EXPECT_EQ(server.requests(), 3) << "the token is kept for the run";

    auto& api = static_cast<TTSApiBaidu&>(*TTS::main().ttsApi);
    EXPECT_EQ(api.accessToken, "tok-abc");
    // The text is sent as percent-coded UTF-8: "你" is the bytes E4 BD A0, and the space becomes
    // %20. The token is part of this address, which is why the log and the cache are searched for
    // it below.
    EXPECT_EQ(api.GetTextUrl("你好 世界"),
              server.Url("/text2audio?&lan=zh&cuid=zilun01&ctp=1&tok=tok-abc"
                         "&tex=%E4%BD%A0%E5%A5%BD%20%E4%B8%96%E7%95%8C"));

    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Tq9LmVx4RcZ8bNw2YhJ6sKd3PfG7aXe5"), std::string::npos) << line;
        EXPECT_EQ(line.find("tok-abc"), std::string::npos) << line;
    }
    // Nothing that holds the token is left in the cache.
    for (const auto& file : std::filesystem::directory_iterator(Common::GetCachePath())) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        EXPECT_EQ(content.find("tok-abc"), std::string::npos) << file.path();
    }
}

TEST_F(SpeechTest, TheEngineDecodesTheServicesMpegAnswer) {
    // Decoding answers null for data that is no audio, so an error page sent in place of a clip
    // can be told from a sound.
    EXPECT_NE(AudioClip::Decode(ToBytes(*clip)), nullptr);
    EXPECT_EQ(AudioClip::Decode(ToBytes("<html>no audio</html>")), nullptr);
}

// The token request succeeds in both cases, so the failure lies in the audio request: once the
// server answers 503, once nothing listens on the port.
TEST_F(SpeechTest, AFailedAudioRequestIsLoggedAsAnErrorWithoutItsToken) {
    testing::LoopbackHttp& busy = NewServer();
    busy.Answer("/oauth/2.0/token", 200, R"({"access_token":"tok-abc"})");
    busy.Answer("/text2audio", 503, "<html>busy</html>");
    const std::string closed = "http://127.0.0.1:" + std::to_string(testing::ClosedPort());
    struct Case {
        const char* name;
        std::string audioHost;
    };
    for (const Case& c : {Case{"an error status", busy.Url("")}, Case{"no server", closed}}) {
        SCOPED_TRACE(c.name);
        WriteAsset("GameData/common/services.json",
                   R"({"hosts": {"speechToken": ")" + busy.Url("") + R"(", "speechAudio": ")" +
                       c.audioHost + R"("}, "speech": {"client_id": "i", "client_secret": "s"}})");
        // The token is kept for the run, so each case needs a fresh engine to read the new hosts
        // and fetch its own token.
        StopEngine();
        StartApp();
        Common::SetBool(settings_keys::PLAY_SOUND, true);
        audio = &Object::Create("AppScene").Add<AudioPlay>();
        // Capturing starts after the engine is up, so the count of errors covers only the spoken
        // text.
        LogCapture log;
        TTS::main().Speak("你好");
        FinishTransfers();
        log.Stop();
        const std::vector<std::string> errors = log.LinesOf(LogLevel::Error);
        EXPECT_EQ(audio->audioSource->soundsPlaying(), 0);
        // This has to be an ASSERT, since the lines after it read the first element.
        ASSERT_EQ(errors.size(), 1u) << "the failure is reported once";
        EXPECT_NE(errors[0].find("/text2audio"), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find("tok-abc"), std::string::npos) << errors[0];
    }
}

TEST_F(SpeechTest, AFailedOrUnreadableTokenSpeaksNothingAndTheNextTextTriesAgain) {
    testing::LoopbackHttp& broken = NewServer();
    // The status is 200 but the body has no "access_token", so the failure shows only when the
    // answer is read.
    broken.Answer("/oauth/2.0/token", 200, R"({"error":"invalid_client"})");
    WriteHostsToServer(&broken);
    StopEngine();
    StartApp();
    audio = &Object::Create("AppScene").Add<AudioPlay>();
    TTS::main().Speak("一");
    FinishTransfers();
    TTS::main().Speak("二");
    FinishTransfers();
    // A failed token must not be remembered: each of the two texts asks for one again, and neither
    // gets as far as the audio.
    EXPECT_EQ(broken.requests(), 2) << "two token requests, no audio request";
    EXPECT_TRUE(static_cast<TTSApiBaidu&>(*TTS::main().ttsApi).accessToken.empty());
    EXPECT_EQ(audio->audioSource->soundsPlaying(), 0);
}

}  // namespace
}  // namespace zilun
