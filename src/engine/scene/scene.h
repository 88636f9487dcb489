#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/scene/object.h"

namespace zilun {

/// Owns every object and gives the components their callbacks.
class Scene : public Singleton<Scene> {
public:
    Scene() = default;
    ~Scene();

    const std::vector<Object*>& roots() const { return roots_; }

    /// The first active object of that name, or null.
    Object* Find(std::string_view name) const;

    /// Every active object, parents first.
    std::vector<Object*> ActiveObjects() const;

    /// Calls the handler `handler` with `text` on the components of the active object `objectName`
    /// that have it. False when nothing received it.
    bool SendMessage(std::string_view objectName, std::string_view handler,
                     const std::string& text) const;

    /// True while something visible has not had its first frame, and so may not be laid out yet.
    bool hasUnstartedComponents() const;

    // The engine's loop calls these.
    void RunFirstFrames();
    void RunFrame();
    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    void FreeDestroyed();
    void DestroyAll();

private:
    friend class Object;

    /// Calls `callback` as the handler `handler` of every component that is active at its turn.
    template <class Callback>
    void ForEachActiveComponent(std::string_view handler, Callback callback);

    int nextId_ = 1;
    std::vector<Object*> roots_;
    std::unordered_map<int, std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Tracked>> destroyed_;
    std::vector<Handle<Component>> unstarted_;
};

}  // namespace zilun
