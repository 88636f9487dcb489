/*
 * Forwards store, update and share calls to AppVersion and Share through one replaceable object.
 * Callers reach it through main(), and Set swaps it for another implementation.
 */
#include "screens/router/screen_services.h"

#include "engine/base/singleton.h"
#include "services/bridge/share.h"
#include "services/version/app_version.h"

namespace zilun {
namespace {

// Holds the current services and is never left empty: it starts with the defaults, and Set turns
// null into a new default object.
struct ServicesSlot : Singleton<ServicesSlot> {
    std::unique_ptr<ScreenServices> services = std::make_unique<ScreenServices>();
};

}  // namespace

ScreenServices& ScreenServices::main() { return *ServicesSlot::main().services; }

// Takes ownership and destroys the previous object, so a reference obtained from main() before
// this call must not be used after it.
void ScreenServices::Set(std::unique_ptr<ScreenServices> services) {
    ServicesSlot::main().services =
        services ? std::move(services) : std::make_unique<ScreenServices>();
}

void ScreenServices::GotoComment(std::function<void()> onLeaving) {
    AppVersion::main().GotoComment(std::move(onLeaving));
}

bool ScreenServices::CanGotoComment() { return AppVersion::CanGotoComment(); }

void ScreenServices::OnComment() { AppVersion::main().OnComment(); }

void ScreenServices::DoComment(const ItemInfo& store) { AppVersion::main().DoComment(store); }

void ScreenServices::GotoToAppstoreApp(const std::string& store, const std::string& package,
                                       const std::string& market, const WebLink& url) {
    AppVersion::main().GotoToAppstoreApp(store, package, market, url);
}

bool ScreenServices::appNeedUpdate() { return AppVersion::main().appNeedUpdate(); }

std::string ScreenServices::strUpdateNote() { return AppVersion::main().strUpdateNote(); }

void ScreenServices::OpenUpdatePage() { AppVersion::main().OpenUpdatePage(); }

void ScreenServices::SetShareReceiver(const std::string& objectName) {
    Share::main().SetObjectInfo(objectName);
}

}  // namespace zilun
