#pragma once

#include "engine/base/handle.h"

namespace zilun {

namespace detail {
void AtTearDown(void (*destroy)());
}

/// Destroys every singleton, newest first. The next use of each makes it afresh.
void TearDownSingletons();

/// Gives `T` its `T::main()`: the one instance, made on first use. Main thread only.
///
/// A public `T::Init()` runs right after construction and may itself reach `T::main()`. When it
/// throws, the instance is dropped and the next use tries again.
///
/// State that would otherwise be a static variable belongs in a singleton too (`Singleton<State>`
/// works on any struct), so that one test leaves nothing behind for the next.
template <class T>
class Singleton {
public:
    static T& main() {
        if (!instance_) [[unlikely]] {
            Create();
        }
        return *instance_;
    }

private:
    static void Create() {
        instance_ = new T();
        detail::AtTearDown(&Destroy);
        if constexpr (requires { instance_->Init(); }) {
            try {
                instance_->Init();
            } catch (...) {
                Destroy();
                throw;
            }
        }
    }

    static void Destroy() { delete std::exchange(instance_, nullptr); }

    static inline T* instance_ = nullptr;
};

/// Gives a component class its `T::main()`: the instance that last claimed the role, while it
/// lives.
template <class T>
class SceneSingleton {
public:
    static const Handle<T>& main() { return main_; }

protected:
    void BecomeMain() { main_ = static_cast<T*>(this); }

private:
    static inline Handle<T> main_;
};

}  // namespace zilun
