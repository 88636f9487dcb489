#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace zilun {

enum class LogLevel { Debug, Warning, Error };

/// The log, on standard error. Write to it through the macros below.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static bool verbose() { return verbose_; }
    static void SetVerbose(bool verbose) { verbose_ = verbose; }

    /// Sends lines to `listener` in place of standard error, until an empty one is set.
    static void Redirect(Listener listener);
    static void Write(LogLevel level, std::string_view line);

private:
    static inline bool verbose_ = false;
};

}  // namespace zilun

/// A diagnostic line. Its arguments are not even evaluated unless the log is verbose.
#define LOG_DEBUG(...)                                                                 \
    do {                                                                               \
        if (::zilun::Log::verbose()) [[unlikely]]                                      \
            ::zilun::Log::Write(::zilun::LogLevel::Debug, ::fmt::format(__VA_ARGS__)); \
    } while (false)

#define LOG_WARNING(...) ::zilun::Log::Write(::zilun::LogLevel::Warning, ::fmt::format(__VA_ARGS__))
#define LOG_ERROR(...) ::zilun::Log::Write(::zilun::LogLevel::Error, ::fmt::format(__VA_ARGS__))
