#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/system/application.h"
#include "host/host.h"
#include "host/host_classes.h"

namespace zilun {

namespace {

constexpr std::string_view kMarketDetails = "market://details?id=";

/// The link that the desktop opens for an intent, or "" when nothing takes it. A desktop has a
/// browser, a mail program and nothing else that an intent could name: no store app, and no app
/// by package. A store link that names no store app is what a phone with Google Play opens in
/// it: the package's page there.
std::string LinkOf(const Intent& intent) {
    if (intent.action != Intent::ACTION_VIEW || !intent.package.empty()) return {};
    const std::string scheme = ToLower(intent.data.substr(0, intent.data.find(':')));
    if (scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "sms" ||
        scheme == "smsto") {
        return intent.data;
    }
    const std::string& play = Host().info.playStore;
    if (!play.empty() && intent.data.starts_with(kMarketDetails) &&
        intent.data.size() > kMarketDetails.size()) {
        return play + "/store/apps/details?id=" + intent.data.substr(kMarketDetails.size());
    }
    return {};
}

void Start(const Intent& intent) {
    const std::string link = LinkOf(intent);
    if (!link.empty() && Application::main().OpenUrl(link)) return;
    throw Error("no activity takes the intent {{ act={} dat={} pkg={} }}", intent.action,
                intent.data, intent.package);
}

}  // namespace

void RegisterMainActivity(JavaRegistry& registry) {
    registry.Define("com.keltra.app.MainActivity").Static("hostStartUpFinish", [] {
        MutableHost().startUpFinished = true;
        LOG_DEBUG("host: start-up finished");
    });
    registry.SetActivityStarter(&Start);
    // Yes only where Start opens the link, so that no button is shown that leads nowhere.
    registry.SetActivityResolver([](const Intent& intent) {
        const std::string link = LinkOf(intent);
        return !link.empty() && Application::CanOpenUrl(link);
    });
}

}  // namespace zilun
