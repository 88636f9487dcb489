#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/system/web_link.h"

namespace zilun {

class ItemInfo;

/// The store links and the version check as the app screens use them. The defaults are the
/// services' own; a test puts in its own to see where the screens lead.
class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    static ScreenServices& main();
    /// Null puts back the defaults.
    static void Set(std::unique_ptr<ScreenServices> services);

    /// The review page of the channel's store; `onLeaving` runs once the way there is open (in a
    /// children's build, after the parent gate).
    virtual void GotoComment(std::function<void()> onLeaving = nullptr);
    /// Whether GotoComment leads anywhere with the build's settings.
    virtual bool CanGotoComment();
    /// The rating of the app: its store's review page, or the store picker when several stores
    /// are configured.
    virtual void OnComment();
    /// The review page of one store, picked in the store picker.
    virtual void DoComment(const ItemInfo& store);
    /// The page of `package` in the store app `market`; on "taptap" the web `url` instead.
    virtual void GotoToAppstoreApp(const std::string& store, const std::string& package,
                                   const std::string& market, const WebLink& url);
    virtual bool appNeedUpdate();
    virtual std::string strUpdateNote();
    /// The store's page of the update found, when there is one.
    virtual void OpenUpdatePage();
    /// The plug-in sends its share results to the scene object of this name.
    virtual void SetShareReceiver(const std::string& objectName);
};

}  // namespace zilun
