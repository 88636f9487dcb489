#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

#include <utf8.h>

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

/// The length of the sequence at the start of `text`, which is well-formed UTF-8.
std::size_t SequenceLength(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
}

/// The offset in `text` of the first byte that is no well-formed UTF-8, from `from` on.
std::size_t FirstInvalid(std::string_view text, std::size_t from) {
    return std::size_t(::utf8::find_invalid(text.begin() + from, text.end()) - text.begin());
}

/// Whether `line` holds a control (C0, DEL or C1) or a byte that is no well-formed UTF-8.
bool NeedsEscaping(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto c = static_cast<unsigned char>(line[at]);
        if (c < 0x20 || c == 0x7f) return true;
        if (c == 0xc2 && at + 1 < line.size() && static_cast<unsigned char>(line[at + 1]) < 0xa0)
            return true;
    }
    return FirstInvalid(line, 0) != line.size();
}

}  // namespace

std::string Log::Escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t valid = FirstInvalid(line, 0);
    for (std::size_t at = 0; at < line.size();) {
        if (at > valid) valid = FirstInvalid(line, at);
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
        // `valid` is where the next byte that is no well-formed UTF-8 stands.
        if (at == valid) {
            AppendHex(out, "\\x", c, 2);
            ++at;
            continue;
        }
        const std::size_t length = SequenceLength(c);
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
    std::string escaped;
    if (NeedsEscaping(text)) escaped = Escaped(text);
    const std::string_view line = escaped.empty() ? text : std::string_view(escaped);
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
