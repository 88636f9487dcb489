#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace zilun {

/// What everything in Zilun throws. The message is for a person and names the file or key at fault.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Logs and counts an exception that ended `owner`'s handler `handler`.
void ReportHandlerError(std::string_view owner, std::string_view handler,
                        const std::exception& error);

/// How many handlers an exception has ended since the engine started.
int HandlerErrorCount();

/// Runs `body` as a handler: an exception ends it, and nothing else.
template <class Body>
void RunHandler(std::string_view owner, std::string_view handler, Body&& body) {
    try {
        std::forward<Body>(body)();
    } catch (const std::exception& error) {
        ReportHandlerError(owner, handler, error);
    }
}

}  // namespace zilun
