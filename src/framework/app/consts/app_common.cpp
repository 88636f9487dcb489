#include "framework/app/consts/app_common.h"

#include "engine/base/json.h"
#include "engine/base/singleton.h"
#include "engine/system/screen.h"
#include "framework/app/files/file_util.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/settings/common.h"

namespace zilun {

int& AppCommon::USER_COMMENT_DAY_STEP() {
    struct Step : Singleton<Step> {
        int value = 2;
    };
    return Step::main().value;
}

float AppCommon::scaleBase() {
    const Screen& screen = Screen::main();
    const bool landscape = screen.width() > screen.height();
    return static_cast<float>(screen.width()) / (landscape ? 2048.0f : 1536.0f);
}

std::string AppCommon::urlAdConfig() {
    constexpr const char* services = "GameData/common/services.json";
    const auto text = FileUtil::ReadStringAsset(services);
    if (!text) return "";
    const std::string host = Json::Parse(*text, services)["hosts"].GetString("cloud", "");
    if (host.empty()) return "";
    return host + "/zilun/" + Common::appType() + "/" + Common::appKeyName() + "/adconfig/" +
           (AppCheckGate::appForPad() ? "ad_config_android_hd.json" : "ad_config_android.json");
}

}  // namespace zilun
