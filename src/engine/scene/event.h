#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zilun {

/// Listeners without arguments. A view template binds them by handler name:
/// onClick="OnClickBtnBack".
class Event {
public:
    /// `name` is what logs and the test driver call the listener.
    void Add(std::string name, std::function<void()> listener);
    void Clear() { listeners_.clear(); }

    /// Runs each listener as a handler. One of them may destroy the event's owner.
    void Fire() const;

    /// The first listener's name; empty without listeners.
    std::string name() const { return listeners_.empty() ? "" : listeners_.front().name; }

private:
    struct Listener {
        std::string name;
        std::function<void()> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace zilun
