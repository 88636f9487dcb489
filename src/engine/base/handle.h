#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace zilun {

/// The class name without its namespaces, such as "HomeViewController".
std::string ClassName(const std::type_info& type);

/// The base of everything that a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    /// False from the moment of destruction, which may come before the memory is freed.
    bool alive() const { return *alive_; }

    /// Wraps `callback` so that it does nothing once this is gone. Use it for every callback that
    /// captures `this` and is kept by something that may live longer.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [alive = alive_, callback = std::move(callback)](auto&&... args) mutable {
            if (*alive) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    void Expire() { *alive_ = false; }

private:
    template <class>
    friend class Handle;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle();

/// A weak pointer that turns null when its target is destroyed. Going through a null handle throws,
/// which ends the current handler rather than the program.
///
/// `T` may be incomplete, and may be a plain interface as long as the target itself is Tracked.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    // clang-format off
    template <std::derived_from<Tracked> U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : target_(target) {
        if (target) alive_ = static_cast<const Tracked*>(target)->alive_;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target_(other.get()), alive_(other.alive_) {}
    // clang-format on

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) ThrowEmptyHandle();
        return target;
    }

private:
    template <class>
    friend class Handle;

    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace zilun
