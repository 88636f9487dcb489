/*
 * Converts between UTF-8 bytes and code points. Decode first passes its input through Clean, and
 * Length, Characters and Substring work on the decoded form, so their counts and positions agree
 * for damaged text too.
 */
#include "engine/base/utf8.h"

#include <iterator>

#include <utf8.h>

namespace zilun::utf8 {

std::u32string Decode(std::string_view text) {
    // The unchecked conversion below does not validate what it reads, so it depends on this step.
    const std::string clean = Clean(text);
    std::u32string characters;
    ::utf8::unchecked::utf8to32(clean.begin(), clean.end(), std::back_inserter(characters));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (char32_t c : characters) text += Encode(c);
    return text;
}

std::string Encode(char32_t character) {
    // Surrogates and values past the last code point cannot be encoded.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = 0xFFFD;
    std::string text;
    ::utf8::unchecked::append(static_cast<std::uint32_t>(character), std::back_inserter(text));
    return text;
}

std::string Clean(std::string_view text) {
    std::string clean;
    // Only a starting size: a replacement character takes three bytes and may stand for a single
    // bad one, so the result can outgrow the input.
    clean.reserve(text.size());
    ::utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(clean), 0xFFFD);
    if (clean.starts_with("\xEF\xBB\xBF")) clean.erase(0, 3);
    return clean;
}

// Counts code points, not visible glyphs: an "e" followed by a combining accent counts as 2.
int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (char32_t c : Decode(text)) characters.push_back(Encode(c));
    return characters;
}

std::string Substring(std::string_view text, int first, int count) {
    const std::u32string characters = Decode(text);
    const int length = static_cast<int>(characters.size());
    if (first < 0) first = 0;
    if (first >= length) return {};
    const int available = length - first;
    // Comparing with what is left avoids adding `first` and `count`, which could overflow. With 5
    // characters, first 3 and count 10, the count becomes 2.
    if (count < 0 || count > available) count = available;
    return Encode(std::u32string_view(characters).substr(first, count));
}

}  // namespace zilun::utf8
