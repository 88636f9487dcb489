#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace zilun {

struct TemplateNode;

/// A tree of objects described in XML. docs/templates.md has the format.
class Template {
public:
    using Ptr = std::shared_ptr<const Template>;

    /// The template at a resource path (without ".xml"); null when there is none. It is read once.
    /// A malformed one throws, with file and line.
    static Ptr Load(const std::string& path);
    static Ptr Parse(std::string_view xml, const std::string& path);

    /// Lets colour fields name a colour (color="Ink") as well as spell it (color="#2B2622").
    static void SetColorNames(std::function<std::optional<Color>(const std::string&)> lookUp);

    /// Builds the objects under `parent` (with the placement as written), sets the fields, then
    /// runs the creation callbacks. When any of that throws, nothing is left in the scene.
    Object& Instantiate(Object* parent = nullptr) const;

    const std::string& path() const { return path_; }
    const Placement& placement() const;  ///< Of the root object.
    const TemplateNode& root() const { return *root_; }

    Template(std::string path, std::shared_ptr<const TemplateNode> root);

private:
    class Builder;

    std::string path_;
    std::shared_ptr<const TemplateNode> root_;
};

/// A template whose root object carries a `T`, or none.
template <class T>
class Prefab {
public:
    Prefab() = default;
    Prefab(Template::Ptr source) : template_(std::move(source)) {}
    // clang-format off
    template <class U>
        requires std::derived_from<U, T>
    Prefab(const Prefab<U>& other) : template_(other.source()) {}
    // clang-format on

    explicit operator bool() const { return template_ != nullptr; }
    const Template::Ptr& source() const { return template_; }
    const Placement& placement() const { return Required().placement(); }

    T& Instantiate(Object* parent = nullptr) const {
        Object& object = Required().Instantiate(parent);
        if (T* component = object.Get<T>()) return *component;
        object.Destroy();
        throw Error("{}.xml: the root object has no {}", template_->path(), ClassName(typeid(T)));
    }

private:
    const Template& Required() const {
        if (!template_) throw Error("the view template for {} is missing", ClassName(typeid(T)));
        return *template_;
    }

    Template::Ptr template_;
};

}  // namespace zilun
