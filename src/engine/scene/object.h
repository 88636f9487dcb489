#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace zilun {

/// How an object and all under it are drawn. Layout and hit-testing do not see it, so it can be
/// animated without fighting them.
struct Look {
    float opacity = 1;
    float scale = 1;  ///< About the centre of the rectangle.
    float brightness = 1;
};

/// What stays the same when an object gets a new parent.
enum class Keep {
    Local,  ///< Its Placement, as written.
    World,  ///< Its position, rotation and scale on screen.
};

/// A named node of the scene: a rectangle, components and children. Later children draw on top.
///
/// Hold on to one with a Handle. A plain pointer or reference is good until the end of the frame,
/// even when the object is destroyed in between.
class Object final : public Tracked {
public:
    static Object& Create(std::string name, Object* parent = nullptr);

    /// Takes effect at once, for the children too: detached, not found, and no more callbacks.
    void Destroy();

    int id() const { return id_; }  ///< Unique within a run.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool isActive() const { return active_; }
    bool isActiveInScene() const;  ///< Alive, and active like all its ancestors.
    void SetActive(bool active) { active_ = active; }

    Object* parent() const { return parent_; }
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<Object*>& children() const { return children_; }
    /// Makes this the last child of `parent`, or a root of the scene.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    void MoveToFront();                           ///< Last among its siblings.
    bool IsInside(const Object& ancestor) const;  ///< Also true of `ancestor` itself.

    Object* FindChild(std::string_view childName) const;
    /// The first of that name at any depth, inactive ones included.
    Object* FindDescendant(std::string_view descendantName) const;
    /// This object and all under it, parents first, inactive ones included.
    std::vector<Object*> Subtree();

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Adds a component and runs its OnCreate.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// The first component that is a `T`, or null. `T` may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like Get, but a missing component is an error.
    template <class T>
    T& Require() const {
        if (auto* match = Get<T>()) return *match;
        throw Error("object \"{}\" has no {}", name, ClassName(typeid(T)));
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches, false);
        return matches;
    }

    /// Every `T` on this object and under it, parents first, inactive ones included.
    template <class T>
    std::vector<T*> GetAllInSubtree() const {
        std::vector<T*> matches;
        Collect(matches, true);
        return matches;
    }

    std::string name;
    Look look;
    /// Children are neither drawn nor hit outside this object's rectangle.
    bool clipsChildren = false;

    ~Object() override;

private:
    friend class Component;
    friend class Scene;
    friend class Template;

    Object(std::string objectName, int id);

    /// Adds a component without running its OnCreate.
    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    std::vector<Object*>& siblings() const;

    template <class T>
    void Collect(std::vector<T*>& matches, bool descend) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        if (!descend) return;
        for (const Object* child : children_) child->Collect(matches, true);
    }

    int id_;
    bool active_ = true;
    Transform transform_{*this};
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline Transform& Component::transform() const { return object_->transform(); }

/// Shows or hides the object of a component or a handle. Does nothing when there is none, which
/// suits the parts that a view template may leave out.
inline void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}
inline void SetActive(const Component* component, bool active) {
    if (component) component->object().SetActive(active);
}

}  // namespace zilun
