/*
 * Answers the game's questions about system bar heights from the HostInfo given to RegisterHost,
 * read afresh at each call.
 */
#include "host/host_classes.h"

namespace zilun {

void RegisterScreenUtil(JavaRegistry& registry) {
    registry.Define("com.keltra.common.ScreenUtil")
        .Static("getTopBarHeight", [] { return Host().info.statusBarHeight; })
        .Static("getBottomNavigationBarHeight", [] { return Host().info.navigationBarHeight; });
}

}  // namespace zilun
