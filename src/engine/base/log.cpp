#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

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

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 15];
}

/// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xc2   ? 0
                               : lead < 0xe0 ? 2
                               : lead < 0xf0 ? 3
                               : lead < 0xf5 ? 4
                                             : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    // Overlong forms, UTF-16 halves and code points past U+10FFFF.
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string Log::Escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        const auto c = static_cast<unsigned char>(line[at]);
        if (c >= 0x20 && c < 0x7f) {
            out += line[at++];
            continue;
        }
        switch (c) {
            case '\n':
                out += "\\n";
                ++at;
                continue;
            case '\r':
                out += "\\r";
                ++at;
                continue;
            case '\t':
                out += "\\t";
                ++at;
                continue;
            default: break;
        }
        if (c < 0x80) {
            AppendHex(out, "\\x", c, 2);
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(line.substr(at));
        if (length == 0) {
            AppendHex(out, "\\x", c, 2);
            ++at;
            continue;
        }
        // The controls of the second block (U+0080 to U+009F) start escape sequences too.
        if (length == 2 && c == 0xc2 && static_cast<unsigned char>(line[at + 1]) < 0xa0) {
            AppendHex(out, "\\u", static_cast<unsigned char>(line[at + 1]), 4);
        } else {
            out.append(line.substr(at, length));
        }
        at += length;
    }
    return out;
}

Log::Listener Log::Redirect(Listener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.listener, std::move(listener));
}

void Log::Write(LogLevel level, std::string_view text) {
    const std::string line = Escaped(text);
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
