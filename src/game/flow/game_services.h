#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zilun {

/// What the game screens need from the platform services: adverts, sharing and the store's review
/// page. The one in place at first forwards to the advert front, the share front and the store
/// version check; a test puts one of its own in place to watch the requests.
class GameServices {
public:
    enum class AdType { BANNER, INSERT, NATIVE, VIDEO };
    enum class AdStatus { FAIL, SUCCESFULL, START, CLOSE };
    /// An advert's answer: for a banner received, `str` is its width and height in screen pixels
    /// joined by ":"; empty where no text goes with the answer.
    using AdFinished = std::function<void(AdType type, AdStatus status, const std::string& str)>;

    virtual ~GameServices() = default;

    static GameServices& main();
    /// Null puts back the one that forwards to the services.
    static void Set(std::unique_ptr<GameServices> services);

    /// Asks for the banner advert; its answer goes to the listener.
    virtual void InitAdBanner();
    virtual void ShowAdBanner(bool isShow);
    /// Prepares and shows an interstitial, passing a chance of `rate` in 100.
    virtual void ShowAdInsert(int rate);
    virtual void ShowAdVideo();
    /// Replaces the one listener of banner, interstitial and native answers.
    virtual void SetAdFinishListener(AdFinished listener);
    /// Replaces the one listener of rewarded-video answers, which the banner's listener never
    /// hears.
    virtual void SetAdVideoFinishListener(AdFinished listener);
    /// Whether GotoComment leads anywhere: the one test of every rating control and prompt.
    virtual bool CanGotoComment();
    /// The review page of the build's own store, as every rating control opens it.
    virtual void GotoComment();
    virtual void ShareWeb(const std::string& source, const std::string& title,
                          const std::string& detail, const std::string& url);
};

}  // namespace zilun
