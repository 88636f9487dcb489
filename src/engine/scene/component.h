#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace zilun {

class ComponentClass;

/// A behaviour or a look attached to an Object. To use one from view templates, describe it with
/// ZILUN_COMPONENT (engine/template/schema.h).
class Component : public Tracked {
public:
    /// Usable from OnCreate on, and until the end of the frame in which the component is destroyed.
    Object& object() const { return *object_; }
    Transform& transform() const;

    bool isActiveAndEnabled() const;
    const ComponentClass& componentClass() const { return *class_; }
    std::string_view className() const;

    /// Takes this component off its object at once.
    void Destroy();

    /// Calls `action` once after `seconds`, unless this component is gone by then.
    void CallAfter(float seconds, std::function<void()> action);

    /// Runs `routine` up to its first wait now, and on from there until it or this component ends.
    void StartRoutine(Routine routine);

    /// The name of the handler that a tap on this component runs; empty when there is none.
    virtual std::string clickHandlerName() const { return {}; }
    /// The text that this component draws.
    virtual std::optional<std::string> shownText() const { return std::nullopt; }

    /// A disabled component is not drawn and gets neither frames nor pointer events.
    bool enabled = true;

protected:
    /// Runs while the component is added or instantiated, active or not. In a template every field
    /// is already set, and an object's children have been created before it.
    virtual void OnCreate() {}
    /// Runs once, before the first OnFrame, as soon as the component is active and enabled.
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// Runs as the component or its object is destroyed. Handles to the component are already null.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class Template;

    Object* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool created_ = false;  ///< OnCreate has run, so OnDestroy is owed.
    bool started_ = false;
};

}  // namespace zilun
