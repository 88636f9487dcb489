/*
 * Steps a started engine by hand with RunFrames and checks the exact frame on which delayed calls,
 * coroutines and work posted from another thread run. The work hangs on a component or goes to the
 * dispatcher, and the tests read the outcome from counters, from the shared list of steps and from
 * the scheduler's secondsUntilDue. Destroying an owner or stopping the engine must drop whatever
 * still waits.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// Outlives the walkers, which record their steps here.
std::vector<std::int64_t> steps;

class Walker : public Component {
public:
    // Each step is the frame number on which the routine resumed, so the list shows both that it
    // ran and when. Destroy is called from inside the running routine, which covers an owner that
    // goes away under its own code.
    Routine Walk(float pause) {
        steps.push_back(Clock::main().frame());
        co_await Seconds{pause};
        steps.push_back(Clock::main().frame());
        co_await NextFrame{};
        steps.push_back(Clock::main().frame());
        if (destroyOwnObject) object().Destroy();
        co_await NextFrame{};
        steps.push_back(-1);  // Never reached once the object is gone.
    }

    Routine Fail() {
        co_await NextFrame{};
        throw Error("tripped");
    }

    bool destroyOwnObject = false;
};

using SchedulerTest = EngineFixture;

TEST_F(SchedulerTest, ADelayedCallWaitsForGameTimeAndEndsWithItsOwner) {
    StartEngine();
    Walker& kept = Object::Create("Kept").Add<Walker>();
    Walker& lost = Object::Create("Lost").Add<Walker>();
    int keptCalls = 0;
    int lostCalls = 0;
    kept.CallAfter(0.5f, [&] { ++keptCalls; });
    lost.CallAfter(0.5f, [&] { ++lostCalls; });
    RunFrames(29);
    EXPECT_EQ(keptCalls, 0);
    // Destroyed after 29 of the 30 frames, one short of the moment its call is due.
    lost.object().Destroy();
    RunFrames(1);
    EXPECT_EQ(keptCalls, 1) << "half a second is thirty frames";
    RunFrames(60);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(lostCalls, 0);
    EXPECT_FALSE(Scheduler::main().secondsUntilDue());
}

TEST_F(SchedulerTest, ARoutineRunsAcrossFramesUntilItsOwnerIsGone) {
    StartEngine();
    Walker& walker = Object::Create("Walker").Add<Walker>();
    walker.destroyOwnObject = true;
    steps.clear();
    walker.StartRoutine(walker.Walk(0.1f));
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0})) << "it runs to its first wait at once";
    EXPECT_NEAR(*Scheduler::main().secondsUntilDue(), 0.1, 1e-6);
    RunFrames(12);
    // At sixty frames a second 0.1 s is six frames, and NextFrame adds one. The five frames after
    // that would bring the -1 if the routine were still resumed.
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0, 6, 7}));
    EXPECT_FALSE(Scheduler::main().secondsUntilDue());
}

TEST_F(SchedulerTest, ARoutineThatThrowsEndsAndIsCounted) {
    StartEngine();
    Walker& walker = Object::Create("Walker").Add<Walker>();
    // The throw comes after a wait, so it happens in a later frame and not inside StartRoutine.
    walker.StartRoutine(walker.Fail());
    const int before = HandlerErrorCount();
    RunFrames(3);
    EXPECT_EQ(HandlerErrorCount(), before + 1);
    EXPECT_FALSE(Scheduler::main().secondsUntilDue());
}

TEST_F(SchedulerTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadInTheNextFrame) {
    StartEngine();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> ran = 0;
    bool onMainThread = false;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            Dispatcher::Post([&] {
                onMainThread = std::this_thread::get_id() == mainThread;
                ++ran;
            });
        }
    });
    worker.join();
    // The join means that all hundred calls are queued by now, yet posting alone has run none of
    // them.
    EXPECT_EQ(ran, 0);
    RunFrames(1);
    EXPECT_EQ(ran, 100);
    EXPECT_TRUE(onMainThread);

    Dispatcher::Post([&] { ++ran; });
    StopEngine();
    EXPECT_FALSE(Dispatcher::hasPending()) << "the end of the engine drops what is left";
}

}  // namespace
}  // namespace zilun
