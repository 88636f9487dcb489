#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/base/singleton.h"
#include "engine/java/java.h"

namespace zilun {

/// A method of a host class, as the bridge calls it.
using JavaMethod = std::function<JavaValue(const JavaArguments&)>;

namespace detail {

template <class T>
struct JavaSignature : JavaSignature<decltype(&T::operator())> {};
template <class R, class... P>
struct JavaSignature<R (*)(P...)> {
    using Result = R;
    using Parameters = std::tuple<std::remove_cvref_t<P>...>;
};
template <class C, class R, class... P>
struct JavaSignature<R (C::*)(P...)> : JavaSignature<R (*)(P...)> {};
template <class C, class R, class... P>
struct JavaSignature<R (C::*)(P...) const> : JavaSignature<R (*)(P...)> {};

template <class P>
const P& JavaArgument(const JavaArguments& args, std::size_t index, const std::string& method) {
    if constexpr (std::is_same_v<P, JavaValue>) {
        return args[index];
    } else {
        if (const P* value = std::get_if<P>(&args[index])) return *value;
        throw Error("{}: argument {} must be {}, not {}", method, index + 1,
                    JavaTypeName(JavaValue(P{})), JavaTypeName(args[index]));
    }
}

template <class Result, class Parameters>
struct JavaCall;

template <class Result, class... P>
struct JavaCall<Result, std::tuple<P...>> {
    template <class F, std::size_t... I>
    static JavaValue Run(F& function, const JavaArguments& args, const std::string& method,
                         std::index_sequence<I...>) {
        if (args.size() != sizeof...(P)) {
            throw Error("{} takes {} arguments, not {}", method, sizeof...(P), args.size());
        }
        if constexpr (std::is_void_v<Result>) {
            function(JavaArgument<P>(args, I, method)...);
            return {};
        } else {
            return ToJava(function(JavaArgument<P>(args, I, method)...));
        }
    }
};

}  // namespace detail

/// Wraps a callable whose parameters are types of JavaValue, so that a call with the wrong number
/// or types of arguments throws, naming `method`.
template <class F>
JavaMethod MakeJavaMethod(std::string method, F function) {
    using Signature = detail::JavaSignature<std::decay_t<F>>;
    using Call = detail::JavaCall<typename Signature::Result, typename Signature::Parameters>;
    constexpr std::size_t count = std::tuple_size_v<typename Signature::Parameters>;
    return [method = std::move(method),
            function = std::move(function)](const JavaArguments& args) mutable -> JavaValue {
        return Call::Run(function, args, method, std::make_index_sequence<count>());
    };
}

/// An object of a host class. A subclass lists its methods in its constructor.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : className_(std::move(className)) {}
    JavaInstance(const JavaInstance&) = delete;
    JavaInstance& operator=(const JavaInstance&) = delete;
    virtual ~JavaInstance() = default;

    const std::string& className() const { return className_; }

    /// An unknown method throws.
    JavaValue Invoke(const std::string& method, const JavaArguments& args) const;

protected:
    template <class F>
    void Method(const std::string& name, F function) {
        methods_[name] = MakeJavaMethod(className_ + "." + name, std::move(function));
    }

private:
    std::string className_;
    std::map<std::string, JavaMethod, std::less<>> methods_;
};

/// One Java class that the host provides: its static methods and, if it has one, its constructor.
class JavaHostClass {
public:
    explicit JavaHostClass(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    template <class F>
    JavaHostClass& Static(const std::string& method, F function) {
        statics_[method] = MakeJavaMethod(name_ + "." + method, std::move(function));
        return *this;
    }

    /// `function` gives a shared_ptr to a JavaInstance.
    template <class F>
    JavaHostClass& Constructor(F function) {
        constructor_ = MakeJavaMethod(name_ + ".<init>", std::move(function));
        return *this;
    }

    JavaValue CallStatic(const std::string& method, const JavaArguments& args) const;
    std::shared_ptr<JavaInstance> New(const JavaArguments& args) const;

private:
    std::string name_;
    std::map<std::string, JavaMethod, std::less<>> statics_;
    JavaMethod constructor_;
};

/// The Java classes of the host, by their full names, and the activity that takes intents.
/// The host fills it after the engine has started; it ends with the engine.
class JavaRegistry : public Singleton<JavaRegistry> {
public:
    using ActivityStarter = std::function<void(const Intent&)>;
    using ActivityResolver = std::function<bool(const Intent&)>;

    /// The class of that name, made empty the first time.
    JavaHostClass& Define(const std::string& name);
    const JavaHostClass* Find(std::string_view name) const;

    /// Decides what an intent opens. It throws when nothing takes the intent.
    void SetActivityStarter(ActivityStarter starter) { starter_ = std::move(starter); }
    const ActivityStarter& activityStarter() const { return starter_; }
    /// Tells, without starting anything, whether some activity would take an intent.
    void SetActivityResolver(ActivityResolver resolver) { resolver_ = std::move(resolver); }
    const ActivityResolver& activityResolver() const { return resolver_; }

private:
    std::map<std::string, JavaHostClass, std::less<>> classes_;
    ActivityStarter starter_;
    ActivityResolver resolver_;
};

/// Calls the handler `method` of the scene object `objectName` with `text`, as a message of the
/// plug-in arrives: on the main thread, in a later frame. Safe from any thread.
void PostJavaMessage(std::string objectName, std::string method, std::string text);

}  // namespace zilun
