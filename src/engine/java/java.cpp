/*
 * Carries calls from the typed templates to host classes kept in the main JavaRegistry. A static
 * call or a construction finds its class by name, then runs the stored JavaMethod, which checks
 * the arguments; a call on an object goes straight to that object's own method table. Names that
 * are not found throw Error. Intents go to the registry's two hooks, and messages towards the game
 * are posted to the Dispatcher.
 */
#include "engine/java/java.h"

#include "engine/base/log.h"
#include "engine/java/java_registry.h"
#include "engine/scene/dispatcher.h"
#include "engine/scene/scene.h"

namespace zilun {

namespace {

const JavaHostClass& RequireClass(std::string_view name) {
    if (const JavaHostClass* found = JavaRegistry::main().Find(name)) return *found;
    throw Error("no Java class {}", name);
}

}  // namespace

namespace detail {

std::string_view JavaTypeName(const JavaValue& value) {
    static constexpr std::string_view kNames[] = {"null",   "boolean",  "int",   "String",
                                                  "byte[]", "String[]", "Object"};
    // Entries follow the order of JavaValue's alternatives, since index() picks the name. This
    // catches a differing count, but not a changed order.
    static_assert(std::size(kNames) == std::variant_size_v<JavaValue>);
    // Alternative 6 is the shared_ptr, which may be empty: it then reads as "null", like index 0.
    if (value.index() == 6 && !std::get<6>(value)) return "null";
    return kNames[value.index()];
}

JavaValue CallStatic(const std::string& className, const std::string& method,
                     const JavaArguments& args) {
    return RequireClass(className).CallStatic(method, args);
}

JavaValue CallInstance(const JavaInstance& instance, const std::string& method,
                       const JavaArguments& args) {
    return instance.Invoke(method, args);
}

std::shared_ptr<JavaInstance> NewInstance(const std::string& className, const JavaArguments& args) {
    return RequireClass(className).New(args);
}

}  // namespace detail

// The lookup uses name_ because `name` has been moved from. Its result is dropped: it only makes
// an unknown class throw here, and each CallStatic looks the class up again.
JavaClass::JavaClass(std::string name) : name_(std::move(name)) { RequireClass(name_); }

JavaValue JavaInstance::Invoke(const std::string& method, const JavaArguments& args) const {
    const auto found = methods_.find(method);
    if (found == methods_.end()) throw Error("no method {}.{}", className_, method);
    return found->second(args);
}

JavaValue JavaHostClass::CallStatic(const std::string& method, const JavaArguments& args) const {
    const auto found = statics_.find(method);
    if (found == statics_.end()) throw Error("no static method {}.{}", name_, method);
    return found->second(args);
}

std::shared_ptr<JavaInstance> JavaHostClass::New(const JavaArguments& args) const {
    if (!constructor_) throw Error("the Java class {} cannot be constructed", name_);
    JavaValue made = constructor_(args);
    auto* instance = std::get_if<std::shared_ptr<JavaInstance>>(&made);
    // Two cases fail here: a value of another alternative, and a shared_ptr that is null.
    if (!instance || !*instance) throw Error("the constructor of {} gave no object", name_);
    return *instance;
}

JavaHostClass& JavaRegistry::Define(const std::string& name) {
    // A repeated name keeps the existing class with its methods. Map nodes stay put, so the
    // reference survives later definitions.
    return classes_.try_emplace(name, name).first->second;
}

const JavaHostClass* JavaRegistry::Find(std::string_view name) const {
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : &found->second;
}

void StartActivity(const Intent& intent) {
    const auto& starter = JavaRegistry::main().activityStarter();
    if (!starter) {
        throw Error("no activity takes the intent {} {} {}", intent.action, intent.data,
                    intent.package);
    }
    starter(intent);
}

bool CanStartActivity(const Intent& intent) {
    const auto& resolver = JavaRegistry::main().activityResolver();
    // Without a resolver the answer is false, even if a starter is set.
    return resolver && resolver(intent);
}

void PostJavaMessage(std::string objectName, std::string method, std::string text) {
    // The closure owns the three strings, as it may run after the caller's have gone.
    Dispatcher::Post(
        [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
            RunHandler(objectName, method, [&] {
                if (!Scene::main().SendMessage(objectName, method, text)) {
                    LOG_WARNING("the message {} found no active object \"{}\" to take it", method,
                                objectName);
                }
            });
        });
}

}  // namespace zilun
