/*
 * Turns a text into an audio address at a speech web service and hands it to a player. A text goes
 * from TTS to the service object, which fetches an access token first if it has none and plays the
 * stored text once the token arrives; with a token the address is played straight away. While the
 * background music setting is on, Speak stops the music and the end-of-speech message to TTSCommon
 * calls Play on the sound player. Init has to run before either speaking call, because it creates
 * the object they dereference.
 */
#include "services/speech/tts.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/web_client.h"
#include "engine/template/schema.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "services/bridge/device_services.h"
#include "services/http/service_settings.h"

namespace zilun {

ZILUN_COMPONENT(TTSCommon, Component) {
    schema.Handler("TTSSpeechDidStart", &TTSCommon::TTSSpeechDidStart);
    schema.Handler("TTSSpeechDidFinish", &TTSCommon::TTSSpeechDidFinish);
}

void TTSApiBase::PlayUrl(const std::string& url) {
    if (Common::isWinUWP()) {
        MediaPlayer& player = MediaPlayer::main();
        // Set before Open, so that no event of the new clip is missed. The callback captures this
        // and stays in the player afterwards, so the service object has to outlive it.
        player.callbackMediaPlayerEvent = [this](const std::string& status) {
            OnMediaPlayerEvent(status);
        };
        player.Open(url);
        return;
    }
    if (url.empty()) return;  // The service's host is blank.
    if (const Handle<AudioPlay>& audio = AudioPlay::main()) audio->PlayUrl(url);
}

void TTSApiBase::OnMediaPlayerEvent(const std::string& status) {
    // Other states are ignored; completion is turned into the same finish message that TTSCommon
    // handles, which doesn't read its string.
    if (status != MediaPlayer::EVENT_COMPLETE) return;
    if (const Handle<TTSCommon>& receiver = TTSCommon::main()) receiver->TTSSpeechDidFinish("");
}

std::string TTSApiBaidu::GetTextUrl(const std::string& text) {
    const ServiceSettings& settings = ServiceSettings::main();
    // Escaping keeps an & inside the text from starting a new query parameter.
    return settings.Url("speechAudio", "/text2audio?&lan=zh&cuid=" + settings.speechCuid +
                                           "&ctp=1&tok=" + accessToken +
                                           "&tex=" + WebClient::Escape(text));
}

void TTSApiBaidu::SpeakWeb(const std::string& text) {
    // Stored before the token check, because the token answer speaks textSpeak and no longer has
    // this argument.
    textSpeak = text;
    if (Common::BlankString(accessToken)) {
        GetBaiDuAccessToken();
        return;
    }
    PlayUrl(GetTextUrl(text));
}

void TTSApiBaidu::GetBaiDuAccessToken() {
    const ServiceSettings& settings = ServiceSettings::main();
    tokenRequest_ =
        std::make_unique<HttpRequest>([this](HttpRequest& req, bool isSuccess, const Bytes* data) {
            OnHttpRequestFinished(req, isSuccess, data);
        });
    // The answer holds the token: it stays out of the cache.
    tokenRequest_->cacheable = false;
    tokenRequest_->Get(settings.Url(
        "speechToken",
        "/oauth/2.0/token?grant_type=client_credentials&client_id=" + settings.speechClientId +
            "&client_secret=" + settings.speechClientSecret));
}

void TTSApiBaidu::OnHttpRequestFinished(HttpRequest& /*req*/, bool isSuccess, const Bytes* data) {
    // The token stays blank after a failure, so this text is dropped and the next SpeakWeb asks
    // for a token again.
    if (!isSuccess) return;
    try {
        ParseData(data);
    } catch (const Error& error) {
        LOG_WARNING("TTS: unreadable token answer: {}", error.what());
        return;
    }
    if (!Common::BlankString(accessToken)) PlayUrl(GetTextUrl(textSpeak));
}

void TTSApiBaidu::ParseData(const Bytes* data) {
    if (!data) return;
    accessToken = Json::Parse(AsText(*data), "speech token")["access_token"].AsString();
}

void TTSApiBaidu::SpeakInternal(const std::string& text) { PlayUrl(GetTextUrl(text)); }

void TTS::Init() { ttsApi = std::make_unique<TTSApiBaidu>(); }

void TTS::Speak(const std::string& text) const {
    if (Common::GetBool(settings_keys::BACKGROUND_MUSIC)) {
        if (const Handle<MusicBgPlay>& music = MusicBgPlay::main()) music->Stop();
    }
    ttsApi->SpeakWeb(text);
}

void TTS::SpeakWeb(const std::string& text) const { ttsApi->SpeakWeb(text); }

void TTSCommon::OnCreate() {
    if (!main()) BecomeMain();
}

void TTSCommon::TTSSpeechDidFinish(const std::string& /*str*/) {
    // The same setting that Speak tests, so the end of a speech doesn't start music that is
    // switched off.
    if (!Common::GetBool(settings_keys::BACKGROUND_MUSIC)) return;
    if (const Handle<AudioPlay>& audio = AudioPlay::main()) audio->Play();
}

}  // namespace zilun
