/*
 * Keeps the scene's tree in two layers: Scene::objects_ owns live objects by id, while parent_,
 * children_ and Scene::roots_ link and order them with plain pointers. Create enters an object in
 * both, and SetParent and MoveToFront change only the links. Destroy and Remove expire handles
 * first, then run OnDestroy, and park the memory in Scene::destroyed_. Scene::FreeDestroyed
 * releases it later, so references held by running callbacks stay usable until then.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/template/schema.h"

namespace zilun {

Object::Object(std::string objectName, int id) : name(std::move(objectName)), id_(id) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    if (parent && !parent->alive()) {
        throw Error("cannot make \"{}\" under \"{}\", which is destroyed", name, parent->name);
    }
    Scene& scene = Scene::main();
    const int id = scene.nextId_++;
    auto owned = std::unique_ptr<Object>(new Object(std::move(name), id));
    Object& object = *owned;
    scene.objects_.emplace(id, std::move(owned));
    // The parent must be set first, as siblings() picks the list by it.
    object.parent_ = parent;
    object.siblings().push_back(&object);
    return object;
}

void Object::Destroy() {
    if (!alive()) return;
    Scene& scene = Scene::main();
    // Only the top of the subtree is unlinked; the links below it stay, and Subtree follows them.
    std::erase(siblings(), this);

    // Every handle into the subtree turns null before the first OnDestroy runs, so that no
    // callback finds a half-destroyed neighbour.
    const std::vector<Object*> subtree = Subtree();
    for (Object* object : subtree) {
        object->Expire();
        for (const auto& component : object->components_) component->Expire();
    }
    for (Object* object : subtree) {
        for (const auto& component : object->components_) {
            if (!component->created_) continue;
            Component* destroyed = component.get();
            RunHandler(destroyed->className(), "OnDestroy",
                       [destroyed] { destroyed->OnDestroy(); });
        }
    }
    for (Object* object : subtree) {
        const auto found = scene.objects_.find(object->id_);
        if (found == scene.objects_.end()) continue;
        // Moves ownership, not the object, so the pointers in `subtree` remain good.
        scene.destroyed_.push_back(std::move(found->second));
        scene.objects_.erase(found);
    }
}

bool Object::isActiveInScene() const {
    if (!alive()) return false;
    for (const Object* object = this; object; object = object->parent_) {
        if (!object->active_) return false;
    }
    return true;
}

// The list that holds this object under its current parent_; a root is listed by the scene.
std::vector<Object*>& Object::siblings() const {
    return parent_ ? parent_->children_ : Scene::main().roots_;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!alive()) throw Error("\"{}\" is destroyed and cannot move", name);
    if (parent && !parent->alive()) {
        throw Error("cannot move \"{}\" under \"{}\", which is destroyed", name, parent->name);
    }
    // IsInside also counts the object itself, so it cannot become its own parent. A cycle would
    // keep walks up the parents from ending.
    if (parent && parent->IsInside(*this)) {
        throw Error("cannot move \"{}\" under its own descendant \"{}\"", name, parent->name);
    }
    // Read before the links change, while they still describe the old parent.
    const Vec3 position = transform_.worldPosition();
    const float rotation = transform_.worldRotation();
    const Vec2 scale = transform_.worldScale();

    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);

    if (keep == Keep::World) {
        if (parent) {
            const Vec2 parentScale = parent->transform_.worldScale();
            // Divides out the new parent's scale: a world scale of 3 under a parent of 2 becomes
            // 1.5. An axis on which the parent's scale is 0 takes the world scale undivided.
            transform_.scale = Vec2(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                    parentScale.y != 0 ? scale.y / parentScale.y : scale.y);
        } else {
            transform_.scale = scale;
        }
        transform_.SetWorldRotation(rotation);
        transform_.SetWorldPosition(position);
    }
}

void Object::MoveToFront() {
    auto& list = siblings();
    const auto found = std::find(list.begin(), list.end(), this);
    if (found == list.end()) return;
    // Moves this one to the end and keeps the order of the rest: B in A, B, C, D gives A, C, D, B.
    std::rotate(found, found + 1, list.end());
}

bool Object::IsInside(const Object& ancestor) const {
    for (const Object* object = this; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children_) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

// Searches depth first, so a match under the first child wins over a second child of that name.
Object* Object::FindDescendant(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::Subtree() {
    std::vector<Object*> objects;
    std::vector<Object*> pending{this};
    while (!pending.empty()) {
        Object* object = pending.back();
        pending.pop_back();
        objects.push_back(object);
        // Pushed in reverse so that the first child is popped next. With children B and C, and D
        // under B, A yields A, B, D, C.
        pending.insert(pending.end(), object->children_.rbegin(), object->children_.rend());
    }
    return objects;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    if (!component) throw Error("no component to add to \"{}\"", name);
    if (!alive()) throw Error("cannot add a component to \"{}\", which is destroyed", name);
    Component& added = *component;
    added.object_ = this;
    // typeid of a reference to a polymorphic object gives the derived class, not Component.
    added.class_ = &ComponentClass::Of(typeid(added));
    components_.push_back(std::move(component));
    Scene::main().unstarted_.emplace_back(&added);
    return added;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    // Set before the call, so a component that destroys itself in OnCreate still gets its
    // OnDestroy.
    added.created_ = true;
    added.OnCreate();
    return added;
}

void Object::Remove(Component& component) {
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [&](const auto& owned) { return owned.get() == &component; });
    if (found == components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*found);
    components_.erase(found);
    owned->Expire();
    // Parked before OnDestroy runs, which keeps `component` valid during the call.
    Scene::main().destroyed_.push_back(std::move(owned));
    if (component.created_) {
        RunHandler(component.className(), "OnDestroy", [&component] { component.OnDestroy(); });
    }
}

}  // namespace zilun
