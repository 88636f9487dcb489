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

/// A Java class, by name. An unknown class or method, a wrong argument or result type, and an
/// exception on the Java side all throw to the caller.
class JavaClass {
public:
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

}  // namespace zilun
