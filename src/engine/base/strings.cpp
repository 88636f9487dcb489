/*
 * Splits, trims, replaces and changes the case of text byte by byte, without consulting the
 * locale. Bytes outside ASCII are neither white space nor letters here, so UTF-8 sequences pass
 * through whole.
 */
#include "engine/base/strings.h"

#include <algorithm>

namespace zilun {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would match at `start` again and again without moving on, so the text
    // comes back as a single piece.
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The rest is added even when it is empty: splitting "a,b," at "," ends with `start`
            // at 4, the text's length, and gives "a", "b" and "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // Trailing white space leaves `i` equal to `start` at the end of the text, which must not
        // count as a word.
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

// The result is a view into the caller's characters, so it is valid only as long as they are.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(from, start);
        if (found == std::string_view::npos) break;
        result.append(text.substr(start, found - start));
        result.append(to);
        // The search goes on after the match in the source, so inserted text is not searched
        // again: replacing "aa" with "b" in "aaa" gives "ba".
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return result;
}

}  // namespace zilun
