/*
 * Counts and logs exceptions that ended a handler, putting the owner's name in front when there is
 * one.
 */
#include "engine/base/error.h"

#include "engine/base/log.h"
#include "engine/base/singleton.h"

namespace zilun {

namespace {
struct HandlerErrors : Singleton<HandlerErrors> {
    int count = 0;
};
}  // namespace

void ReportHandlerError(std::string_view owner, std::string_view handler,
                        const std::exception& error) {
    // Counted before logging, so the count stands even if a log listener throws.
    ++HandlerErrors::main().count;
    if (owner.empty()) {
        LOG_ERROR("{} failed: {}", handler, error.what());
    } else {
        LOG_ERROR("{}.{} failed: {}", owner, handler, error.what());
    }
}

int HandlerErrorCount() { return HandlerErrors::main().count; }

}  // namespace zilun
