/*
 * Takes the texts the game wants spoken and writes them to the debug log instead.
 */
#include "host/tts/tts_host.h"

#include "engine/base/log.h"

namespace zilun {

void RegisterTTSHost(JavaRegistry& registry) {
    registry.Define("com.keltra.tts.TTSBaidu").Static("speakText", [](const std::string& text) {
        LOG_DEBUG("host: no native speech on a desktop; not spoken: {}", text);
    });
}

}  // namespace zilun
