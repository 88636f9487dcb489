#include "content/db/base/db_clock.h"

#include <chrono>

namespace zilun {

std::string DateText(Clock::LocalTime localTime) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_time<milliseconds>(localTime))};
    return std::to_string(static_cast<int>(date.year())) + "." +
           std::to_string(static_cast<unsigned>(date.month())) + "." +
           std::to_string(static_cast<unsigned>(date.day()));
}

}  // namespace zilun
