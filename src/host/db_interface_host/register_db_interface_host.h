#pragma once

#include <string>

#include "engine/java/java_registry.h"

namespace zilun {

/// Makes "com.keltra.common.DBInterfaceHost" known to the bridge, with its database and cursor
/// objects. A test may give the class another name, to stand something in front of it.
void RegisterDBInterfaceHost(JavaRegistry& registry,
                             const std::string& className = "com.keltra.common.DBInterfaceHost");

}  // namespace zilun
