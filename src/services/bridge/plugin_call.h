#pragma once

#include <memory>
#include <utility>

#include "engine/java/java.h"
#include "framework/app/settings/common.h"

namespace zilun {

/// One static call of a plug-in class. The class object lives for this call only, and whatever
/// the Java side throws reaches the caller unchanged.
template <class... Args>
void CallPlugin(const char* javaClass, const char* method, Args&&... args) {
    const JavaClass java(javaClass);
    java.CallStatic(method, std::forward<Args>(args)...);
}

/// The wrapper of a bridge for the program's platform: the plug-in's on Android, the empty base
/// everywhere else.
template <class Base, class Android>
std::unique_ptr<Base> PlatformOf() {
    if (Common::isAndroid()) return std::make_unique<Android>();
    return std::make_unique<Base>();
}

/// The `PlatformWrapper` piece of a bridge: a new wrapper at every access.
template <class Base, class Android>
struct PlatformWrapperOf {
    static std::unique_ptr<Base> platform() { return PlatformOf<Base, Android>(); }
};

}  // namespace zilun
