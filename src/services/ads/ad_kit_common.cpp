/*
 * Stands between the game and the banner, insert, native and video adverts. Calls go out through
 * the Init and Show methods, which decide whether an advert may appear; answers come back through
 * the handlers, which store banner heights and report to the listeners. A failed banner, insert or
 * video first tries the next network from AdConfig, and FAIL is reported only when none is left.
 * Videos report to callbackAdVideoFinish, the other kinds to callbackFinish.
 */
#include "services/ads/ad_kit_common.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/canvas/image.h"
#include "engine/scene/dispatcher.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "framework/app/config/config.h"
#include "framework/app/device/device.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/layout/layouts/banner_space.h"
#include "services/adconfig/ad_config.h"
#include "services/bridge/ad_bridge.h"

namespace zilun {

ZILUN_COMPONENT(AdKitCommon, Component) {
    // The handlers are registered under these texts, so renaming a method must leave its text as
    // it is for callbacks that use the name.
    schema.Handler("AdBannerDidReceiveAd", &AdKitCommon::AdBannerDidReceiveAd);
    schema.Handler("AdBannerDidReceiveAdFail", &AdKitCommon::AdBannerDidReceiveAdFail);
    schema.Handler("AdBannerDidClick", &AdKitCommon::AdBannerDidClick);
    schema.Handler("AdInsertWillShow", &AdKitCommon::AdInsertWillShow);
    schema.Handler("AdInsertDidFail", &AdKitCommon::AdInsertDidFail);
    schema.Handler("AdInsertDidClose", &AdKitCommon::AdInsertDidClose);
    schema.Handler("AdNativeDidFail", &AdKitCommon::AdNativeDidFail);
    schema.Handler("AdNativeDidLoad", &AdKitCommon::AdNativeDidLoad);
    schema.Handler("AdVideoDidStart", &AdKitCommon::AdVideoDidStart);
    schema.Handler("AdVideoDidFinish", &AdKitCommon::AdVideoDidFinish);
    schema.Handler("AdVideoDidFail", &AdKitCommon::AdVideoDidFail);
}

ZILUN_COMPONENT(UIAdNative, Component) { schema.Field("imageAd", &UIAdNative::imageAd); }

namespace {

int WholeNumber(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

}  // namespace

void AdKitCommon::OnCreate() {
    // The first instance becomes main and later ones leave it alone; banner heights go to main
    // whichever instance receives them.
    if (!main()) BecomeMain();
    enableBanner = true;
    isAdVideoFinish = false;
}

bool AdKitCommon::gateOpen() { return AppCheckGate::appCheckHasFinished(); }

void AdKitCommon::InitAdBanner() const {
    if (!enableBanner) return;
    // Only Android holds the banner back for the gate; elsewhere it may start before the check has
    // finished.
    if (Common::isAndroid() && !gateOpen()) return;
    const Screen& screen = Screen::main();
    AdBanner::SetScreenSize(screen.width(), screen.height());
    AdBanner::SetScreenOffset(0, Device::heightSystemHomeBar());
    AdBanner::InitAd(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_BANNER));
    AdBanner::ShowAd(true);
}

void AdKitCommon::ShowAdBanner(bool isShow) const {
    if (enableBanner) AdBanner::ShowAd(isShow);
}

void AdKitCommon::InitAdInsert() {
    if (!gateOpen()) return;
    AdInsert::SetObjectInfo(object().name);
    AdInsert::InitAd(AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_INSERT));
}

void AdKitCommon::ShowAdInsert(int rate) {
    if (!gateOpen()) return;
    // With NO_AD_DAY at 3, day indexes up to and including 3 show nothing on Android, and 4 is the
    // first that can.
    if (Common::isAndroid() && Common::GetDayIndexOfUse() <= Config::main().NO_AD_DAY()) return;
    // Goes on when the draw is at most the rate: at rate 30 a draw of 30 shows the advert and 31
    // does not, while rate 100 always passes.
    if (rate < Random::main().Range(0, 100)) return;
    AdInsert::ShowAd();
}

void AdKitCommon::InitAdVideo() {
    if (!gateOpen()) return;
    AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD);
    const std::string source = AdConfig::main().GetAdSource(AdConfigParser::SOURCE_TYPE_VIDEO);
    LOG_DEBUG("InitAdVideo AdVideo.InitAd ={}", source);
    AdVideo::InitAd(source);
}

void AdKitCommon::ShowAdVideo() {
    if (!gateOpen()) return;
    // Initialised before every show, so a new video starts again from the configured source, not
    // from the network a fallback ended on.
    InitAdVideo();
    AdVideo::ShowAd();
}

void AdKitCommon::ShowAdNativeSplash(const std::string& source) {
    if (!gateOpen()) return;
    if (Common::isAndroid() && Common::GetDayIndexOfUse() <= Config::main().NO_AD_DAY()) return;
    AdNative::ShowSplash(source);
}

void AdKitCommon::Report(AdType type, AdStatus status, const std::string* str) const {
    // The text is null for a status without one, and otherwise points at a string of the caller
    // that may end with the call, so a listener must check it and copy what it keeps.
    if (callbackFinish) callbackFinish(type, status, str);
}

void AdKitCommon::ReportVideo(AdStatus status, const std::string* str) const {
    if (callbackAdVideoFinish) callbackAdVideoFinish(AdType::VIDEO, status, str);
}

