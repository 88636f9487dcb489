#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/system/application.h"
#include "host/host_classes.h"

namespace zilun {

namespace {

/// A desktop has a browser, a mail program and nothing else that an intent could name: no store
/// app, and no app by package.
void Start(const Intent& intent) {
    const std::string scheme = ToLower(intent.data.substr(0, intent.data.find(':')));
    const bool isLink = scheme == "http" || scheme == "https" || scheme == "mailto" ||
                        scheme == "sms" || scheme == "smsto";
    if (intent.action == Intent::ACTION_VIEW && intent.package.empty() && isLink &&
        Application::main().OpenUrl(intent.data)) {
        return;
    }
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
}

}  // namespace zilun
