/*
 * Forwards media, picture, analytics and speech requests to the platform's wrappers. MediaPlayer
 * holds on to the wrapper it takes in Init, while the picture library and analytics take a new one
 * for each call.
 */
#include "services/bridge/device_services.h"

#include "engine/base/log.h"
#include "services/bridge/ad_bridge.h"

namespace zilun {

void MediaPlayerAndroidWrapper::InitAd(const std::string& source) {
    AdBannerAndroidWrapper().InitAd(source);
}

// Until this has run `platform` is null and the four playback methods return without doing
// anything. Running it again replaces the wrapper.
void MediaPlayer::Init() { platform = MediaPlayerPlatformWrapper::platform(); }
void MediaPlayer::Open(const std::string& url) const {
    if (platform) platform->Open(url);
}
void MediaPlayer::Close() const {
    if (platform) platform->Close();
}
void MediaPlayer::Play() const {
    if (platform) platform->Play();
}
void MediaPlayer::Pause() const {
    if (platform) platform->Pause();
}
void MediaPlayer::OnMediaPlayerEvent(const std::string& status) const {
    // Calling an empty std::function throws, so an event that arrives with no listener set is
    // dropped here.
    if (callbackMediaPlayerEvent) callbackMediaPlayerEvent(status);
}

void SysImageLibAndroidWrapper::SetObjectInfo(const std::string& objName,
                                              const std::string& objMethod) {
    CallPlugin(JAVA_CLASS, "SetObjectInfo", objName, objMethod);
}
void SysImageLibAndroidWrapper::OpenImage() { CallPlugin(JAVA_CLASS, "OpenSystemImageLib"); }
void SysImageLibAndroidWrapper::OpenCamera() { CallPlugin(JAVA_CLASS, "OpenSystemCameraApp"); }

// The wrapper is gone after this call, so the names are not held on this side when OpenImage or
// OpenCamera runs with a wrapper of its own.
void SysImageLib::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    SysImageLibPlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void SysImageLib::OpenImage() { SysImageLibPlatformWrapper::platform()->OpenImage(); }
void SysImageLib::OpenCamera() { SysImageLibPlatformWrapper::platform()->OpenCamera(); }

void Tongji::Init(const std::string& appKey) { TongjiPlatformWrapper::platform()->Init(appKey); }

void TTSAndroidWrapper::Speak(const std::string& text) {
    LOG_DEBUG("TTSAndroidWrapper:Speek CallStatic");
    CallPlugin(JAVA_CLASS_TTS, "speakText", text);
}

}  // namespace zilun
