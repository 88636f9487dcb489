#pragma once

#include <memory>
#include <string>

#include "engine/base/singleton.h"
#include "engine/scene/component.h"
#include "services/bridge/plugin_call.h"

namespace zilun {

class ShareBasePlatformWrapper {
public:
    virtual ~ShareBasePlatformWrapper() = default;
    virtual void Init(const std::string& /*source*/, const std::string& /*appId*/,
                      const std::string& /*appKey*/) {}
    virtual void SetObjectInfo(const std::string& /*objName*/) {}
    virtual void InitPlatform(const std::string& /*source*/, const std::string& /*appId*/,
                              const std::string& /*appKey*/) {}
    virtual void ShareWeb(const std::string& /*source*/, const std::string& /*title*/,
                          const std::string& /*detail*/, const std::string& /*url*/) {}
    virtual void ShareImage(const std::string& /*source*/, const std::string& /*pic*/,
                            const std::string& /*url*/) {}
    virtual void ShareImageText(const std::string& /*source*/, const std::string& /*title*/,
                                const std::string& /*pic*/, const std::string& /*url*/) {}
};

class ShareAndroidWrapper : public ShareBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.keltra.common.Share";
    void Init(const std::string& source, const std::string& appId,
              const std::string& appKey) override;
    void SetObjectInfo(const std::string& objName) override;
    void InitPlatform(const std::string& source, const std::string& appId,
                      const std::string& appKey) override;
    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url) override;
    void ShareImage(const std::string& source, const std::string& pic,
                    const std::string& url) override;
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url) override;
};

using SharePlatformWrapper = PlatformWrapperOf<ShareBasePlatformWrapper, ShareAndroidWrapper>;

/// Sharing to the configured targets. Made, it registers the share service and every target.
class Share : public Singleton<Share> {
public:
    static constexpr int SHARE_TYPE_TEXT = 0;
    static constexpr int SHARE_TYPE_IMAGE = 1;
    static constexpr int SHARE_TYPE_IMAGE_TEXT = 2;
    static constexpr int SHARE_TYPE_WEB = 3;
    static constexpr int SHARE_TYPE_MUSIC = 4;
    static constexpr int SHARE_TYPE_VIDEO = 5;
    static constexpr int SHARE_TYPE_WEIXIN_MINIAPP = 6;

    void Init();
    void Init(const std::string& source, const std::string& appId, const std::string& appKey) const;
    /// The scene object that receives the share results.
    void SetObjectInfo(const std::string& objName) const;
    void InitPlatform(const std::string& source, const std::string& appId,
                      const std::string& appKey) const;
    void ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                  const std::string& url) const;
    void ShareImage(const std::string& source, const std::string& pic,
                    const std::string& url) const;
    void ShareImageText(const std::string& source, const std::string& title, const std::string& pic,
                        const std::string& url) const;
    /// Does nothing on every platform.
    void ShareText(const std::string& /*source*/, const std::string& /*title*/,
                   const std::string& /*url*/) {}

    std::unique_ptr<ShareBasePlatformWrapper> platformWrapper;
};

/// Marks the scene root as the home of sharing.
class ShareCommon : public Component, public SceneSingleton<ShareCommon> {
protected:
    void OnCreate() override;
};

}  // namespace zilun
