/*
 * Turns text with colour tags into lines of placed glyphs, wrapped to a width if one is given.
 * ParseColorTags removes the tags and gives each remaining character its colour; BreakLines takes
 * that list, gets the permitted breaks from libunibreak and the advances from Font, and fills each
 * line as far as it can. It works on whole code points, so one index means the same character in
 * every array. Glyph positions start at zero on each line; stacking the lines is left to the
 * caller.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <mutex>

#include "engine/base/utf8.h"

namespace zilun {
namespace {

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return int(c - '0');
    if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
    return -1;
}

// Six digits leave alpha at 255. "80FF0040" gives 128, 255, 0 and 64. The length check also keeps
// digits[i + 1] in range.
std::optional<Color> ParseHexColor(std::u32string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = high * 16 + low;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// Includes the ideographic and the no-break space. These never start a wrap in BreakLines, and at
// a line's end they don't count towards its width.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Only picks the language for the line breaker: one such character makes the whole text "zh". The
// first range takes in kana too.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

// Colours nest: a closing tag brings back the colour outside it, and a tag left open lasts to the
// end. A malformed opening tag, or a closing tag with nothing open, stays in the text as ordinary
// characters.
std::vector<StyledCharacter> ParseColorTags(std::string_view text) {
    static constexpr std::u32string_view kOpen = U"<color=#";
    static constexpr std::u32string_view kClose = U"</color>";
    const std::u32string characters = utf8::Decode(text);
    const std::u32string_view view = characters;
    std::vector<StyledCharacter> result;
    result.reserve(characters.size());
    std::vector<Color> colors;
    std::size_t at = 0;
    while (at < view.size()) {
        if (view.substr(at).starts_with(kOpen)) {
            const std::size_t end = view.find(U'>', at);
            if (end != std::u32string_view::npos) {
                const auto digits = view.substr(at + kOpen.size(), end - at - kOpen.size());
                if (auto color = ParseHexColor(digits)) {
                    colors.push_back(*color);
                    at = end + 1;
                    continue;
                }
            }
        } else if (view.substr(at).starts_with(kClose) && !colors.empty()) {
            colors.pop_back();
            at += kClose.size();
            continue;
        }
        result.push_back({view[at], colors.empty() ? std::nullopt : std::optional(colors.back())});
        ++at;
    }
    return result;
}

std::string StripColorTags(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& c : ParseColorTags(text)) plain.push_back(c.character);
    return utf8::Encode(plain);
}

std::vector<TextLine> BreakLines(const std::vector<StyledCharacter>& characters, Color color,
                                 const TextLayoutOptions& options) {
    // The library's tables must be ready before the first set_linebreaks call.
    static std::once_flag once;
    std::call_once(once, [] { init_linebreak(); });

    std::vector<utf32_t> codes;
    codes.reserve(characters.size());
    bool isChinese = false;
    for (const auto& c : characters) {
        codes.push_back(c.character);
        isChinese = isChinese || IsCjk(c.character);
    }
    // Entry i tells whether a line may or must end after character i.
    std::vector<char> breaks(codes.size());
    if (!codes.empty()) {
        set_linebreaks_utf32(codes.data(), codes.size(), isChinese ? "zh" : "en", breaks.data());
    }

    Font& font = Font::main();
    std::vector<float> advances(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].character;
        advances[i] =
            (c == '\n' || c == '\r') ? 0 : font.Advance(c, options.fontSize, options.style);
    }

    std::vector<TextLine> lines;
    // Places the characters from begin up to, but not including, end. For advances of 10, 10 and
    // 5, the last a space, it makes three glyphs and a width of 20.
    auto emit = [&](std::size_t begin, std::size_t end) {
        TextLine line;
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const char32_t c = characters[i].character;
            if (c == '\n' || c == '\r') continue;
            line.glyphs.push_back({c, {pen, 0}, characters[i].color.value_or(color)});
            pen += advances[i];
            if (!IsSpace(c)) line.width = pen;
        }
        lines.push_back(std::move(line));
    };

    std::size_t start = 0;
    float width = 0;
    constexpr std::size_t kNone = std::size_t(-1);
    std::size_t lastChance = kNone;  // a break is allowed after this character
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i].character;
        // Requiring i > start leaves at least one character on each line, even when that one is
        // too wide. The 0.01 absorbs rounding in the summed advances.
        if (options.maxWidth && !IsSpace(c) && c != '\n' && i > start &&
            width + advances[i] > *options.maxWidth + 0.01f) {
            // Without a permitted break the line is cut just before this character. With a limit
            // of 50 and advances of 10, "aaa bbb" overflows at the second b: "aaa " is emitted,
            // and the new line starts with a width of 10 for the first b.
            const std::size_t end = lastChance != kNone ? lastChance + 1 : i;
            emit(start, end);
            start = end;
            width = 0;
            for (std::size_t k = start; k < i; ++k) width += advances[k];
            lastChance = kNone;
        }
        width += advances[i];
        // No break is reported between '\r' and '\n', so the pair ends one line, not two.
        if (breaks[i] == LINEBREAK_MUSTBREAK && (c == '\n' || c == '\r' || c == 0x2028)) {
            emit(start, i + 1);
            start = i + 1;
            width = 0;
            lastChance = kNone;
        } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastChance = i;
        }
    }
    // Empty text still gives one empty line, and "a\n" gives two, the second empty.
    if (start < characters.size() || lines.empty() ||
        (!characters.empty() && characters.back().character == '\n')) {
        emit(start, characters.size());
    }
    return lines;
}

// The spacing factor applies to every line after the first. Three lines of height 24 at a spacing
// of 1.5 make 24 + 2 * 24 * 1.5 = 96.
float BlockHeight(int lines, const TextLayoutOptions& options) {
    if (lines <= 0) return 0;
    const float lineHeight = Font::main().LineHeight(options.fontSize, options.style);
    return lineHeight + float(lines - 1) * lineHeight * options.lineSpacing;
}

}  // namespace zilun
