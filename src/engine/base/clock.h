#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/base/singleton.h"

namespace zilun {

/// The one source of time. Game time moves only with frames, so hours can pass in a test's seconds.
class Clock : public Singleton<Clock> {
public:
    /// Local date and time, as the time since 1970-01-01 00:00 on the wall clock.
    using LocalTime = std::chrono::milliseconds;

    double now() const { return now_; }  ///< Seconds of game time since the start.
    float deltaTime() const { return deltaTime_; }
    std::int64_t frame() const { return frame_; }

    /// The system's clock, or game time counted from the last SetLocalTime.
    LocalTime localTime() const;
    void SetLocalTime(LocalTime time);

    void Advance(float seconds);

private:
    double now_ = 0;
    float deltaTime_ = 0;
    std::int64_t frame_ = 0;
    std::optional<LocalTime> localTimeAtZero_;
};

}  // namespace zilun
