/*
 * Registers the game's share platforms with the plug-in and forwards share requests to it.
 * Share::Init without arguments must come first: it creates the wrapper that the other Share
 * methods use without a null check. On Android each request then becomes one static Java call.
 */
#include "services/bridge/share.h"

#include "engine/template/schema.h"
#include "framework/app/config/config.h"
#include "services/bridge/plugin_call.h"

namespace zilun {

ZILUN_COMPONENT(ShareCommon, Component) {}

void ShareAndroidWrapper::Init(const std::string& source, const std::string& appId,
                               const std::string& appKey) {
    // The Java name differs from the slot's: "ShareInit" sets up the service as a whole, while
    // "InitPlatform" below is called once for each configured platform.
    CallPlugin(JAVA_CLASS, "ShareInit", source, appId, appKey);
}
void ShareAndroidWrapper::SetObjectInfo(const std::string& objName) {
    CallPlugin(JAVA_CLASS, "SetObjectInfo", objName);
}
void ShareAndroidWrapper::InitPlatform(const std::string& source, const std::string& appId,
                                       const std::string& appKey) {
    CallPlugin(JAVA_CLASS, "InitPlatform", source, appId, appKey);
}
void ShareAndroidWrapper::ShareWeb(const std::string& source, const std::string& title,
                                   const std::string& detail, const std::string& url) {
    CallPlugin(JAVA_CLASS, "ShareWeb", source, title, detail, url);
}
void ShareAndroidWrapper::ShareImage(const std::string& source, const std::string& pic,
                                     const std::string& url) {
    CallPlugin(JAVA_CLASS, "ShareImage", source, pic, url);
}
void ShareAndroidWrapper::ShareImageText(const std::string& source, const std::string& title,
                                         const std::string& pic, const std::string& url) {
    // The third string is a picture here but the detail text in ShareWeb. All parameters are
    // strings, so a mix-up of the two would compile.
    CallPlugin(JAVA_CLASS, "ShareImageText", source, title, pic, url);
}

void Share::Init() {
    // Has to precede the calls below, since they go through this wrapper.
    platformWrapper = SharePlatformWrapper::platform();
    const Config& config = Config::main();
    Init("umeng", config.GetShareAppId("umeng"), config.GetShareAppKey("umeng"));
    // With two entries in the list, Android gets one "ShareInit" for "umeng" and then two
    // "InitPlatform" calls, in list order. An empty list leaves just the first call, and a
    // repeated entry is registered again.
    for (const SharePlatformInfo& info : config.listSharePlatform) {
        InitPlatform(info.source, info.appId, info.appKey);
    }
}

void Share::Init(const std::string& source, const std::string& appId,
                 const std::string& appKey) const {
    platformWrapper->Init(source, appId, appKey);
}
void Share::SetObjectInfo(const std::string& objName) const {
    platformWrapper->SetObjectInfo(objName);
}
void Share::InitPlatform(const std::string& source, const std::string& appId,
                         const std::string& appKey) const {
    platformWrapper->InitPlatform(source, appId, appKey);
}
void Share::ShareWeb(const std::string& source, const std::string& title, const std::string& detail,
                     const std::string& url) const {
    platformWrapper->ShareWeb(source, title, detail, url);
}
void Share::ShareImage(const std::string& source, const std::string& pic,
                       const std::string& url) const {
    platformWrapper->ShareImage(source, pic, url);
}
void Share::ShareImageText(const std::string& source, const std::string& title,
                           const std::string& pic, const std::string& url) const {
    platformWrapper->ShareImageText(source, title, pic, url);
}

void ShareCommon::OnCreate() {
    // The first instance created becomes the main one; one created while a main instance exists
    // leaves it in place.
    if (!main()) BecomeMain();
}

}  // namespace zilun
