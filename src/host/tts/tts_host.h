#pragma once

#include "engine/java/java_registry.h"

namespace zilun {

/// Makes "com.keltra.tts.TTSBaidu" known to the bridge. A desktop has no native speech: the text
/// is accepted and logged.
void RegisterTTSHost(JavaRegistry& registry);

}  // namespace zilun
