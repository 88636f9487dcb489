/*
 * Tells whether a component takes part in the frame and hands its other requests on: removal to
 * its Object, timed calls and routines to the main Scheduler, each passed with the component
 * itself.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/template/schema.h"

namespace zilun {

// A component without an object yet counts as inactive.
bool Component::isActiveAndEnabled() const {
    return alive() && enabled && object_ && object_->isActiveInScene();
}

std::string_view Component::className() const {
    return class_ ? std::string_view(class_->name()) : std::string_view("Component");
}

void Component::Destroy() {
    if (alive() && object_) object_->Remove(*this);
}

void Component::CallAfter(float seconds, std::function<void()> action) {
    Scheduler::main().CallAfter(*this, seconds, std::move(action));
}

void Component::StartRoutine(Routine routine) {
    Scheduler::main().Start(*this, std::move(routine));
}

}  // namespace zilun
