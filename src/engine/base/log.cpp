#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zilun {

namespace {

// The log is reached from worker threads too, so it keeps its state behind a lock rather than in a
// main-thread singleton.
struct LogState {
    std::mutex mutex;
    Log::Listener listener;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void Log::Redirect(Listener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.listener = std::move(listener);
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.listener) {
        state.listener(level, line);
        return;
    }
    std::fprintf(stderr, "zilun %.*s: %.*s\n", static_cast<int>(Prefix(level).size()),
                 Prefix(level).data(), static_cast<int>(line.size()), line.data());
}

}  // namespace zilun
