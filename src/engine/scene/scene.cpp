#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/scene/scheduler.h"
#include "engine/template/schema.h"

namespace zilun {

namespace {

Object* FindActive(const std::vector<Object*>& objects, std::string_view name) {
    for (Object* object : objects) {
        if (!object->isActive()) continue;
        if (object->name == name) return object;
        if (Object* found = FindActive(object->children(), name)) return found;
    }
    return nullptr;
}

void CollectActive(const std::vector<Object*>& objects, std::vector<Object*>& active) {
    for (Object* object : objects) {
        if (!object->isActive()) continue;
        active.push_back(object);
        CollectActive(object->children(), active);
    }
}

}  // namespace

Scene::~Scene() {
    // The engine's end has run DestroyAll; whatever is left (a test without an engine, say) goes
    // without callbacks, as the singletons that they would reach may be gone already.
    for (const auto& [id, object] : objects_) {
        object->Expire();
        for (const auto& component : object->components_) component->Expire();
    }
}

Object* Scene::Find(std::string_view name) const { return FindActive(roots_, name); }

std::vector<Object*> Scene::ActiveObjects() const {
    std::vector<Object*> active;
    CollectActive(roots_, active);
    return active;
}

template <class Callback>
void Scene::ForEachActiveComponent(std::string_view handler, Callback callback) {
    // Handlers may add, move and destroy anything, so the list is taken first and each entry is
    // checked again at its turn.
    std::vector<Handle<Component>> components;
    for (Object* object : ActiveObjects()) {
        for (const auto& component : object->components()) components.emplace_back(component.get());
    }
    for (const Handle<Component>& handle : components) {
        Component* component = handle.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        RunHandler(component->className(), handler, [&] { callback(*component); });
    }
}

bool Scene::SendMessage(std::string_view objectName, std::string_view handler,
                        const std::string& text) const {
    Object* object = Find(objectName);
    if (!object) return false;
    std::vector<Handle<Component>> components;
    for (const auto& component : object->components()) components.emplace_back(component.get());
    bool received = false;
    for (const Handle<Component>& handle : components) {
        Component* component = handle.get();
        if (!component) continue;
        const ComponentClass::Handler* call = component->componentClass().FindHandler(handler);
        if (!call) continue;
        received = true;
        RunHandler(component->className(), handler, [&] { (*call)(*component, text); });
    }
    return received;
}

bool Scene::hasUnstartedComponents() const {
    for (const Handle<Component>& handle : unstarted_) {
        const Component* component = handle.get();
        if (component && !component->started_ && component->isActiveAndEnabled()) return true;
    }
    return false;
}

void Scene::RunFirstFrames() {
    // What a first frame instantiates gets its own first frame before this one ends, so that the
    // frame is drawn laid out. A few rounds are plenty; anything beyond waits for the next frame.
    constexpr int kRounds = 8;
    bool started = true;
    for (int round = 0; started && round < kRounds; ++round) {
        started = false;
        std::vector<Handle<Component>> pending = std::exchange(unstarted_, {});
        std::vector<Handle<Component>> waiting;
        for (const Handle<Component>& handle : pending) {
            Component* component = handle.get();
            if (!component || component->started_) continue;
            if (!component->isActiveAndEnabled()) {
                waiting.push_back(handle);
                continue;
            }
            component->started_ = true;
            started = true;
            RunHandler(component->className(), "OnFirstFrame",
                       [component] { component->OnFirstFrame(); });
        }
        waiting.insert(waiting.end(), unstarted_.begin(), unstarted_.end());
        unstarted_ = std::move(waiting);
    }
}

void Scene::RunFrame() {
    ForEachActiveComponent("OnFrame", [](Component& component) {
        if (component.started_) component.OnFrame();
    });
}

void Scene::NotifyPause(bool isPaused) {
    ForEachActiveComponent("OnApplicationPause", [isPaused](Component& component) {
        component.OnApplicationPause(isPaused);
    });
}

void Scene::NotifyFocus(bool hasFocus) {
    ForEachActiveComponent("OnApplicationFocus", [hasFocus](Component& component) {
        component.OnApplicationFocus(hasFocus);
    });
}

void Scene::FreeDestroyed() {
    // Routines are frames of their owners' member functions, so they go first.
    if (!destroyed_.empty()) Scheduler::main().DropEnded();
    // A destructor may destroy more; whatever it does is freed too.
    while (!destroyed_.empty()) {
        std::vector<std::unique_ptr<Tracked>> freed = std::exchange(destroyed_, {});
        freed.clear();
    }
}

void Scene::DestroyAll() {
    // OnDestroy may make new objects; a few rounds take those too.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        const std::vector<Object*> roots = roots_;
        std::for_each(roots.rbegin(), roots.rend(), [](Object* root) { root->Destroy(); });
    }
    FreeDestroyed();
    unstarted_.clear();
    if (!roots_.empty()) {
        // Whatever still makes objects as it goes is freed without further callbacks.
        roots_.clear();
        objects_.clear();
    }
}

}  // namespace zilun
