#include "host/ads/ad_host.h"

#include <algorithm>
#include <functional>

#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/canvas/text.h"
#include "engine/input/pointer.h"
#include "engine/system/screen.h"
#include "host/ads/host_overlay.h"
#include "host/host_classes.h"

namespace zilun {

namespace {

constexpr const char* kBannerTemplate = "Common/Prefab/Ads/TestBanner";
constexpr const char* kInsertTemplate = "Common/Prefab/Ads/TestInterstitial";
constexpr const char* kVideoTemplate = "Common/Prefab/Ads/TestVideo";
/// The screen that a full-screen advert's card is drawn for, with room around it; a smaller one
/// shows the card smaller.
constexpr Vec2 kFullScreenNeeds{1000, 1200};

struct AdHostRecord : Singleton<AdHostRecord> {
    AdHostState state;
    Handle<Object> banner;
    Handle<Object> insert;
    Handle<Object> video;
};

AdHostState& State() { return AdHostRecord::main().state; }

bool HasAdvert(const std::string& network) {
    const AdHostState& state = State();
    return state.testAds && !network.empty() && !state.failingNetworks.contains(network);
}

void Send(const char* method, const std::string& text) {
    PostJavaMessage(kAdReceiver, method, text);
}

// Banner: a strip at the bottom, above the navigation bar, as tall as a phone banner of 320 × 50.

void PlaceBanner(Object& layer);

/// Keeps the shown banner fitted to the screen: after a turn or a resize it takes the height it has
/// on the new screen and tells the game again, as a phone's banner view loads anew at its new
/// width.
class BannerFollowsScreen : public Component {
public:
    Size placedFor{0, 0};

protected:
    void OnFrame() override {
        if (Screen::main().size() != placedFor) PlaceBanner(object());
    }
};

void PlaceBanner(Object& layer) {
    const Size screen = Screen::main().size();
    const int height = std::min(screen.x, screen.y) * 50 / 320;
    if (!layer.children().empty()) {
        Transform& strip = layer.children().front()->transform();
        strip.anchorMin = {0, 0};
        strip.anchorMax = {1, 0};
        strip.pivot = {0.5f, 0};
        strip.anchoredPosition = {0, static_cast<float>(Host().info.navigationBarHeight)};
        strip.sizeDelta = {0, static_cast<float>(height)};
    }
    BannerFollowsScreen* follows = layer.Get<BannerFollowsScreen>();
    if (!follows) follows = &layer.Add<BannerFollowsScreen>();
    follows->placedFor = screen;
    Send("AdBannerDidReceiveAd", std::to_string(screen.x) + ":" + std::to_string(height));
}

void ShowBanner(bool isShow) {
    AdHostRecord& record = AdHostRecord::main();
    AdHostState& state = record.state;
    if (!isShow) {
        host_overlay::Close(record.banner);
        record.banner = nullptr;
        state.isBannerShown = false;
        return;
    }
    if (!HasAdvert(state.bannerSource)) {
        Send("AdBannerDidReceiveAdFail", state.bannerSource);
        return;
    }
    if (!record.banner) record.banner = host_overlay::Show(kBannerTemplate, "HostTestBanner", 1000);
    Object* layer = record.banner;
    if (!layer) {
        Send("AdBannerDidReceiveAdFail", state.bannerSource);
        return;
    }
    state.isBannerShown = true;
    PlaceBanner(*layer);
}

/// A test advert over the whole screen, taking every tap and the back key until its close button
/// closes it and runs `closed`. While one is shown, it stays and this gives null; a missing view
/// sends `failMethod` and gives null.
Object* ShowFullScreen(Handle<Object> AdHostRecord::*shown, const char* view, const char* layerName,
                       const char* failMethod, const std::string& source,
                       std::function<void()> closed) {
    AdHostRecord& record = AdHostRecord::main();
    if (record.*shown) return nullptr;
    Object* layer = host_overlay::Show(view, layerName, 1050);
    if (!layer) {
        Send(failMethod, source);
        return nullptr;
    }
    host_overlay::FitToScreen(*layer, kFullScreenNeeds);
    Object& root = *layer->children().front();
    root.Add<PointerBlocker>();
    record.*shown = layer;
    if (auto* advert = root.Get<host_overlay::HostAdvertView>()) {
        advert->closed = [shown, closed = std::move(closed)] {
            AdHostRecord& current = AdHostRecord::main();
            host_overlay::Close(current.*shown);
            current.*shown = nullptr;
            if (closed) closed();
        };
    }
    return &root;
}

// Interstitial: a card over the whole screen, until its close button.

void ShowInsert() {
    const std::string source = State().insertSource;
    if (!HasAdvert(source)) {
        Send("AdInsertDidFail", source);
        return;
    }
    const auto closed = [] { Send("AdInsertDidClose", State().insertSource); };
    if (ShowFullScreen(&AdHostRecord::insert, kInsertTemplate, "HostTestInterstitial",
                       "AdInsertDidFail", source, closed)) {
        Send("AdInsertWillShow", source);
    }
}

// Rewarded video: a countdown over the whole screen. Only a countdown that reaches 0 earns the
// reward; closing it earlier gives nothing. Until then the back key does nothing, as a phone's
// video advert keeps it while it plays.

/// Counts the test video down, once a second.
class VideoCountdown : public Component {
public:
    int secondsLeft = kTestVideoSeconds;

