#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace zilun {

/// Takes the log's lines, in place of standard error, for as long as it lives or until `Stop`.
/// Its end gives the log back to whoever had it (standard error, or a capture around this one) and
/// puts verbosity back as it was, also when an assertion leaves the test early, so no later test
/// writes into a vector that is gone.
///
///     LogCapture log;
///     DoSomething();
///     EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
class LogCapture {
public:
    /// With `verbose`, the diagnostic lines are written (and taken) too.
    explicit LogCapture(bool verbose = false) : wasVerbose_(Log::verbose()) {
        if (verbose) Log::SetVerbose(true);
        outer_ = Log::Redirect([this](LogLevel level, std::string_view line) {
            const std::lock_guard lock(mutex_);
            lines_.push_back({level, std::string(line)});
        });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Stop(); }

    /// Ends the capture at once; the lines taken so far stay readable.
    void Stop() {
        if (stopped_) return;
        stopped_ = true;
        Log::Redirect(std::move(outer_));
        Log::SetVerbose(wasVerbose_);
    }

    /// Forgets the lines taken so far; the capture goes on.
    void Clear() {
        const std::lock_guard lock(mutex_);
        lines_.clear();
    }

    /// The lines at `least` or above, oldest first. Lines may come from other threads.
    std::vector<std::string> Lines(LogLevel least = LogLevel::Debug) const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const Entry& entry : lines_) {
            if (entry.level >= least) lines.push_back(entry.text);
        }
        return lines;
    }
    /// The lines of exactly `level`.
    std::vector<std::string> LinesOf(LogLevel level) const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> lines;
        for (const Entry& entry : lines_) {
            if (entry.level == level) lines.push_back(entry.text);
        }
        return lines;
    }

    /// The first line that holds every one of `parts`, or blank.
    std::string LineWith(std::initializer_list<std::string_view> parts) const {
        for (const std::string& line : Lines()) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != line.npos;
            if (all) return line;
        }
        return {};
    }

private:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> lines_;
    Log::Listener outer_;
    bool wasVerbose_;
    bool stopped_ = false;
};

}  // namespace zilun