void AdKitCommon::AdBannerDidReceiveAd(const std::string& str) {
    // "320:50" gives w 320 and h 50. Without a colon the whole text is read as the width, and the
    // height is 0.
    const std::size_t colon = str.find(':');
    const int w = WholeNumber(std::string_view(str).substr(0, colon));
    const int h =
        colon == std::string::npos ? 0 : WholeNumber(std::string_view(str).substr(colon + 1));
    LOG_DEBUG("AdBannerDidReceiveAd::w={} h={}", w, h);
    AdKitCommon& front = main() ? *main() : *this;
    const Handle<AppSceneBase>& root = AppSceneBase::main();
    const auto height = static_cast<float>(h);
    // Only the screen height includes the home bar: a banner of 50 over a bar of 34 gives 84,
    // while the world and canvas heights are converted from 50.
    front.heightAdScreen = height + static_cast<float>(Device::heightSystemHomeBar());
    front.heightAdWorld =
        Common::ScreenToWorldHeight(root ? root->mainCamera.get() : nullptr, height);
    front.heightAdCanvas = Common::ScreenToCanvasHeigt(root ? root->sizeCanvas : Vec2(0), height);
    BannerSpace::main().heightAdCanvas = front.heightAdCanvas;
    Report(AdType::BANNER, AdStatus::SUCCESFULL, &str);
    if (root) root->LayoutChild();
}

bool AdKitCommon::TryNextSource(int kind) {
    // Each call moves the kind's cursor, so a chain of failures goes through the rest of the list
    // and then ends.
    const AdInfoPtr next = AdConfig::main().GetNextPriority(kind);
    if (!next) return false;
    switch (kind) {
        case AdConfigParser::SOURCE_TYPE_BANNER:
            AdBanner::InitAd(next->source);
            AdBanner::ShowAd(true);
            break;
        case AdConfigParser::SOURCE_TYPE_INSERT:
            AdInsert::InitAd(next->source);
            // Shown directly, not through ShowAdInsert, so the day limit and the random draw are
            // not applied again to the replacement.
            AdInsert::ShowAd();
            break;
        default:
            AdVideo::InitAd(next->source);
            AdVideo::ShowAd();
            break;
    }
    return true;
}

void AdKitCommon::AdBannerDidReceiveAdFail(const std::string& /*source*/) {
    if (!TryNextSource(AdConfigParser::SOURCE_TYPE_BANNER)) {
        Report(AdType::BANNER, AdStatus::FAIL, nullptr);
    }
}

void AdKitCommon::AdBannerDidClick(const std::string& source) {
    LOG_DEBUG("AdBannerDidClick adsource={}", source);
    if (source == "mobvista") ShowAdInsert(100);
}

void AdKitCommon::AdInsertWillShow(const std::string& /*str*/) {
    Report(AdType::INSERT, AdStatus::START, nullptr);
}

void AdKitCommon::AdInsertDidFail(const std::string& /*source*/) {
    if (!TryNextSource(AdConfigParser::SOURCE_TYPE_INSERT)) {
        Report(AdType::INSERT, AdStatus::FAIL, nullptr);
    }
}

void AdKitCommon::AdInsertDidClose(const std::string& /*str*/) {
    Report(AdType::INSERT, AdStatus::CLOSE, nullptr);
}

void AdKitCommon::AdNativeDidFail(const std::string& source) {
    LOG_DEBUG("AdNativeDidFail adsource={}", source);
    Report(AdType::NATIVE, AdStatus::FAIL, &source);
}

void AdKitCommon::AdVideoDidStart(const std::string& /*str*/) {
    if (const Handle<AudioPlay>& audio = AudioPlay::main()) audio->Pause();
    ReportVideo(AdStatus::START, nullptr);
}

void AdKitCommon::AdVideoDidFinish(const std::string& /*str*/) {
    // The reward is posted to the dispatcher instead of being given inside this callback; the
    // listener gets "advideo", not the text received.
    Dispatcher::Post(WhileAlive([this] { GiveReward("advideo"); }));
}

void AdKitCommon::AdVideoDidFinishMainThread(const std::string& str) {
    CallAfter(0, [this, str] { GiveReward(str); });
}

void AdKitCommon::GiveReward(const std::string& str) {
    // The music restarts before the listener hears of the reward, and only when its setting is on.
    if (Common::GetBool(settings_keys::BACKGROUND_MUSIC)) {
        if (const Handle<MusicBgPlay>& music = MusicBgPlay::main()) music->PlayMusicBg();
    }
    ReportVideo(AdStatus::SUCCESFULL, &str);
}

void AdKitCommon::AdVideoDidFail(const std::string& /*source*/) {
    if (!TryNextSource(AdConfigParser::SOURCE_TYPE_VIDEO)) ReportVideo(AdStatus::FAIL, nullptr);
}

void AdKitCommon::AdBannerCallbackHost(const std::string& source, const std::string& method, int w,
                                       int h) {
    LOG_DEBUG("AdBannerCallbackHost {} w={} h={}", method, w, h);
    // Packs the sizes into the "w:h" text so that this route shares the parsing in
    // AdBannerDidReceiveAd.
    if (method == "AdDidFinish") AdBannerDidReceiveAd(std::to_string(w) + ":" + std::to_string(h));
    if (method == "AdDidFail") AdBannerDidReceiveAdFail(source);
}

void AdKitCommon::AdInsertCallbackHost(const std::string& source, const std::string& method) {
    // "AdDidFinish" is reported as START for an insert, whereas for a video it leads to the reward
    // and for a banner to its new heights.
    if (method == "AdDidFinish") Report(AdType::INSERT, AdStatus::START, nullptr);
    if (method == "AdDidFail") AdInsertDidFail(source);
    if (method == "AdDidClose") Report(AdType::INSERT, AdStatus::CLOSE, nullptr);
}

void AdKitCommon::AdVideoCallbackHost(const std::string& source, const std::string& method) {
    if (method == "AdDidFinish") AdVideoDidFinish(source);
    if (method == "AdDidFail") AdVideoDidFail(source);
}

}  // namespace zilun
