/*
 * Compares two version texts part by part when both are made purely of dotted numbers, and as
 * plain text as soon as one of them is not.
 */
#include "services/version/version_order.h"

#include <optional>
#include <vector>

#include "engine/base/strings.h"

namespace zilun {

namespace {

std::optional<std::vector<unsigned long long>> DottedNumbers(std::string_view text) {
    std::vector<unsigned long long> parts;
    for (const std::string& part : Split(text, ".")) {
        // Eighteen digits always fit in 64 bits, so the parse below cannot overflow. An empty or
        // longer part, as in "1..2", makes the whole text non-numeric.
        if (part.empty() || part.size() > 18) return std::nullopt;
        for (const char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
        }
        parts.push_back(*ParseNumber<unsigned long long>(part));
    }
    return parts;
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    const auto numbersA = DottedNumbers(a);
    const auto numbersB = DottedNumbers(b);
    if (numbersA && numbersB) {
        const std::size_t count = std::max(numbersA->size(), numbersB->size());
        for (std::size_t i = 0; i < count; ++i) {
            // "1.2" equals "1.2.0" through the zero, and "1.0.10" comes after "1.0.9" because 10 >
            // 9.
            const unsigned long long x = i < numbersA->size() ? (*numbersA)[i] : 0;
            const unsigned long long y = i < numbersB->size() ? (*numbersB)[i] : 0;
            if (x != y) return x < y ? -1 : 1;
        }
        return 0;
    }
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace zilun
