#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/java/java.h"
#include "services/bridge/plugin_call.h"

namespace zilun {

class HtmlWebViewBasePlatformWrapper {
public:
    virtual ~HtmlWebViewBasePlatformWrapper() = default;
    virtual void Load(const std::string& /*url*/) {}
    virtual void SetObjectInfo(const std::string& /*name*/, const std::string& /*methodFinish*/,
                               const std::string& /*methodFail*/) {}
};

/// Keeps its Java class object from the first call on.
class HtmlWebViewAndroidWrapper : public HtmlWebViewBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.keltra.common.HtmlWebView";
    void Load(const std::string& url) override;
    void SetObjectInfo(const std::string& name, const std::string& methodFinish,
                       const std::string& methodFail) override;

    std::optional<JavaClass> javaClass;

private:
    const JavaClass& java();
};

using HtmlWebViewPlatformWrapper =
    PlatformWrapperOf<HtmlWebViewBasePlatformWrapper, HtmlWebViewAndroidWrapper>;

/// The plug-in's web view: it loads a page and sends its text, or a failure, to a scene object.
class HtmlWebView {
public:
    void Load(const std::string& url);
    /// The object and its two message names, for the page's text and for a failure.
    void SetObjectInfo(const std::string& name, const std::string& methodFinish,
                       const std::string& methodFail);

    std::unique_ptr<HtmlWebViewBasePlatformWrapper> platform;

private:
    HtmlWebViewBasePlatformWrapper& wrapper();
};

}  // namespace zilun
