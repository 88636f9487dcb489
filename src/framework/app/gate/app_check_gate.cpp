#include "framework/app/gate/app_check_gate.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/preferences.h"
#include "framework/app/config/config.h"
#include "framework/app/settings/common.h"

namespace zilun {

bool AppCheckGate::appCheckHasFinished() {
    if (Common::isEditor()) return true;
    if (Common::isDesktopPlayer()) return false;
    const int stored = Preferences::main().GetInt(STRING_KEY_APP_CHECK_FINISHED, 0);
    bool open = stored != 0;
    if (Common::isAndroid() && Config::main().channel() == "taptap") open = true;
    LOG_DEBUG("appCheckHasFinished:ret={}", open ? "true" : "false");
    return open;
}

void AppCheckGate::SetAppCheckFinished(bool finished) {
    Preferences::main().SetInt(STRING_KEY_APP_CHECK_FINISHED, Common::Bool2Int(finished));
}

bool AppCheckGate::appForPad() {
    const std::string package = Common::GetAppPackage();
    if (Contains(package, ".pad") || Contains(package, ".ipad")) return true;
    return Common::isWinUWP() && Contains(ToLower(Common::GetAppName()), "hd");
}

}  // namespace zilun
