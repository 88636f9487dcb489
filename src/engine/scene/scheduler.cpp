/*
 * Keeps delayed calls and coroutines in one list and resumes them against the main clock. A new
 * routine runs at once up to its first wait; after that the frame loop resumes it whenever its
 * time has come, through the same step, which also records when it is next due. A task leaves the
 * list once its routine is done or its owner is gone.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>

#include "engine/base/clock.h"
#include "engine/base/error.h"

namespace zilun {

namespace {

// Game time is summed from float frame lengths, so "half a second" may come out a hair short.
constexpr double kTimeSlack = 1e-6;

// The action is taken by value, because the coroutine's frame must keep its own copy until the
// wait is over.
Routine CallLater(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

void Scheduler::CallAfter(const Tracked& owner, float seconds, std::function<void()> action) {
    Start(owner, CallLater(seconds, std::move(action)));
}

void Scheduler::Start(const Tracked& owner, Routine routine) {
    if (!owner.alive()) return;
    tasks_.push_back(Task{&owner, std::move(routine), 0, Clock::main().frame(), false});
    const auto task = std::prev(tasks_.end());
    Step(*task);
    if (task->routine.done()) tasks_.erase(task);
}

void Scheduler::Step(Task& task) {
    // Taken before the resume: the routine may destroy its owner, and the error report still needs
    // its type.
    const Tracked* owner = task.owner.get();
    if (!owner) return;
    task.running = true;
    try {
        task.routine.Resume();
    } catch (const std::exception& error) {
        // The routine has ended; its owner is still in memory until the frame is over.
        ReportHandlerError(ClassName(typeid(*owner)), "routine", error);
    }
    task.running = false;
    const Clock& clock = Clock::main();
    task.due = clock.now() + (task.routine.done() ? 0 : task.routine.secondsToWait());
    task.lastFrame = clock.frame();
}

void Scheduler::RunDue() {
    const Clock& clock = Clock::main();
    for (auto task = tasks_.begin(); task != tasks_.end();) {
        const bool ended = !task->owner || task->routine.done();
        // The frame check allows one step per frame, so a routine that waits zero seconds goes on
        // in the next frame instead of looping here.
        if (!ended && task->lastFrame < clock.frame() && task->due <= clock.now() + kTimeSlack) {
            Step(*task);
        }
        // Tested again, since the step may have ended the routine or its owner. A running task is
        // left alone, as erasing it would destroy the coroutine while it executes.
        if (!task->running && (!task->owner || task->routine.done())) {
            task = tasks_.erase(task);
        } else {
            ++task;
        }
    }
}

void Scheduler::DropEnded() {
    tasks_.remove_if([](const Task& task) { return !task.running && !task.owner; });
}

std::optional<double> Scheduler::secondsUntilDue() const {
    std::optional<double> soonest;
    const double now = Clock::main().now();
    for (const Task& task : tasks_) {
        if (!task.owner || task.routine.done()) continue;
        const double wait = std::max(0.0, task.due - now);
        soonest = soonest ? std::min(*soonest, wait) : wait;
    }
    return soonest;
}

}  // namespace zilun