    void Tick() {
        Object& root = object();
        if (Text* counter = host_overlay::TextOf(root, "Countdown")) {
            const char* done = host_overlay::SpeaksChinese() ? "完" : "Done";
            counter->text = secondsLeft > 0 ? std::to_string(secondsLeft) : done;
        }
        if (secondsLeft == 0) {
            // Watched: from now on the back key closes it, as its button does.
            if (auto* advert = root.Get<host_overlay::HostAdvertView>()) advert->backCloses = true;
            Send("AdVideoDidFinish", State().videoSource);
            return;
        }
        --secondsLeft;
        CallAfter(1, [this] { Tick(); });
    }

protected:
    void OnCreate() override { Tick(); }
};

void ShowVideo() {
    const std::string source = State().videoSource;
    if (!HasAdvert(source)) {
        host_overlay::Notice("暂时没有可播放的视频", "No video is available right now");
        Send("AdVideoDidFail", source);
        return;
    }
    if (Object* root = ShowFullScreen(&AdHostRecord::video, kVideoTemplate, "HostTestVideo",
                                      "AdVideoDidFail", source, {})) {
        Send("AdVideoDidStart", source);
        root->Add<VideoCountdown>();
    }
}

void Accepted(const char* call) { LOG_DEBUG("host: {} is accepted; a desktop has none", call); }

}  // namespace

const AdHostState& AdHost() { return State(); }

void SetFailingAdNetworks(std::set<std::string> networks) {
    State().failingNetworks = std::move(networks);
}

void RegisterAdHost(JavaRegistry& registry, bool testAds) {
    AdHostRecord::main() = {};
    State().testAds = testAds;

    registry.Define("com.keltra.common.CommonAd")
        .Static("InitPlatform",
                [](const std::string& source, int type, const std::string& /*appId*/,
                   const std::string& /*appKey*/,
                   const std::string& adKey) { State().registered[source][type] = adKey; })
        .Static("SetNoAdDay", [](int day) { State().noAdDay = day; })
        .Static("SetEnableAdSplash", [](bool enable) { State().enableAdSplash = enable; })
        .Static("AdSplash_SetConfig",
                [](const std::string& source, const std::string&, const std::string&) {
                    LOG_DEBUG("host: splash advert of {} configured", source);
                });

    registry.Define("com.keltra.common.AdBannerCommon")
        .Static("adBanner_setAd", [](const std::string& source) { State().bannerSource = source; })
        .Static("adBanner_show", [](bool isShow, int /*position*/) { ShowBanner(isShow); });

    registry.Define("com.keltra.common.AdInsertCommon")
        .Static("adIndsert_setAd", [](const std::string& source) { State().insertSource = source; })
        .Static("adIndsert_show", [] { ShowInsert(); });

    registry.Define("com.keltra.common.AdVideoCommon")
        .Static("setObjectInfo", [](const std::string&, const std::string&) {})
        .Static("setType", [](int type) { State().videoType = type; })
        .Static("setAd", [](const std::string& source) { State().videoSource = source; })
        .Static("PreLoad",
                [](const std::string& source) { State().preloadedVideos.insert(source); })
        .Static("show", [] { ShowVideo(); })
        .Static("onClick", [] { Accepted("AdVideoCommon.onClick"); });

    registry.Define("com.keltra.common.AdNativeCommon")
        .Static("adNative_SetObjectInfo", [](const std::string&, const std::string&) {})
        .Static("adNative_setAd", [](const std::string& source) { State().nativeSource = source; })
        .Static("adNative_show",
                [] {
                    Accepted("AdNativeCommon.adNative_show");
                    Send("AdNativeDidFail", State().nativeSource);
                })
        .Static("adNative_onClick", [] { Accepted("AdNativeCommon.adNative_onClick"); });

    registry.Define("com.keltra.common.AdOfferWallCommon")
        .Static("setObjectInfo", [](const std::string&, const std::string&) {})
        .Static("setType", [](int) {})
        .Static("setAd", [](const std::string&) {})
        .Static("PreLoad", [](const std::string&) {})
        .Static("show", [] { Accepted("AdOfferWallCommon.show"); })
        .Static("onClick", [] { Accepted("AdOfferWallCommon.onClick"); });
}

}  // namespace zilun
