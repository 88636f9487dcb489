/*
 * Sets up the host's shared state and then makes its Java classes known to the bridge. The state
 * lives in one HostState that the registered functions read and change later through Host and
 * MutableHost.
 */
#include "host/host.h"

#include "engine/system/application.h"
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
    // Begins from the defaults, so that an earlier orientation or startUpFinished does not carry
    // over.
    state = HostState{};
    state.info = std::move(info);
    // Chinese in any of its three forms counts, until the game sets its own answer.
    state.isIpInChina = IsChinese(Application::main().options().language);

    JavaRegistry& registry = JavaRegistry::main();
    RegisterCommonUtils(registry);
    RegisterScreenUtil(registry);
    RegisterMainActivity(registry);
    RegisterFileUtil(registry);
    RegisterDBInterfaceHost(registry);
}

const HostState& Host() { return MutableHost(); }

}  // namespace zilun
