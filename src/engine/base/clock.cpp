/*
 * Moves game time frame by frame, and derives local time from it once SetLocalTime has stored an
 * offset; until then the system's clock answers.
 */
#include "engine/base/clock.h"

#include <ctime>

namespace zilun {

namespace {

Clock::LocalTime SystemLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is seconds east of UTC, so UTC+2 adds 7200.
    return std::chrono::duration_cast<Clock::LocalTime>(now.time_since_epoch()) +
           std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::LocalTime Clock::localTime() const {
    if (!localTimeAtZero_) return SystemLocalTime();
    return *localTimeAtZero_ +
           std::chrono::duration_cast<LocalTime>(std::chrono::duration<double>(now_));
}

void Clock::SetLocalTime(LocalTime time) {
    // Setting 10:00:00 at now_ = 5 stores 09:59:55; localTime() adds the 5 back.
    localTimeAtZero_ =
        time - std::chrono::duration_cast<LocalTime>(std::chrono::duration<double>(now_));
}

void Clock::Advance(float seconds) {
    // A negative step still counts as a frame, of length zero.
    if (seconds < 0) seconds = 0;
    now_ += seconds;
    deltaTime_ = seconds;
    ++frame_;
}

}  // namespace zilun
