#pragma once

#include <functional>

namespace zilun {

/// The way onto the main thread.
class Dispatcher {
public:
    /// Runs `action` on the main thread at the start of the next frame. Safe from any thread.
    static void Post(std::function<void()> action);

    static bool hasPending();

    // The engine's loop calls these.
    static void RunPending();
    static void DropPending();
};

}  // namespace zilun
