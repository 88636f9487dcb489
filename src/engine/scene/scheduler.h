#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

#include "engine/base/singleton.h"
#include "engine/scene/routine.h"

namespace zilun {

/// Delayed calls and routines. Each belongs to an owner and ends with it. Components reach this
/// through CallAfter and StartRoutine.
class Scheduler : public Singleton<Scheduler> {
public:
    void CallAfter(const Tracked& owner, float seconds, std::function<void()> action);
    void Start(const Tracked& owner, Routine routine);

    /// Runs what is due, in the order in which it was started.
    void RunDue();

    /// Drops the tasks whose owner is gone, before the owner's memory is freed.
    void DropEnded();

    /// How long the loop may sleep before something is due.
    std::optional<double> secondsUntilDue() const;

private:
    struct Task {
        Handle<const Tracked> owner;
        Routine routine;
        double due = 0;
        std::int64_t lastFrame = 0;
        bool running = false;
    };

    static void Step(Task& task);

    std::list<Task> tasks_;  ///< A list, because a running task may start others.
};

}  // namespace zilun
