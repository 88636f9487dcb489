/*
 * Picks the version checker for the platform or channel, runs it, and opens the stores' review,
 * details and update pages. StartParseVersion puts a checker into appVersionBase; its end is
 * passed on through callbackFinished, and the result getters read from that same checker.
 * OnComment, GotoComment and OpenUpdatePage go through the router's guard before anything opens. A
 * store link then tries the store app on Android, next the web page, and at last shows a notice.
 */
#include "services/version/app_version.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/java/java.h"
#include "engine/system/application.h"
#include "framework/app/config/config.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "services/bridge/notice.h"
#include "services/http/ip_info.h"
#include "services/http/service_settings.h"
#include "services/version/app_version_base.h"

namespace zilun {

bool AppVersion::appCheckHasFinished() { return AppCheckGate::appCheckHasFinished(); }

bool AppVersion::appForPad() { return AppCheckGate::appForPad(); }

// Defined here and not in the header, because unique_ptr needs the complete AppVersionBase to
// destroy it and the header only declares that class.
AppVersion::AppVersion() = default;
AppVersion::~AppVersion() = default;

void AppVersion::Init() { LOG_DEBUG("AppVersion Init"); }

void AppVersion::StartParseVersion() {
    const std::string channel = Config::main().channel();
    // From here until a branch has chosen, appVersionBase may point to the destroyed checker; each
    // branch below leads to a new value for it.
    ownChecker_.reset();
    if (Common::isiOS()) {
        ownChecker_ = std::make_unique<AppVersionAppstore>();
    } else if (Common::isWinUWP()) {
        ownChecker_ = std::make_unique<AppVersionWin>();
    } else if (channel == "huawei") {
        // A shared instance that isn't owned here: PlatformServices passes the web view's results
        // to the same object. ownChecker_ stays empty, so the assignment after the branches leaves
        // this pointer alone.
        appVersionBase = &AppVersionHuawei::main();
    } else if (channel == "xiaomi") {
        ownChecker_ = std::make_unique<AppVersionXiaomi>();
    } else if (channel == "taptap") {
        ownChecker_ = std::make_unique<AppVersionTaptap>();
    } else if (channel == "gp") {
        ownChecker_ = std::make_unique<AppVersionGP>();
    } else {
        ownChecker_ = std::make_unique<AppVersionBase>();
    }
    if (ownChecker_) appVersionBase = ownChecker_.get();
    appVersionBase->callbackFinished = [this](AppVersionBase& app) {
        OnAppVersionBaseFinished(app);
    };
    // Clears the previous result, so it has to come before the checker's StartParseVersion, which
    // may set isFirstCreat again.
    appVersionBase->Init();
    // Set before the start, because a checker may finish inside the call; set afterwards, that end
    // would be dropped and the caller would wait for good.
    waitingForCheck_ = true;
    appVersionBase->StartParseVersion();
}

void AppVersion::OnAppVersionBaseFinished(AppVersionBase& /*app*/) {
    if (!waitingForCheck_) return;
    // Cleared before the callback, so a second report that arrives while it runs is ignored.
    waitingForCheck_ = false;
    if (callbackFinished) callbackFinished(*this);
}

bool AppVersion::appNeedUpdate() const { return appVersionBase && appVersionBase->appNeedUpdate; }

std::string AppVersion::strUpdateNote() const {
    return appVersionBase ? appVersionBase->strUpdateNote.value_or("") : "";
}

WebLink AppVersion::strUrlComment() const {
    return appVersionBase ? appVersionBase->strUrlComment : WebLink();
}

WebLink AppVersion::strUrlAppstore() const {
    return appVersionBase ? appVersionBase->strUrlAppstore : WebLink();
}

namespace {

// The app id goes into the path, except for Xiaomi, whose pages are found by package name. For
// "appstore" and id 123 the path is /cn/app/id123 in China and /us/app/id123 elsewhere. An
// unlisted key gives an empty address, which the callers treat as having no web page.
std::string ReviewUrl(const std::string& source, const std::string& appId) {
    const ServiceSettings& hosts = ServiceSettings::main();
    if (source == "appstore") {
        return hosts.Url("appstore", (IPInfo::isInChina() ? "/cn/app/id" : "/us/app/id") + appId);
    }
    if (source == "taptap") return hosts.Url("taptap", "/app/" + appId + "/review");
    if (source == "xiaomi") return hosts.Url("xiaomi", "/details?id=" + Common::GetAppPackage());
    if (source == "huawei") return hosts.Url("huawei", "/app/C" + appId);
    return "";
}

}  // namespace

std::string AppVersion::MarketPackageOf(const std::string& source) {
    if (source == "taptap") return PACKAGE_APPSTORE_TAPTAP;
    if (source == "xiaomi") return PACKAGE_APPSTORE_XIAOMI;
    if (source == "huawei") return PACKAGE_APPSTORE_HUAWEI;
    return "";
}

std::string AppVersion::GetUrlOfComment(const std::string& source) {
    return ReviewUrl(source, Config::main().appId());
}

void AppVersion::OnComment() {
    ScreenRouter::main().RunGuarded([this] {
        const auto& stores = Config::main().listAppStore;
        // With one store there is nothing to choose, so its page opens directly; with none the
        // call does nothing.
        if (stores.size() < 2) {
            if (!stores.empty()) DoComment(*stores.front());
            return;
        }
        ScreenRouter::main().ShowCommentPicker([this](const std::string& store) {
            ItemInfo item;
            item.source = store;
            item.appid = Config::main().GetAppIdOfStore(store);
            // A picked store is only reported through callBackCommentClick; nothing is opened on
            // this path here.
            OnUICommentDidClick(item);
        });
    });
}

void AppVersion::OnUICommentDidClick(const ItemInfo& item) const {
    if (callBackCommentClick) callBackCommentClick(&item);
}

void AppVersion::DoComment(const ItemInfo& info) {
    const std::string url = ReviewUrl(info.source, Config::main().GetAppIdOfStore(info.source));
    if (Common::BlankString(url)) {
        LOG_DEBUG("strUrlComment is Empty");
    } else {
        // The null item tells the listener that the page is opened directly, without a pick. A
        // blank address skips this call but not the one below, since the store app can still open
        // by package name.
        if (callBackCommentClick) callBackCommentClick(nullptr);
        LOG_DEBUG("strUrlComment::{}", url);
    }
    GotoToAppstoreApp(info.source, Common::GetAppPackage(), MarketPackageOf(info.source),
                      WebLink(url));
}

namespace {

/// The store key of the build's own store.
std::string OwnStore() {
    // Android channels other than the three below also end as "appstore". MarketPackageOf has no
    // package for that key, so their store intent carries an empty one.
    if (!Common::isAndroid()) return "appstore";
    std::string channel = Config::main().channel();
    if (channel == "huawei" || channel == "xiaomi" || channel == "taptap") return channel;
    return "appstore";
}

/// Where a store link goes on Android first: the store app's page of the package.
bool TriesStoreApp(const std::string& appstore) {
    return Common::isAndroid() && appstore != "taptap";
}

Intent StoreIntent(const std::string& appPackage, const std::string& marketPkg) {
    return {.action = Intent::ACTION_VIEW,
            .data = "market://details?id=" + appPackage,
            .package = marketPkg};
}

}  // namespace

void AppVersion::GotoComment(std::function<void()> onLeaving) {
    // onLeaving is moved into the closure, which may run after this function has returned, once
    // the guard lets it through.
    ScreenRouter::main().RunGuarded([this, onLeaving = std::move(onLeaving)] {
        if (onLeaving) onLeaving();
        const std::string store = OwnStore();
        GotoToAppstoreApp(store, Common::GetAppPackage(), MarketPackageOf(store),
                          WebLink(GetUrlOfComment(store)));
    });
}

void AppVersion::OpenUpdatePage() {
    // Tested before the guard, so nobody is asked to pass it when there is no page to open.
    if (!appNeedUpdate() || Common::BlankString(strUrlAppstore().text())) return;
    ScreenRouter::main().RunGuarded([this] { Application::main().OpenWebPage(strUrlAppstore()); });
}

bool AppVersion::CanGotoComment() {
    // These arguments have to stay the same as in GotoComment, or the answer would describe a
    // different page.
    const std::string store = OwnStore();
    return CanGotoToAppstoreApp(store, Common::GetAppPackage(), MarketPackageOf(store),
                                WebLink(GetUrlOfComment(store)));
}

bool AppVersion::CanGotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                      const std::string& marketPkg, const WebLink& url) {
    // Follows the order of GotoToAppstoreApp: the store app first, then the web address. A change
    // to one needs the same change in the other.
    if (TriesStoreApp(appstore) && CanStartActivity(StoreIntent(appPackage, marketPkg))) {
        return true;
    }
    return !Common::BlankString(url.text());
}

void AppVersion::GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                   const std::string& marketPkg, const WebLink& url) {
    LOG_DEBUG("GotoToAppstoreApp appstore={} appPackage={} marketPkg={} url{}", appstore,
              appPackage, marketPkg, url.text());
    if (TriesStoreApp(appstore)) {
        try {
            StartActivity(StoreIntent(appPackage, marketPkg));
            return;
        } catch (const Error& error) {
            // No store app is installed, or the key has none: the web page is the other address.
            LOG_DEBUG("GotoToAppstoreApp: {}", error.what());
        }
    }
    // The blank test comes first, so OpenWebPage isn't called without an address. A missing
    // address and a page that fails to open both end in the notice, so the click gets an answer.
    if (Common::BlankString(url.text()) || !Application::main().OpenWebPage(url)) {
        ShowNotice(NoticeText::kNoStore);
    }
}

}  // namespace zilun
