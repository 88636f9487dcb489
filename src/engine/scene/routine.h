#pragma once

#include <coroutine>
#include <utility>

namespace zilun {

/// Work that spans frames, started with Component::StartRoutine:
///
///     Routine UIViewPop::DestroyPopup() {
///         co_await Seconds{0.5f};
///         DoClose();
///     }
///
/// A routine outlives the call that made it: take arguments by value, and make it a member
/// function rather than a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        [[noreturn]] static void unhandled_exception() { throw; }

        float secondsToWait = 0;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs up to the next wait. Exceptions reach the caller.
    void Resume() { frame_.resume(); }
    bool done() const { return frame_.done(); }
    float secondsToWait() const { return frame_.promise().secondsToWait; }

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Goes on in the first later frame in which this much game time has passed.
struct Seconds {
    float seconds = 0;

    static bool await_ready() { return false; }
    void await_suspend(Routine::Frame frame) const { frame.promise().secondsToWait = seconds; }
    static void await_resume() {}
};

struct NextFrame : Seconds {};

}  // namespace zilun
