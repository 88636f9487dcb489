#include "services/bridge/device_services.h"

#include "engine/base/log.h"
#include "services/bridge/plugin_call.h"

namespace zilun {

void MediaPlayerAndroidWrapper::InitAd(const std::string& source) {
    LOG_DEBUG("AndroidWrapper:InitAd");
    LOG_DEBUG("AndroidWrapper:InitAd CallStatic");
    CallPlugin(JAVA_CLASS_AD, "adBanner_setAd", source);
}

std::unique_ptr<MediaPlayerBasePlatformWrapper> MediaPlayerPlatformWrapper::platform() {
    return PlatformOf<MediaPlayerBasePlatformWrapper, MediaPlayerAndroidWrapper>();
}

void MediaPlayer::Init() { platform = MediaPlayerPlatformWrapper::platform(); }
void MediaPlayer::Open(const std::string& url) {
    if (platform) platform->Open(url);
}
void MediaPlayer::Close() {
    if (platform) platform->Close();
}
void MediaPlayer::Play() {
    if (platform) platform->Play();
}
void MediaPlayer::Pause() {
    if (platform) platform->Pause();
}
void MediaPlayer::OnMediaPlayerEvent(const std::string& status) {
    if (callbackMediaPlayerEvent) callbackMediaPlayerEvent(status);
}

void SysImageLibAndroidWrapper::SetObjectInfo(const std::string& objName,
                                              const std::string& objMethod) {
    CallPlugin(JAVA_CLASS, "SetObjectInfo", objName, objMethod);
}
void SysImageLibAndroidWrapper::OpenImage() { CallPlugin(JAVA_CLASS, "OpenSystemImageLib"); }
void SysImageLibAndroidWrapper::OpenCamera() { CallPlugin(JAVA_CLASS, "OpenSystemCameraApp"); }

std::unique_ptr<SysImageLibBasePlatformWrapper> SysImageLibPlatformWrapper::platform() {
    return PlatformOf<SysImageLibBasePlatformWrapper, SysImageLibAndroidWrapper>();
}

void SysImageLib::SetObjectInfo(const std::string& objName, const std::string& objMethod) {
    SysImageLibPlatformWrapper::platform()->SetObjectInfo(objName, objMethod);
}
void SysImageLib::OpenImage() { SysImageLibPlatformWrapper::platform()->OpenImage(); }
void SysImageLib::OpenCamera() { SysImageLibPlatformWrapper::platform()->OpenCamera(); }

std::unique_ptr<TongjiBasePlatformWrapper> TongjiPlatformWrapper::platform() {
    return PlatformOf<TongjiBasePlatformWrapper, TongjiAndroidWrapper>();
}

void Tongji::Init(const std::string& appKey) { TongjiPlatformWrapper::platform()->Init(appKey); }

void TTSAndroidWrapper::Speak(const std::string& text) {
    LOG_DEBUG("TTSAndroidWrapper:Speek CallStatic");
    CallPlugin(JAVA_CLASS_TTS, "speakText", text);
}

std::unique_ptr<TTSBasePlatformWrapper> TTSPlatformWrapper::platform() {
    return PlatformOf<TTSBasePlatformWrapper, TTSAndroidWrapper>();
}

}  // namespace zilun
