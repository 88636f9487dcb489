#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/error.h"

namespace zilun {

class JavaInstance;
class JavaObject;

/// What crosses the bridge. The first alternative is both `void` and `null`.
using JavaValue = std::variant<std::monostate, bool, int, std::string, Bytes,
                               std::vector<std::string>, std::shared_ptr<JavaInstance>>;
using JavaArguments = std::vector<JavaValue>;

namespace detail {

JavaValue CallStatic(const std::string& className, const std::string& method,
                     const JavaArguments& args);
JavaValue CallInstance(const JavaInstance& instance, const std::string& method,
                       const JavaArguments& args);
std::shared_ptr<JavaInstance> NewInstance(const std::string& className, const JavaArguments& args);

/// How Java would name the type of a value, for messages.
std::string_view JavaTypeName(const JavaValue& value);

template <class Arg>
JavaValue ToJava(Arg&& arg);

template <class Result>
Result FromJava(JavaValue value, const std::string& what);

}  // namespace detail

/// A Java class, by name. An unknown class or method, a wrong argument or result type, and an
/// exception on the Java side all throw to the caller.
class JavaClass {
public:
    /// Throws when there is no such class.
    explicit JavaClass(std::string name);

    /// `Result` is void, a type of JavaValue, or JavaObject.
    template <class Result = void, class... Args>
    Result CallStatic(const std::string& method, Args&&... args) const;

private:
    std::string name_;
};

/// A reference to a Java object, or null.
class JavaObject {
public:
    JavaObject() = default;

    template <class... Args>
    static JavaObject New(const std::string& className, Args&&... args);

    explicit operator bool() const { return instance_ != nullptr; }

    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args&&... args) const;

    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}
    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

private:
    std::shared_ptr<JavaInstance> instance_;
};

/// A request for another app to show something.
struct Intent {
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";

    std::string action;
    std::string data;
    std::string package;
};

/// Starts `intent` from the current activity. Throws when no app takes it.
void StartActivity(const Intent& intent);
/// Whether an app would take `intent`, as the package manager answers before a button is shown.
bool CanStartActivity(const Intent& intent);

// What the templates above expand to.

namespace detail {

template <class Arg>
JavaValue ToJava(Arg&& arg) {
    using T = std::remove_cvref_t<Arg>;
    if constexpr (std::is_same_v<T, JavaObject>) {
        return arg.instance();
    } else if constexpr (std::is_convertible_v<T, std::shared_ptr<JavaInstance>> &&
                         !std::is_same_v<T, std::nullptr_t>) {
        return std::shared_ptr<JavaInstance>(std::forward<Arg>(arg));
    } else if constexpr (std::is_same_v<T, JavaValue> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, Bytes> || std::is_same_v<T, std::vector<std::string>>) {
        return JavaValue(std::forward<Arg>(arg));
    } else if constexpr (std::is_integral_v<T>) {
        static_assert(sizeof(T) <= sizeof(int), "Java ints have 32 bits");
        return static_cast<int>(arg);
    } else if constexpr (std::is_convertible_v<Arg, std::string_view>) {
        return std::string(std::string_view(arg));
    } else {
        static_assert(sizeof(T) == 0, "this type cannot cross to Java");
    }
}

template <class Result>
Result FromJava(JavaValue value, const std::string& what) {
    if constexpr (std::is_void_v<Result>) {
        return;
    } else if constexpr (std::is_same_v<Result, JavaValue>) {
        return value;
    } else if constexpr (std::is_same_v<Result, JavaObject>) {
        if (std::holds_alternative<std::monostate>(value)) return JavaObject();
        if (auto* instance = std::get_if<std::shared_ptr<JavaInstance>>(&value)) {
            return JavaObject(std::move(*instance));
        }
        throw Error("{} returned {} where an Object was expected", what, JavaTypeName(value));
    } else {
        if (auto* result = std::get_if<Result>(&value)) return std::move(*result);
        throw Error("{} returned {} where {} was expected", what, JavaTypeName(value),
                    JavaTypeName(JavaValue(Result{})));
    }
}

}  // namespace detail

template <class Result, class... Args>
Result JavaClass::CallStatic(const std::string& method, Args&&... args) const {
    JavaValue result =
        detail::CallStatic(name_, method, {detail::ToJava(std::forward<Args>(args))...});
    return detail::FromJava<Result>(std::move(result), name_ + "." + method);
}

template <class... Args>
JavaObject JavaObject::New(const std::string& className, Args&&... args) {
    return JavaObject(
        detail::NewInstance(className, {detail::ToJava(std::forward<Args>(args))...}));
}

template <class Result, class... Args>
Result JavaObject::Call(const std::string& method, Args&&... args) const {
    if (!instance_) throw Error("a method \"{}\" was called on a null Java object", method);
    JavaValue result =
        detail::CallInstance(*instance_, method, {detail::ToJava(std::forward<Args>(args))...});
    return detail::FromJava<Result>(std::move(result), method);
}

}  // namespace zilun
