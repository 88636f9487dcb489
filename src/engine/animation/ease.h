#pragma once

#include <string_view>
#include <vector>

namespace zilun {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack, InOutBounce };

/// The names that view templates use, in the enumeration's order.
const std::vector<std::string_view>& EaseNames();

/// Bends progress from 0 to 1. Both ends stay where they are.
float Eased(Ease ease, float progress);

}  // namespace zilun
