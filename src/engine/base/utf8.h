#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 and a character is a code point. Invalid bytes read as U+FFFD.
namespace zilun::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

/// Valid UTF-8, without a byte-order mark.
std::string Clean(std::string_view text);

int Length(std::string_view text);

/// One string for each character.
std::vector<std::string> Characters(std::string_view text);

/// Up to `count` characters from character `first`; a negative count takes the rest.
std::string Substring(std::string_view text, int first, int count = -1);

}  // namespace zilun::utf8
