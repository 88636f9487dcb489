#include "engine/scene/dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/base/error.h"

namespace zilun {

namespace {

// Reached from any thread, so this is a locked static rather than a main-thread singleton; the
// engine drops what is left when it ends.
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void Dispatcher::Post(std::function<void()> action) {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

bool Dispatcher::hasPending() {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    return !queue.actions.empty();
}

void Dispatcher::RunPending() {
    std::vector<std::function<void()>> actions;
    {
        Queue& queue = TheQueue();
        const std::lock_guard lock(queue.mutex);
        actions.swap(queue.actions);
    }
    // What these post runs in the next frame.
    for (auto& action : actions) RunHandler("Dispatcher", "Post", action);
}

void Dispatcher::DropPending() {
    std::vector<std::function<void()>> dropped;
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    dropped.swap(queue.actions);
}

}  // namespace zilun
