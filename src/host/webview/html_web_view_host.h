#pragma once

#include "engine/java/java_registry.h"

namespace zilun {

/// Makes "com.keltra.common.HtmlWebView" known to the bridge: it fetches the page and sends its
/// text, or why it failed, to the scene object it was given.
void RegisterHtmlWebViewHost(JavaRegistry& registry);

}  // namespace zilun
