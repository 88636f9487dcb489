#include "engine/scene/event.h"

#include "engine/base/error.h"

namespace zilun {

void Event::Add(std::string name, std::function<void()> listener) {
    listeners_.push_back({std::move(name), std::move(listener)});
}

void Event::Fire() const {
    // A listener may destroy this event's owner, and with it the list.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) RunHandler("", listener.name, listener.call);
}

}  // namespace zilun
