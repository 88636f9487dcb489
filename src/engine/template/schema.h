#pragma once

#include <map>
#include <type_traits>

#include "engine/scene/event.h"
#include "engine/template/template.h"

/// Tells view templates about a component class: its name, and in the block that follows, its
/// fields and handlers (which must be public). Those of `Base` are inherited. It goes in the
/// class's source file, inside namespace zilun:
///
///     ZILUN_COMPONENT(UINaviBar, UIView) {
///         schema.Field("textTitle", &UINaviBar::textTitle);
///         schema.Handler("OnClickBtnBack", &UINaviBar::OnClickBtnBack);
///     }
#define ZILUN_COMPONENT(Class, Base)                                               \
    static void Describe##Class(::zilun::Schema<Class>& schema);                   \
    [[maybe_unused]] static const bool kRegistered##Class =                        \
        ::zilun::Schema<Class>::template Register<Base>(#Class, &Describe##Class); \
    static void Describe##Class([[maybe_unused]] ::zilun::Schema<Class>& schema)

namespace zilun {

class Texture;

/// The text of one attribute in a view template, and the object that it was written on.
/// Each Read throws when the text does not suit the field.
class FieldValue {
public:
    /// Names of objects and handlers are looked for outward from `owner` as far as `scope`, the
    /// root of the objects being built; without one, as far as the scene's root.
    FieldValue(const std::string& text, Object* owner, const Object* scope = nullptr)
        : text_(text), owner_(owner), scope_(scope) {}

    const std::string& text() const { return text_; }

    void Read(bool& field) const;
    void Read(int& field) const;
    void Read(float& field) const;
    void Read(std::string& field) const { field = text_; }
    void Read(Vec2& field) const;    ///< "x y", or one number for both.
    void Read(Vec3& field) const;    ///< "x y z"
    void Read(Border& field) const;  ///< "left bottom right top", or one number for all.
    void Read(Color& field) const;   ///< "#RRGGBB", "#RRGGBBAA" or a colour's name.
    void Read(std::shared_ptr<Texture>& field) const;  ///< A resource path.
    void Read(Event& field) const;                     ///< Handler names.
    void Read(Template::Ptr& field) const;             ///< A resource path.
    void Read(Handle<Object>& field) const;            ///< An object's name, or "." for the owner.

    template <class T>
    void Read(Prefab<T>& field) const {
        field = As<Template::Ptr>();
    }

    /// The name of the object that carries the component.
    template <class T>
    void Read(Handle<T>& field) const {
        const auto target = As<Handle<Object>>();
        field = target ? &target->Require<T>() : nullptr;
    }

    /// Values separated by spaces.
    template <class T>
    void Read(std::vector<T>& field) const {
        field.clear();
        for (const std::string& word : Words()) {
            field.push_back(FieldValue(word, owner_, scope_).As<T>());
        }
    }

    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// The position of the text among `names`.
    int IndexIn(const std::vector<std::string_view>& names) const;

private:
    std::vector<std::string> Words() const;

    const std::string& text_;
    Object* owner_;
    const Object* scope_;
};

/// What is known about a component class at run time.
class ComponentClass {
public:
    using Setter = std::function<void(Component&, const FieldValue&)>;
    using Handler = std::function<void(Component&, const std::string& text)>;

    /// Every component has a class; one that was never described has only its name.
    static const ComponentClass& Of(const std::type_info& type) { return Entry(type); }
    /// Null for an unknown name; throws when two classes share it.
    static const ComponentClass* Named(std::string_view name);

    const std::string& name() const { return name_; }
    bool IsA(const ComponentClass& other) const;
    std::unique_ptr<Component> Create() const;

    // Both look through the base classes too, and give null for an unknown name.
    const Setter* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;

private:
    template <class>
    friend class Schema;

    static ComponentClass& Entry(const std::type_info& type);
    static ComponentClass& Define(const std::type_info& type, const std::type_info& base,
                                  const char* name, std::unique_ptr<Component> (*create)());
    void AddField(const char* fieldName, Setter setter);
    void AddHandler(const char* handlerName, Handler handler);

    std::string name_;
    const ComponentClass* base_ = nullptr;
    std::unique_ptr<Component> (*create_)() = nullptr;
    std::map<std::string, Setter, std::less<>> fields_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

/// What the block after ZILUN_COMPONENT fills in.
template <class T>
class Schema {
public:
    /// A field of any type that FieldValue reads.
    template <class Value, class Owner>
    void Field(const char* name, Value Owner::*member) {
        Custom(name, [member](T& self, const FieldValue& value) { value.Read(self.*member); });
    }

    /// An enumeration whose values count up from 0, written by name.
    template <class Value, class Owner>
    void Enum(const char* name, Value Owner::*member, std::vector<std::string_view> names) {
        Custom(name, [member, names = std::move(names)](T& self, const FieldValue& value) {
            self.*member = static_cast<Value>(value.IndexIn(names));
        });
    }

    /// A field that `set(T&, const FieldValue&)` stores.
    template <class Set>
    void Custom(const char* name, Set set) {
        class_.AddField(name, [set = std::move(set)](Component& self, const FieldValue& value) {
            set(static_cast<T&>(self), value);
        });
    }

    /// A method without arguments, for events, or with one string, for messages.
    template <class Method>
    void Handler(const char* name, Method method) {
        class_.AddHandler(name,
                          [method](Component& self, [[maybe_unused]] const std::string& text) {
                              if constexpr (std::is_invocable_v<Method, T&>) {
                                  std::invoke(method, static_cast<T&>(self));
                              } else {
                                  std::invoke(method, static_cast<T&>(self), text);
                              }
                          });
    }

    /// Runs before main, where nothing could catch what it throws; only a failed allocation
    /// can, and that ends the program either way.
    template <class Base>
    static bool Register(const char* name, void (*describe)(Schema&)) noexcept {
        static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>);
        std::unique_ptr<Component> (*create)() = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        Schema schema(ComponentClass::Define(typeid(T), typeid(Base), name, create));
        describe(schema);
        return true;
    }

private:
    explicit Schema(ComponentClass& described) : class_(described) {}

    ComponentClass& class_;
};

}  // namespace zilun
