#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/singleton.h"
#include "engine/system/web_link.h"
#include "framework/records/item_info.h"

namespace zilun {

class AppVersion;
class AppVersionBase;

using OnAppVersionFinishedDelegate = std::function<void(AppVersion& app)>;
using OnUICommentDidClickDelegate = std::function<void(const ItemInfo* item)>;

/// The store version check, which opens the store-review gate, and the links to the stores'
/// review and details pages.
class AppVersion : public Singleton<AppVersion> {
public:
    static constexpr const char* PACKAGE_APPSTORE_HUAWEI = "com.huawei.appmarket";
    static constexpr const char* PACKAGE_APPSTORE_XIAOMI = "com.xiaomi.market";
    static constexpr const char* PACKAGE_APPSTORE_GP = "com.android.vending";
    static constexpr const char* PACKAGE_APPSTORE_TAPTAP = "com.taptap.market";
    static constexpr const char* STRING_KEY_APP_CHECK_FINISHED = "app_check_finished";

    static bool appCheckHasFinished();
    static bool appForPad();

    AppVersion();
    ~AppVersion();
    void Init();

    /// The checker of the build's channel; `callbackFinished` hears of its end exactly once.
    void StartParseVersion();
    void OnAppVersionBaseFinished(AppVersionBase& app);

    // The last check's results; false and empty in a run without a check.
    bool appNeedUpdate() const;
    std::string strUpdateNote() const;
    WebLink strUrlComment() const;
    WebLink strUrlAppstore() const;

    /// The review page of a store key, for this app.
    static std::string GetUrlOfComment(const std::string& source);
    /// The rating: the one configured store's review page, or the store picker. In a children's
    /// build, as every road out, behind the parent gate.
    void OnComment();
    void OnUICommentDidClick(const ItemInfo& item) const;
    void DoComment(const ItemInfo& info);
    /// The review page of the build's own store; in a children's build behind the parent gate.
    /// `onLeaving` runs just before the page opens, once the gate (if any) is passed.
    void GotoComment(std::function<void()> onLeaving = nullptr);
    /// The store's page of the update found, when there is one; in a children's build behind the
    /// parent gate.
    void OpenUpdatePage();
    /// Whether GotoComment would open anything: a rating control with nowhere to go is not shown.
    static bool CanGotoComment();
    /// The store app's page of `appPackage`; where no store app takes it (and always for
    /// "taptap"), the web page `url`.
    void GotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                           const std::string& marketPkg, const WebLink& url);

    /// The store-app package of a store key; empty for none.
    static std::string MarketPackageOf(const std::string& source);

    AppVersionBase* appVersionBase = nullptr;
    bool appCheckForXiaomi = false;
    OnUICommentDidClickDelegate callBackCommentClick;
    OnAppVersionFinishedDelegate callbackFinished;

private:
    /// Whether GotoToAppstoreApp with the same arguments would open anything.
    static bool CanGotoToAppstoreApp(const std::string& appstore, const std::string& appPackage,
                                     const std::string& marketPkg, const WebLink& url);

    std::unique_ptr<AppVersionBase> ownChecker_;
    bool waitingForCheck_ = false;
};

}  // namespace zilun
