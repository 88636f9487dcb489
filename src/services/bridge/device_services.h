#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/singleton.h"
#include "services/bridge/plugin_call.h"

namespace zilun {

// The smaller bridges: the media player, the system image picker, analytics and native speech.

class MediaPlayerBasePlatformWrapper {
public:
    virtual ~MediaPlayerBasePlatformWrapper() = default;
    virtual void Open(const std::string& /*url*/) {}
    virtual void Close() {}
    virtual void Play() {}
    virtual void Pause() {}
};

/// The plug-in plays no media: every slot stays empty on Android.
class MediaPlayerAndroidWrapper : public MediaPlayerBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_AD = "com.keltra.common.AdBannerCommon";
    void InitAd(const std::string& source);
};

using MediaPlayerPlatformWrapper =
    PlatformWrapperOf<MediaPlayerBasePlatformWrapper, MediaPlayerAndroidWrapper>;

/// Plays a sound or speech by address where the platform has a media player of its own.
class MediaPlayer : public Singleton<MediaPlayer> {
public:
    static constexpr const char* EVENT_OPEN = "media_open";
    static constexpr const char* EVENT_COMPLETE = "media_complete";
    using OnMediaPlayerEventCallBack = std::function<void(const std::string& status)>;

    void Init();
    void Open(const std::string& url) const;
    void Close() const;
    void Play() const;
    void Pause() const;
    void OnMediaPlayerEvent(const std::string& status) const;

    OnMediaPlayerEventCallBack callbackMediaPlayerEvent;
    std::unique_ptr<MediaPlayerBasePlatformWrapper> platform;
};

class SysImageLibBasePlatformWrapper {
public:
    virtual ~SysImageLibBasePlatformWrapper() = default;
    virtual void SetObjectInfo(const std::string& /*objName*/, const std::string& /*objMethod*/) {}
    virtual void OpenImage() {}
    virtual void OpenCamera() {}
};

class SysImageLibAndroidWrapper : public SysImageLibBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.keltra.common.ImageUtil";
    void SetObjectInfo(const std::string& objName, const std::string& objMethod) override;
    void OpenImage() override;
    void OpenCamera() override;
};

using SysImageLibPlatformWrapper =
    PlatformWrapperOf<SysImageLibBasePlatformWrapper, SysImageLibAndroidWrapper>;

/// The system's picture library and camera; the picked picture goes to a scene object.
class SysImageLib : public Singleton<SysImageLib> {
public:
    void SetObjectInfo(const std::string& objName, const std::string& objMethod);
    void OpenImage();
    void OpenCamera();
};

class TongjiBasePlatformWrapper {
public:
    virtual ~TongjiBasePlatformWrapper() = default;
    virtual void Init(const std::string& /*appKey*/) {}
};

/// Android counts nothing.
class TongjiAndroidWrapper : public TongjiBasePlatformWrapper {};

using TongjiPlatformWrapper = PlatformWrapperOf<TongjiBasePlatformWrapper, TongjiAndroidWrapper>;

class Tongji {
public:
    static void Init(const std::string& appKey);
};

class TTSBasePlatformWrapper {
public:
    virtual ~TTSBasePlatformWrapper() = default;
    virtual void Speak(const std::string& /*text*/) {}
};

class TTSAndroidWrapper : public TTSBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS_TTS = "com.keltra.tts.TTSBaidu";
    void Speak(const std::string& text) override;
};

using TTSPlatformWrapper = PlatformWrapperOf<TTSBasePlatformWrapper, TTSAndroidWrapper>;

}  // namespace zilun
