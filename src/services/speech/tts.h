#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/singleton.h"
#include "engine/scene/component.h"
#include "services/http/http_request.h"

namespace zilun {

/// A web speech service: it turns a text into an audio address.
class TTSApiBase {
public:
    virtual ~TTSApiBase() = default;
    virtual std::string GetTextUrl(const std::string& /*text*/) { return ""; }
    virtual void SpeakWeb(const std::string& /*text*/) {}

    /// Through the sound player; the Windows store plays it in its media player.
    void PlayUrl(const std::string& url);
    void OnMediaPlayerEvent(const std::string& status);

    std::string textSpeak;  ///< The last text asked for.
};

/// The speech service with a client-credentials token, fetched once a run; the last text asked for
/// while the token is on its way is the one spoken.
class TTSApiBaidu : public TTSApiBase {
public:
    std::string GetTextUrl(const std::string& text) override;
    void SpeakWeb(const std::string& text) override;

    void GetBaiDuAccessToken();
    void OnHttpRequestFinished(HttpRequest& req, bool isSuccess, const Bytes* data);
    /// The token of an answer; an answer without one throws.
    void ParseData(const Bytes* data);
    void SpeakInternal(const std::string& text);

    std::string accessToken;

private:
    std::unique_ptr<HttpRequest> tokenRequest_;
};

/// Reads a Chinese text aloud, with the background music quiet meanwhile.
class TTS : public Singleton<TTS> {
public:
    void Init();
    void Speak(const std::string& text) const;
    void SpeakWeb(const std::string& text) const;

    std::unique_ptr<TTSApiBase> ttsApi;
};

/// Receives the speech messages on the scene root.
class TTSCommon : public Component, public SceneSingleton<TTSCommon> {
public:
    void TTSSpeechDidStart(const std::string& /*str*/) {}
    /// The music comes back when its switch is on.
    void TTSSpeechDidFinish(const std::string& str);

protected:
    void OnCreate() override;
};

}  // namespace zilun
