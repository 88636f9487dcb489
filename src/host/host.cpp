#include "host/host.h"

#include "engine/scene/dispatcher.h"
#include "engine/storage/files.h"
#include "engine/system/application.h"
#include "host/ads/host_overlay.h"
#include "host/db_interface_host/register_db_interface_host.h"
#include "host/host_classes.h"

namespace zilun {

namespace {

bool IsChinese(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
           language == SystemLanguage::ChineseTraditional;
}

}  // namespace

void RegisterHost(HostInfo info) {
    HostState& state = MutableHost();
    state = HostState{};
    state.info = std::move(info);
    state.isIpInChina = IsChinese(Application::main().options().language);

    JavaRegistry& registry = JavaRegistry::main();
    RegisterCommonUtils(registry);
    RegisterScreenUtil(registry);
    RegisterMainActivity(registry);
    RegisterFileUtil(registry);
    RegisterDBInterfaceHost(registry);

    // Said once, over whatever the game shows then: at start that is the first frame.
    OnRefusedWrite([] {
        Dispatcher::Post([] {
            host_overlay::Notice("无法写入存档，进度将不会被保存",
                                 "The data folder cannot be written: progress will not be saved");
        });
    });
}

const HostState& Host() { return MutableHost(); }

}  // namespace zilun
