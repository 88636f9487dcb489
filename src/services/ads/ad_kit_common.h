#pragma once

#include <functional>
#include <string>

#include "engine/base/singleton.h"
#include "engine/scene/component.h"

namespace zilun {

class RawImage;

/// The one place through which screens ask for adverts and learn what became of them. It sits on
/// the scene root's object, where the plug-in addresses its advert messages. Every request waits
/// for the store-review gate; interstitials also for the advert-free days and a chance.
class AdKitCommon : public Component, public SceneSingleton<AdKitCommon> {
public:
    enum class AdType { BANNER = 0, INSERT = 1, NATIVE = 2, VIDEO = 3 };
    enum class AdStatus { FAIL = 0, SUCCESFULL = 1, START = 2, CLOSE = 3 };
    /// `str` is null where no text goes with the result.
    using OnAdKitFinishDelegate =
        std::function<void(AdType type, AdStatus status, const std::string* str)>;

    void InitAdBanner() const;
    void ShowAdBanner(bool isShow) const;
    void InitAdInsert();
    /// Shown when a draw from 0 to 99 is at most `rate`.
    void ShowAdInsert(int rate);
    void InitAdVideo();
    void ShowAdVideo();
    void ShowAdNativeSplash(const std::string& source);

    // Messages from the plug-in.
    /// "width:height" in screen pixels.
    void AdBannerDidReceiveAd(const std::string& str);
    void AdBannerDidReceiveAdFail(const std::string& source);
    void AdBannerDidClick(const std::string& source);
    void AdInsertWillShow(const std::string& str);
    void AdInsertDidFail(const std::string& source);
    void AdInsertDidClose(const std::string& str);
    void AdNativeDidFail(const std::string& source);
    void AdNativeDidLoad(const std::string& /*str*/) {}
    void AdVideoDidStart(const std::string& str);
    /// The reward is given on a later frame, never inside the plug-in's call.
    void AdVideoDidFinish(const std::string& str);
    void AdVideoDidFail(const std::string& source);
    /// The same reward, one frame later, with `str` as its text.
    void AdVideoDidFinishMainThread(const std::string& str);

    // Results of the platforms that report through the host's own callbacks.
    void AdBannerCallbackHost(const std::string& source, const std::string& method, int w, int h);
    void AdInsertCallbackHost(const std::string& source, const std::string& method);
    void AdVideoCallbackHost(const std::string& source, const std::string& method);

    bool enableBanner = true;
    bool isAdVideoFinish = false;
    float heightAdWorld = 0;
    float heightAdScreen = 0;  ///< With the system home bar.
    float heightAdCanvas = 0;
    OnAdKitFinishDelegate callbackFinish;
    OnAdKitFinishDelegate callbackAdVideoFinish;

protected:
    void OnCreate() override;

private:
    /// The next network of kind `kind` after a failure, shown at once; false past the list's end.
    bool TryNextSource(int kind);
    void Report(AdType type, AdStatus status, const std::string* str) const;
    void ReportVideo(AdStatus status, const std::string* str) const;
    void GiveReward(const std::string& str);
    static bool gateOpen();
};

/// A view for a native advert; this build shows none.
class UIAdNative : public Component {
public:
    Handle<RawImage> imageAd;
};

}  // namespace zilun
