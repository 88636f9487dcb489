#pragma once

#include <string_view>

namespace zilun {

/// Orders two version texts: below 0 when `a` comes first. Dotted numbers ("1.0.10") compare part
/// by part as numbers, a missing part counting 0; any other text compares as text.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace zilun
