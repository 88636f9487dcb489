#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace zilun {

/// Keeps the log's lines while it lives, in place of standard error, and gives the log back when
/// it goes, however the test ends.
class LogCapture {
public:
    LogCapture() {
        Log::Redirect([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::Redirect({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The first line that holds every one of `parts`, or blank.
    std::string LineWith(std::initializer_list<std::string_view> parts) const {
        for (const std::string& line : lines) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != line.npos;
            if (all) return line;
        }
        return {};
    }

    std::vector<std::string> lines;
};

}  // namespace zilun
