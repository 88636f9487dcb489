#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace zilun {

enum class LogLevel { Debug, Warning, Error };

/// The log, on standard error. Write to it through the macros below.
///
/// A line often carries text from outside (a downloaded page, a file, an address), so every line
/// is written escaped: no text can end it early, start a line of its own or reach the terminal
/// as a control sequence.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static bool verbose() { return verbose_; }
    static void SetVerbose(bool verbose) { verbose_ = verbose; }

    /// Sends lines to `listener` in place of standard error, until an empty one is set. Gives back
    /// the listener it replaces, so that a capture inside another can hand the log back to it.
    static Listener Redirect(Listener listener);
    static void Write(LogLevel level, std::string_view text);
    /// `text` with its control characters (C0, DEL, C1) and bytes that are not UTF-8 written as
    /// escapes ("\\n", "\\x1b", "\\u009b"); everything else as it is.
    static std::string Escaped(std::string_view text);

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
