#pragma once

#include "engine/base/singleton.h"
#include "engine/java/java_registry.h"
#include "host/host.h"

// One function for each Java class of the host, each in its own folder.

namespace zilun {

struct HostRecord : Singleton<HostRecord> {
    HostState state;
};

inline HostState& MutableHost() { return HostRecord::main().state; }

void RegisterCommonUtils(JavaRegistry& registry);
void RegisterScreenUtil(JavaRegistry& registry);
void RegisterMainActivity(JavaRegistry& registry);
void RegisterFileUtil(JavaRegistry& registry);

}  // namespace zilun
