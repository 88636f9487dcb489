/*
 * Passes web view requests to the plug-in through objects made on first use and then kept:
 * HtmlWebView keeps its wrapper, and the Android wrapper its Java class.
 */
#include "services/bridge/html_web_view.h"

#include "services/bridge/plugin_call.h"

namespace zilun {

const JavaClass& HtmlWebViewAndroidWrapper::java() {
    // If the constructor throws, the optional stays empty and the next call tries again.
    if (!javaClass) javaClass.emplace(JAVA_CLASS);
    return *javaClass;
}

void HtmlWebViewAndroidWrapper::Load(const std::string& url) { java().CallStatic("Load", url); }

void HtmlWebViewAndroidWrapper::SetObjectInfo(const std::string& name,
                                              const std::string& methodFinish,
                                              const std::string& methodFail) {
    java().CallStatic("SetObjectInfo", name, methodFinish, methodFail);
}

HtmlWebViewBasePlatformWrapper& HtmlWebView::wrapper() {
    // Keeping the wrapper is what makes the cached class useful: a new wrapper for each call would
    // look the class up every time.
    if (!platform) platform = HtmlWebViewPlatformWrapper::platform();
    return *platform;
}

void HtmlWebView::Load(const std::string& url) { wrapper().Load(url); }

void HtmlWebView::SetObjectInfo(const std::string& name, const std::string& methodFinish,
                                const std::string& methodFail) {
    wrapper().SetObjectInfo(name, methodFinish, methodFail);
}

}  // namespace zilun
