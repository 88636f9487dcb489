#pragma once

#include <string>

#include "engine/base/clock.h"

namespace zilun {

/// The local date as year.month.day, without leading zeros: "2026.5.6".
std::string DateText(Clock::LocalTime localTime);

}  // namespace zilun
