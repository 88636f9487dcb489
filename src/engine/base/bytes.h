/*
 * Names the byte buffer and the read-only byte view, and converts between them and text.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zilun {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// Copies nothing, so the view is valid only while the storage behind `bytes` is.
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Copies, so the result may outlive `text`.
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteSpan bytes);

}  // namespace zilun
