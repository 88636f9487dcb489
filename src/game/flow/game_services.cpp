/*
 * Forwards the game's requests to the advert, share and version services through one replaceable
 * object. Calls enter at main(), which returns the object held in the slot, and virtual methods
 * let a substitute answer instead. Advert calls are dropped when there is no advert front, and
 * then no listener is installed either. Answers travel back through a wrapper that translates the
 * front's types into those of GameServices.
 */
#include "game/flow/game_services.h"

#include "engine/base/singleton.h"
#include "services/ads/ad_kit_common.h"
#include "services/bridge/share.h"
#include "services/version/app_version.h"

namespace zilun {

namespace {

// The singleton holds a pointer rather than the services themselves, so a derived object can take
// their place.
struct ServicesSlot : Singleton<ServicesSlot> {
    std::unique_ptr<GameServices> services = std::make_unique<GameServices>();
};

// Matching by name rather than casting keeps the two enums free to number their values
// differently.
GameServices::AdType TypeOf(AdKitCommon::AdType type) {
    switch (type) {
        case AdKitCommon::AdType::BANNER: return GameServices::AdType::BANNER;
        case AdKitCommon::AdType::INSERT: return GameServices::AdType::INSERT;
        case AdKitCommon::AdType::NATIVE: return GameServices::AdType::NATIVE;
        case AdKitCommon::AdType::VIDEO: return GameServices::AdType::VIDEO;
    }
    return GameServices::AdType::NATIVE;
}

GameServices::AdStatus StatusOf(AdKitCommon::AdStatus status) {
    switch (status) {
        case AdKitCommon::AdStatus::FAIL: return GameServices::AdStatus::FAIL;
        case AdKitCommon::AdStatus::SUCCESFULL: return GameServices::AdStatus::SUCCESFULL;
        case AdKitCommon::AdStatus::START: return GameServices::AdStatus::START;
        case AdKitCommon::AdStatus::CLOSE: return GameServices::AdStatus::CLOSE;
    }
    return GameServices::AdStatus::FAIL;
}

/// The advert front's form of a listener; none for none.
AdKitCommon::OnAdKitFinishDelegate Forwarding(GameServices::AdFinished listener) {
    if (!listener) return nullptr;
    // The wrapper owns the listener. The front's text is a pointer that may be null; listeners get
    // an empty string then and need no check of their own.
    return [listener = std::move(listener)](AdKitCommon::AdType type, AdKitCommon::AdStatus status,
                                            const std::string* str) {
        listener(TypeOf(type), StatusOf(status), str ? *str : std::string());
    };
}

}  // namespace

GameServices& GameServices::main() { return *ServicesSlot::main().services; }

void GameServices::Set(std::unique_ptr<GameServices> services) {
    // The slot is never left empty, which main() relies on when it dereferences it. The old object
    // is destroyed here, so a reference kept from an earlier main() must not be used afterwards.
    ServicesSlot::main().services =
        services ? std::move(services) : std::make_unique<GameServices>();
}

void GameServices::InitAdBanner() {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->InitAdBanner();
}

void GameServices::ShowAdBanner(bool isShow) {
    if (AdKitCommon* ads = AdKitCommon::main()) ads->ShowAdBanner(isShow);
}

void GameServices::ShowAdInsert(int rate) {
    if (AdKitCommon* ads = AdKitCommon::main()) {
        // The advert is prepared on each request, just before it is shown; the video does the
        // same.
        ads->InitAdInsert();
        ads->ShowAdInsert(rate);
    }
}

void GameServices::ShowAdVideo() {
    if (AdKitCommon* ads = AdKitCommon::main()) {
        ads->InitAdVideo();
        ads->ShowAdVideo();
    }
}

void GameServices::SetAdFinishListener(AdFinished listener) {
    if (AdKitCommon* ads = AdKitCommon::main())
        ads->callbackFinish = Forwarding(std::move(listener));
}

void GameServices::SetAdVideoFinishListener(AdFinished listener) {
    if (AdKitCommon* ads = AdKitCommon::main()) {
        // Videos have a callback of their own, so setting this listener leaves the one for other
        // adverts in place.
        ads->callbackAdVideoFinish = Forwarding(std::move(listener));
    }
}

bool GameServices::CanGotoComment() { return AppVersion::CanGotoComment(); }

void GameServices::GotoComment() { AppVersion::main().GotoComment(); }

void GameServices::ShareWeb(const std::string& source, const std::string& title,
                            const std::string& detail, const std::string& url) {
    Share::main().ShareWeb(source, title, detail, url);
}

}  // namespace zilun
